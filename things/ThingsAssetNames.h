#pragma once
#include "state/AssetNames.h"

namespace tb {

// The catalogue's pictures: the universe things' step pictures.
void AddThingsAssetNames(AssetNames& names);

}  // namespace tb
