#pragma once
// Where the logical 576 x 1024 screen lands in a window: the largest rectangle of the screen's
// shape that fits the window's drawable pixels, centred; bars fill the rest. The game is drawn
// straight at this size, so a picture or a text costs the pixels it covers on the screen.
#include <SDL.h>

#include "platform/Math.h"

namespace tb {

inline constexpr int kLogicalWidth = 576;
inline constexpr int kLogicalHeight = 1024;

struct Letterbox {
  // `pixels`: the drawable size in pixels; `window`: the window's size in the units of its
  // pointer events (the two differ on a high-density display).
  static Letterbox Fit(SDL_Point pixels, SDL_Point window);

  float scale = 1;                                         // drawn pixels per logical pixel
  SDL_Rect viewport{0, 0, kLogicalWidth, kLogicalHeight};  // the screen, in drawable pixels
  SDL_Point output{kLogicalWidth, kLogicalHeight};         // the drawable size
  float pixelsPerPoint = 1;                                // drawable pixels per pointer-event unit

  // A pointer-event position as a logical point (x right, y down, 0 .. 576 x 0 .. 1024); false
  // on the bars.
  bool ToLogical(float x, float y, pf::Vec2& logical) const;
  bool operator==(const Letterbox&) const;
};

}  // namespace tb
