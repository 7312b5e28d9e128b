#pragma once
// Draws the sprite of a name: things by stem, level and state, icons, broken halves, planet
// layers, cracks, backgrounds, the player's poses and the shared interface pictures. A name of
// no known family still gets a clear badge, so no sprite the game names is ever missing.
#include <cairo.h>

#include <string>

namespace art {

// A new image surface holding the sprite; the caller destroys it. `generic` tells that the name
// is of no known family and got the plain badge.
cairo_surface_t* DrawSprite(const std::string& name, bool& generic);

// Pieces used by the dispatcher (Scenes.cpp).
cairo_surface_t* DrawScenery(const std::string& name);  // null when `name` is none of them

}  // namespace art
