#pragma once
#include "state/AssetNames.h"

namespace tb {

// The play screen's backgrounds (the five to choose from, the challenge's and the space
// pictures) and the planet layer's pictures of the four planet things.
void AddGrowthAssetNames(AssetNames& names);

}  // namespace tb
