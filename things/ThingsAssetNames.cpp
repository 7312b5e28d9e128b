/*
 * Registers sprites under the names the panel itself looks up.
 */
#include "things/ThingsAssetNames.h"

#include "things/ThingUpgrade.h"

namespace tb {

void AddThingsAssetNames(AssetNames& names) {
  // Thing 26 is named only at level 1; its empty names are skipped.
  for (int thing = 14; thing <= 26; ++thing)
    for (int level = 1; level <= 4; ++level)
      if (std::string name = ThingUpgrade::StepPictureName(thing, level); !name.empty()) names.AddSprite(name);
}

}  // namespace tb
