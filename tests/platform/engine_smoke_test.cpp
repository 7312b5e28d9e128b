/*
 * An engine with no scene loaded still completes a frame and counts it.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"

TEST(Engine, RunsAFrameWithoutScene) {
  pf::Store store;
  pf::Engine engine(store);
  engine.Frame();
  EXPECT_EQ(engine.frameCount(), 1u);
}
