// Where the logical screen lands in windows of every shape, and how pointer positions map back.
#include "app/window/Letterbox.h"

#include <gtest/gtest.h>

namespace tb {
namespace {

TEST(Letterbox, FitsTheScreenAndMapsPointsBackAtEverySize) {
  struct Case {
    SDL_Point pixels, window;
    float scale;
    SDL_Rect viewport;
  };
  const Case cases[] = {
      {{576, 1024}, {576, 1024}, 1, {0, 0, 576, 1024}},
      {{555, 987}, {555, 987}, 555.0f / 576, {0, 0, 555, 987}},   // fitted to a 1,080-pixel screen
      {{346, 614}, {346, 614}, 614.0f / 1024, {0, 0, 345, 614}},  // about 0.6
      {{1000, 1024}, {1000, 1024}, 1, {212, 0, 576, 1024}},       // bars left and right
      {{576, 1400}, {576, 1400}, 1, {0, 188, 576, 1024}},         // bars above and below
      {{1152, 2048}, {576, 1024}, 2, {0, 0, 1152, 2048}},         // a high-density display
      {{144, 256}, {144, 256}, 0.25f, {0, 0, 144, 256}},          // the smallest window
      {{2000, 600}, {2000, 600}, 600.0f / 1024, {831, 0, 338, 600}},  // very wide
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.pixels.x) + "x" + std::to_string(c.pixels.y));
    Letterbox box = Letterbox::Fit(c.pixels, c.window);
    EXPECT_FLOAT_EQ(box.scale, c.scale);
    EXPECT_TRUE(SDL_RectEquals(&box.viewport, &c.viewport))
        << box.viewport.x << "," << box.viewport.y << " " << box.viewport.w << "x"
        << box.viewport.h;
    // The viewport's corners and centre, in pointer units, land on the logical screen's.
    const float ppp = box.pixelsPerPoint;
    const SDL_Rect& v = box.viewport;
    struct Probe {
      float x, y;  // pixels in the window
      pf::Vec2 logical;
    };
    const Probe probes[] = {
        {static_cast<float>(v.x), static_cast<float>(v.y), {0, 0}},
        {v.x + v.w / 2.0f, v.y + v.h / 2.0f, {288, 512}},
        {static_cast<float>(v.x + v.w), static_cast<float>(v.y + v.h), {576, 1024}}};
    for (const Probe& p : probes) {
      pf::Vec2 logical;
      EXPECT_TRUE(box.ToLogical(p.x / ppp, p.y / ppp, logical));
      EXPECT_NEAR(logical.x, p.logical.x, 1 / box.scale);
      EXPECT_NEAR(logical.y, p.logical.y, 1 / box.scale);
    }
    // A press on a bar is off the screen.
    pf::Vec2 logical;
    if (v.x > 2) {
      EXPECT_FALSE(box.ToLogical((v.x - 2) / ppp, (v.y + 10) / ppp, logical));
    }
    if (v.y > 2) {
      EXPECT_FALSE(box.ToLogical((v.x + 10) / ppp, (v.y - 2) / ppp, logical));
    }
  }
}

}  // namespace
}  // namespace tb
