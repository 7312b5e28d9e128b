// What the canvas draws again between two frames: the bounds of every picture that appeared,
// went, moved, changed or changed places in the order, and nothing else.
#include "app/window/Canvas.h"

#include <gtest/gtest.h>

namespace tb {
namespace {

DrawItem Item(std::uint64_t picture, float x, float y, float w = 20, float h = 20) {
  DrawItem d;
  d.picture.serial = picture;
  d.dst = {x, y, w, h};
  d.src = {0, 0, static_cast<int>(w), static_cast<int>(h)};
  d.bounds = TurnedBounds(d.dst, 0, {});
  return d;
}

// The rectangles to draw between two lists on a 576 x 1024 canvas.
std::vector<SDL_Rect> Changes(const DrawList& before, const DrawList& now) {
  DirtyRegion region({576, 1024});
  MarkChanges(before, now, region);
  return region.Rects();
}

bool Inside(const SDL_Rect& inner, const std::vector<SDL_Rect>& rects) {
  for (const SDL_Rect& r : rects) {
    SDL_Rect both;
    if (SDL_IntersectRect(&inner, &r, &both) && SDL_RectEquals(&both, &inner)) return true;
  }
  return false;
}

TEST(CanvasChanges, OnlyWhatDiffersIsDrawnAgain) {
  const DrawList frame = {Item(1, 0, 0, 576, 1024), Item(2, 100, 100), Item(3, 300, 500)};
  EXPECT_TRUE(Changes(frame, frame).empty());

  DrawList moved = frame;
  moved[2].dst.x += 40;
  moved[2].bounds = TurnedBounds(moved[2].dst, 0, {});
  auto rects = Changes(frame, moved);
  ASSERT_FALSE(rects.empty());
  EXPECT_TRUE(Inside(frame[2].bounds, rects));
  EXPECT_TRUE(Inside(moved[2].bounds, rects));
  EXPECT_FALSE(Inside(frame[1].bounds, rects));

  DrawList faded = frame;
  faded[1].color.a = 200;
  EXPECT_TRUE(Inside(frame[1].bounds, Changes(frame, faded)));

  DrawList gone = {frame[0], frame[2]};
  EXPECT_TRUE(Inside(frame[1].bounds, Changes(frame, gone)));
  EXPECT_TRUE(Inside(frame[1].bounds, Changes(gone, frame)));

  // The same pictures in another order: what is on top changed.
  const DrawList swapped = {frame[0], frame[2], frame[1]};
  rects = Changes(frame, swapped);
  EXPECT_TRUE(Inside(frame[1].bounds, rects) || Inside(frame[2].bounds, rects));

  // A new picture in the same place under the same serial is still a change of drawing.
  DrawList other = frame;
  other[1].picture.serial = 9;
  EXPECT_TRUE(Inside(frame[1].bounds, Changes(frame, other)));
}

TEST(CanvasChanges, ManyPiecesBecomeFewAndMostOfTheScreenBecomesAll) {
  DirtyRegion scattered({576, 1024});
  for (int i = 0; i < 40; ++i) scattered.Add({(i % 8) * 70, (i / 8) * 200, 10, 10});
  EXPECT_LE(scattered.Rects().size(), 16u);
  DirtyRegion touching({576, 1024});
  touching.Add({0, 0, 100, 100});
  touching.Add({100, 0, 100, 100});  // shares an edge: merged
  EXPECT_EQ(touching.Rects().size(), 1u);
  DirtyRegion most({576, 1024});
  most.Add({0, 0, 576, 700});
  most.Add({0, 800, 10, 10});
  ASSERT_EQ(most.Rects().size(), 1u);
  EXPECT_EQ(most.Rects()[0].h, 1024);
  DirtyRegion outside({576, 1024});
  outside.Add({-500, -500, 100, 100});
  EXPECT_TRUE(outside.empty());
}

TEST(CanvasChanges, TurnedBoundsHoldTheTurnedPicture) {
  // A 100 x 20 bar turned a quarter about its centre stands 20 x 100, plus a pixel all round.
  SDL_Rect r = TurnedBounds({100, 100, 100, 20}, 90, {50, 10});
  EXPECT_NEAR(r.x, 139, 1);
  EXPECT_NEAR(r.y, 59, 1);
  EXPECT_NEAR(r.x + r.w, 161, 1);
  EXPECT_NEAR(r.y + r.h, 161, 1);
}

}  // namespace
}  // namespace tb
