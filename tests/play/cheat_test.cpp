// The developer panel, built only with the TAPBREAK_DEV_CHEATS build option.
#if defined(TAPBREAK_DEV_CHEATS)
#include <gtest/gtest.h>

#include "tests/play/PlayWorld.h"

using tbtest::PlayWorld;

TEST(Cheat, AmountsOfTheFiveButtons) {
  PlayWorld w;
  w.Start();
  for (const char* op : {"Cheat.CheatGold", "Cheat.CheatPower", "Cheat.CheatHp",
                         "Cheat.CheatRestore"})
    ASSERT_TRUE(w.engine().CallOperation(op)) << op;
  EXPECT_EQ(w.d().gold.Get(), 100000000000.0);
  EXPECT_EQ(w.d().addPowerLvLong.Get(), 1 + 100000000);
  EXPECT_EQ(w.d().maxHandHp.Get(), 100.0f + 100000000.0f);
  EXPECT_EQ(w.d().handHpLvLong.Get(), 1 + 10000000);
  EXPECT_EQ(w.d().handHpRestore.Get(), 1.0f + 100000000.0f);
}

// The destroy delay is shortened but never below 0.1 s, so a break always waits.
TEST(Cheat, DelayNeverBelowATenthOfASecond) {
  PlayWorld w;
  w.Start();
  w.engine().CallOperation("Cheat.CheatDelay");
  EXPECT_FLOAT_EQ(w.d().speed.Get(), 0.9f);
  for (int i = 0; i < 100; ++i) w.engine().CallOperation("Cheat.CheatDelay");
  EXPECT_FLOAT_EQ(w.d().speed.Get(), 0.1f);
  w.d().speed.Set(-2);  // a delay made negative elsewhere comes back into range
  w.engine().CallOperation("Cheat.CheatDelay");
  EXPECT_FLOAT_EQ(w.d().speed.Get(), 0.1f);
}

#endif
