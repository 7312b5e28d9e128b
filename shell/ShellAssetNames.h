#pragma once
#include "state/AssetNames.h"

namespace tb {

// The title scene's pictures (its three backgrounds by progress and the title art in Korean
// and English) and its two sounds.
void AddShellAssetNames(AssetNames& names);

}  // namespace tb
