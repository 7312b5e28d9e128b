#pragma once
#include "platform/Scene.h"

namespace tb {

// Adds the growth objects to the play scene "Main", after the play screen's, in this order
// (their start and frame order): `BuffBtnManager` (its buff panel in the play
// builder's `BuffBtnPanel`), `GemManager` (the gem exchange's amount,
// which the gold-bar mode reads), `BgSkinPanelManager` (drawing on the play builder's
// `BGImage`, `PlanetBG` and `ChallangeBGImage`), `ItemManager` (the item factors, after the
// play screen's frame step), `GachaManager`, `AchiveManager` (the achievements, with their
// panel `AchivePanel` under the menus), `PanelOnOffManager` (the menu panels). Then, in
// draw order: the menus' close layer `UIPanel` with the menu panels built by earlier builders
// (`ThingUpgradePanel`) moved over it and its close button `UIPanelCloseBtn`; hidden, the item
// shop's pages `GlovesPanel`, `ClothesPanel`, `HealerPanel`, `TeacherPanel` and `GachaPanel`
// (the draws), built with the panel kit; the bottom menu `BottomUI`; the draw pop-up
// `GachaBlack`; the achievements button `AchieveBtn` in the bottom menu and the flying gems'
// parent `GemSpawnPos`; and the message box moved over them all.
void BuildGrowthScene(pf::Scene& scene);

}  // namespace tb
