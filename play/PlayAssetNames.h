#pragma once
#include "state/AssetNames.h"

namespace tb {

// The play screen's pictures: the thing pictures and selected-thing icons (ThingPictures.h),
// the crack overlays, the broken-part halves, the fever line, the hand's hurt pictures, the zoom
// button's icons and the player's poses.
void AddPlayAssetNames(AssetNames& names);

// The sprite a broken-part template shows: "broken_" + the template's name.
std::string BrokenPartSprite(const std::string& templateName);

}  // namespace tb
