/*
 * Turns the animator's latest trigger and its flags into one sprite name per frame. Observe
 * notices a new trigger by a changed trigger count, lets ActionFor map it to a timed pose, and
 * falls back to a stance once that pose's time is up. Fever is remembered between calls, since it
 * arrives only as on and off triggers.
 */
#include "play/PlayerPoses.h"

#include <string_view>

namespace tb {

namespace {

constexpr const char* kIdle = "player_idle";
constexpr const char* kMoonIdle = "player_moon_idle";
constexpr const char* kFeverIdle = "player_fever_idle";
constexpr const char* kHit = "player_hit";
constexpr const char* kFeverHit = "player_fever_hit";
constexpr const char* kBreak = "player_break";
constexpr const char* kHurt = "player_hurt";
constexpr const char* kSkill = "player_skill";

bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

struct Action {
  const char* sprite;  // null: no action pose
  int frames;
};

Action ActionFor(std::string_view trigger) {
  if (trigger == "Hit_t" || trigger == "HitMoon_t") return {kHit, 8};
  if (trigger == "FeverHit_t" || trigger == "FeverHitMoon_t") return {kFeverHit, 8};
  if (StartsWith(trigger, "DestroySpeedLv") || StartsWith(trigger, "FeverDestroy") ||
      trigger == "DestroyMoon_t" || trigger == "HurtDestroy_t")
    return {kBreak, 20};
  if (trigger == "HurtHit_t" || trigger == "HurtMoon_t") return {kHurt, 45};
  if (trigger == "SkillIdle_t" || trigger == "SkillMoonIdle_t") return {kSkill, 30};
  return {nullptr, 0};
}

}  // namespace

const std::string& PlayerPose::Observe(const pf::Animator& animator, std::uint64_t frame) {
  // The count, not the name, is compared, so the same trigger fired twice in a row restarts its
  // pose.
  if (animator.triggerCount() != seenTriggers_) {
    seenTriggers_ = animator.triggerCount();
    const std::string& t = animator.lastTrigger();
    if (t == "FeverIdleOn_t" || t == "FeverIdleMoonOn_t") fever_ = true;
    if (t == "FeverIdleOff_t" || t == "FeverIdleMoonOff_t") fever_ = false;
    Action a = ActionFor(t);
    if (a.sprite) {
      action_ = a.sprite;
      // The end frame is excluded: a hit seen at frame 100 shows through frame 107, and the stance
      // returns at 108.
      actionUntil_ = frame + static_cast<std::uint64_t>(a.frames);
    }
  }
  if (!action_.empty() && frame < actionUntil_) {
    sprite_ = action_;
  } else {
    action_.clear();
    bool moon = animator.GetBool("IdleMoon_b") || animator.GetBool("FeverIdleMoon_b");
    // Knocked out wins over fever, and fever over moon.
    sprite_ = animator.GetBool(kKnockOutFlag) ? kHurt : fever_ ? kFeverIdle : (moon ? kMoonIdle : kIdle);
  }
  return sprite_;
}

std::vector<std::string> PlayerPoseSprites() {
  return {kIdle, kMoonIdle, kFeverIdle, kHit, kFeverHit, kBreak, kHurt, kSkill};
}

}  // namespace tb
