// The player's pose follows its animator: an action pose for a while after its trigger, then
// the stance of the moment.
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

}  // namespace
}  // namespace tb
