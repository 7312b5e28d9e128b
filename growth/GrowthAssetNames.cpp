#include "growth/GrowthAssetNames.h"

#include <string>

namespace tb {

void AddGrowthAssetNames(AssetNames& names) {
  for (const char* bg : {"BgBasicMountain", "BgCrossway", "BgTowercrane", "BgMoon", "BgGod",
                         "BgChallange02", "universeBG", "universebg", "universebg02",
                         "planet03zoominair", "planet04zoominair"})
    names.AddSprite(bg);
  // Planet layer: zoomed-in, zoomed-out and broken families by level.
  names.AddSprite("astroid01zoomin");
  names.AddSprite("Blackhall01zoomin");
  names.AddSprite("blackhall01zoomout");
  names.AddSprite("blackhall01zoomin");
  for (int lv = 1; lv <= 4; ++lv) {
    std::string l = "0" + std::to_string(lv);
    names.AddSprite("astroid" + l + "zoomout");
    for (const char* s : {"Planet", "planet", "Sun", "sun"}) names.AddSprite(s + l + "zoomin");
    names.AddSprite("planet" + l + "zoomout");
    names.AddSprite("sun" + l + "zoomout");
  }
}

}  // namespace tb
