/*
 * Fits the logical screen into a drawable area in Fit, and undoes the same scale and offset for
 * pointer positions in ToLogical.
 */
#include "app/window/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace tb {

Letterbox Letterbox::Fit(SDL_Point pixels, SDL_Point window) {
  Letterbox box;
  // At least one pixel a side keeps the scale above 0, since ToLogical divides by it.
  box.output = {std::max(pixels.x, 1), std::max(pixels.y, 1)};
  // The tighter side decides: 1000 x 1024 pixels give min(1.74, 1) = 1, so bars of 212 pixels left
  // and right.
  box.scale = std::min(static_cast<float>(box.output.x) / kLogicalWidth,
                       static_cast<float>(box.output.y) / kLogicalHeight);
  int w = std::clamp(static_cast<int>(std::lround(kLogicalWidth * box.scale)), 1, box.output.x);
  int h = std::clamp(static_cast<int>(std::lround(kLogicalHeight * box.scale)), 1, box.output.y);
  box.viewport = {(box.output.x - w) / 2, (box.output.y - h) / 2, w, h};
  box.pixelsPerPoint = window.x > 0 ? static_cast<float>(box.output.x) / window.x : 1;
  return box;
}

bool Letterbox::ToLogical(float x, float y, pf::Vec2& logical) const {
  float px = x * pixelsPerPoint - viewport.x, py = y * pixelsPerPoint - viewport.y;
  logical = {px / scale, py / scale};
  // The point is written even when this is false.
  return px >= 0 && py >= 0 && px <= viewport.w && py <= viewport.h;
}

bool Letterbox::operator==(const Letterbox& o) const {
  return scale == o.scale && SDL_RectEquals(&viewport, &o.viewport) && output.x == o.output.x &&
         output.y == o.output.y && pixelsPerPoint == o.pixelsPerPoint;
}

}  // namespace tb
