#pragma once
// The play screen's backgrounds. In every frame: the background picture of the chosen
// background, or the space pictures of the four planet things (universe things 10 to 13:
// asteroid, planet, star, black hole) on the background, on the planet layer over it and, in a
// challenge, on the challenge's background picture. Also the two effects of the chosen
// background on play. Scene references are set by the scene builder.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ui.h"

namespace tb {

class BgSkinPanelManager : public pf::Component {
 public:
  pf::Image* BgImage = nullptr;           // the background picture
  pf::Image* PlanetBG = nullptr;          // the planet layer, drawn over the background
  pf::Image* ChallangeBgImage = nullptr;  // the background picture of a challenge

  void Awake() override;   // registers the operations below
  void Update() override;  // BGCondition

  // The pictures, from `isPlanet`, `BG`, the selected planet thing and its level, `zoomOut`,
  // `thingCondition`, `isGoldBar`, `goldbardelay`, `savedThingKind` and `isChallange`. A case
  // that gives no picture leaves what an earlier frame drew.
  void BGCondition();
  // `randomBoxProbability` and `RestoreHpBgBuff` from `BG` (1 to 5); another `BG` leaves both.
  void EffectByBG();

 private:
  void PlanetLayer();
  void MainPicture();
};

// Every sprite name the pictures can show (for the asset generator and its check).
std::vector<std::string> BgSkinSpriteNames();

}  // namespace tb
