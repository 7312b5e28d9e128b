#include "growth/GrowthAssetNames.h"

#include "growth/BgSkinPanelManager.h"

namespace tb {

void AddGrowthAssetNames(AssetNames& names) {
  // The challenge's own backgrounds.
  for (const char* bg : {"BgChallange02", "universeBG"}) names.AddSprite(bg);
  for (const std::string& name : BgSkinSpriteNames()) names.AddSprite(name);
  // The bottom menu's player-info and backgrounds buttons.
  names.AddSprite("icon_info");
  names.AddSprite("icon_background");
  // The call icons on the menu buttons.
  names.AddSprite("icon_call");
}

}  // namespace tb
