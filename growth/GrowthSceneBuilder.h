#pragma once
#include "platform/Scene.h"

namespace tb {

// Adds the growth objects to the play scene "Main", after the play screen's, in this order
// (their start and frame order): `BuffBtnManager`, `BgSkinPanelManager` (drawing on the play
// builder's `BGImage`, `PlanetBG` and `ChallangeBGImage`), `ItemManager` (the item factors,
// after the play screen's frame step), `GachaManager` with its hidden pop-up `GachaBlack`.
void BuildGrowthScene(pf::Scene& scene);

}  // namespace tb
