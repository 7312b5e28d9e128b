// The player's pose follows its animator: an action pose for a while after its trigger, then
// the stance of the moment (knocked out while the play screen holds the flag).
#include <gtest/gtest.h>

#include "play/PlayerPoses.h"

namespace tb {
namespace {

struct PoseWorld {
  pf::Animator animator;
  PlayerPose pose;
  std::uint64_t frame = 0;
  std::string Step() { return pose.Observe(animator, ++frame); }
};

TEST(PlayerPose, ActionPosesLastTheirTimeThenTheStanceReturns) {
  PoseWorld w;
  EXPECT_EQ(w.Step(), "player_idle");
  w.animator.SetTrigger("Hit_t");
  EXPECT_EQ(w.Step(), "player_hit");
  for (int i = 0; i < 6; ++i) w.Step();
  EXPECT_EQ(w.Step(), "player_hit");  // the 8th frame since the trigger
  EXPECT_EQ(w.Step(), "player_idle");
  // The same trigger again starts the pose again.
  w.animator.SetTrigger("Hit_t");
  EXPECT_EQ(w.Step(), "player_hit");
  w.animator.SetTrigger("DestroySpeedLv7_t");
  EXPECT_EQ(w.Step(), "player_break");
}

TEST(PlayerPose, FeverAndMoonStances) {
  PoseWorld w;
  w.animator.SetTrigger("FeverIdleOn_t");
  EXPECT_EQ(w.Step(), "player_fever_idle");
  w.animator.SetTrigger("FeverHit_t");
  EXPECT_EQ(w.Step(), "player_fever_hit");
  for (int i = 0; i < 10; ++i) w.Step();
  EXPECT_EQ(w.Step(), "player_fever_idle");
  w.animator.SetTrigger("FeverIdleOff_t");
  w.animator.SetBool("IdleMoon_b", true);
  EXPECT_EQ(w.Step(), "player_moon_idle");
  // Taking the triggers (the driver's query) does not replay them.
  w.animator.TakeTriggers();
  EXPECT_EQ(w.Step(), "player_moon_idle");
}

// A knocked-out hand: the hurt (or break) pose of its trigger, then the knocked-out stance for
// as long as the flag is held, whatever the stance would be; then the stance of the moment.
TEST(PlayerPose, TheKnockOutStanceLastsAsLongAsTheFlag) {
  for (const char* trigger : {"HurtHit_t", "HurtDestroy_t"}) {
    SCOPED_TRACE(trigger);
    PoseWorld w;
    w.animator.SetBool("IdleMoon_b", true);
    w.animator.SetTrigger(trigger);
    w.animator.SetBool(kKnockOutFlag, true);
    EXPECT_EQ(w.Step(), std::string(trigger) == "HurtHit_t" ? "player_hurt" : "player_break");
    for (int i = 0; i < 170; ++i) w.Step();
    EXPECT_EQ(w.Step(), "player_hurt");  // 3 s on
    w.animator.SetBool(kKnockOutFlag, false);
    EXPECT_EQ(w.Step(), "player_moon_idle");
  }
}

}  // namespace
}  // namespace tb
