#pragma once
#include "platform/Scene.h"

namespace tb {

// Adds the growth objects to the play scene "Main", after the play screen's, in this order
// (their start and frame order): `BuffBtnManager` (its buff panel in the play
// builder's `BuffBtnPanel`), `GemManager` (the gem exchange's amount, which the gold-bar mode
// reads), `BgSkinPanelManager` (drawing on the play builder's `BGImage`, `PlanetBG` and
// `ChallangeBGImage`) with the backgrounds panel `BgSkinPanel`, `ItemManager` (the item
// factors, after the play screen's frame step), `GachaManager`, `AchiveManager` (the
// achievements, with their panel `AchivePanel` under the menus); the item shop's pages
// `GlovesPanel`, `ClothesPanel`, `HealerPanel`, `TeacherPanel` and `GachaPanel` (the draws) and
// the draw pop-up `GachaBlack`, built with the panel kit; `PanelOnOffManager`; the menu panels
// `HandUpgradePanel` (with the upgrade and hold-to-repeat components on its buttons; the bulk
// purchases' `x10x100Upgrade` on its own object just before its rows), `PlayerInfoManager` (the
// player info panel's texts, after the item factors of the frame) with `PlayerInfoPanel`, and
// `ShopPanel` (with `ShopManager`; the shop takes the item pages and the draws into its list);
// the gem counter in the top bar and the gem exchange's rows in the shop
// (growth/GemManagerPanel.h). Then, in draw order: the menus' close layer
// `UIPanel` with the menu panels moved over it (the catalogue's `ThingUpgradePanel` comes from
// an earlier builder) and its close button `UIPanelCloseBtn`; the bottom menu `BottomUI` with
// the five menu buttons, and the achievements button `AchieveBtn` in its last slot; the flying
// gems' parent `GemSpawnPos`; `CallIconManager` with the call icons on four menu buttons (last
// of the growth components, so the icons show what the frame's purchases, claims and breaks
// left); the draw pop-up; and the message box moved over them all.
void BuildGrowthScene(pf::Scene& scene);

// After the cloud builder: the repairs' 100 % critical-chance button `CriticalPerTempBtn` is
// moved into its row of the hand-upgrade panel, beside the critical-chance upgrade, and handed
// to `AddPower`. It creates nothing, so the creation order stays as above.
void BuildGrowthLinks(pf::Scene& scene);

}  // namespace tb
