#pragma once
#include "platform/Scene.h"

namespace tb {

// Adds the growth objects to the play scene "Main", after the play screen's, in this order
// (their start and frame order): `BuffBtnManager`, `GemManager` (the gem exchange's amount,
// which the gold-bar mode reads), `BgSkinPanelManager` (drawing on the play builder's
// `BGImage`, `PlanetBG` and `ChallangeBGImage`), `ItemManager` (the item factors, after the
// play screen's frame step), `GachaManager`; then, hidden, the item shop's pages
// `GlovesPanel`, `ClothesPanel`, `HealerPanel`, `TeacherPanel` and `GachaPanel` (the draws),
// built with the panel kit, and last the draw pop-up `GachaBlack`, drawn over them.
void BuildGrowthScene(pf::Scene& scene);

}  // namespace tb
