#pragma once
// The picture of the player's figure, derived from its animator's triggers and flags: a strike,
// break, hurt or skill pose for a short while after its trigger, else the stance of the moment:
// knocked out while the hand is (the flag kKnockOutFlag), else idle (fever on or off, standing
// on a planet thing or not). Nothing in the game reads it.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Animator.h"

namespace tb {

// The animator flag the play screen holds while the hand is knocked out.
inline constexpr const char* kKnockOutFlag = "KnockOut_b";

class PlayerPose {
 public:
  // The pose sprite for this frame; call it once per drawn frame with the engine's frame count.
  const std::string& Observe(const pf::Animator& animator, std::uint64_t frame);

 private:
  std::uint64_t seenTriggers_ = 0;
  std::uint64_t actionUntil_ = 0;  // the frame the action pose ends
  std::string action_;
  bool fever_ = false;
  std::string sprite_;
};

// Every pose sprite, for the asset tables.
std::vector<std::string> PlayerPoseSprites();

}  // namespace tb
