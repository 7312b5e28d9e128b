#pragma once
// The menu panels of the growth builder (growth/GrowthSceneBuilder.h), one function each.
#include "platform/PanelKit.h"
#include "platform/Scene.h"

namespace tb {

// The Korean text on a Korean device, the English one on any other (the captions until the
// language's own texts are written).
const char* Pick(pf::Scene& scene, const char* korean, const char* english);

// `HandUpgradePanel` (growth/GrowthSceneUpgradePanel.cpp): over the vertical scroll view
// `HandUpgradeScroll`, the hint, then a row per stat, each with its level text, its description
// and its buy button carrying the upgrade and hold components; the gold stats' rows also hold
// their two bulk buttons. Lock images lie over the buttons they lock. The bulk purchases'
// `x10x100Upgrade` sits on its own object, shown from the start. Built shown, so that the
// buttons' components wake with the scene; the menu panels' first frame step hides it.
pf::Object* BuildHandUpgradePanel(pf::PanelKit& kit, pf::Scene& scene);
// Moves the repairs' 100 % critical-chance button `CriticalPerTempBtn`, built after this folder
// (cloud/CloudSceneBuilder.h), into its row beside the critical-chance upgrade and hands it to
// `AddPower`; nothing when either is missing.
void PlaceCriticalPerTempBtn(pf::Scene& scene);

// `ShopPanel`, hidden, over the vertical scroll view `shopScrollRect` (returned), which lists
// from its top: the item shop (the tabs `GlovesBtn`, `ClothesBtn`, `HealerBtn`, `TeacherBtn` of
// the object `ShopManager` over the pages `GlovesPanel` .. `TeacherPanel`, the gloves' shown),
// the gem section (the draws' page `GachaPanel`) and the gem exchange (`GoldPurchaseText`,
// `GoldPurchaseSubText` and `GemToGoldPlace`, where its buttons go). The manager's three
// positions land on them: 1 the item shop, 0.61 the draws whole, 0 the exchange whole. The
// pages must exist.
pf::Object* BuildShopPanel(pf::PanelKit& kit, pf::Scene& scene);

// A hidden menu panel with its frame and caption alone (its contents come with their work).
struct MenuPanelEntry {
  const char* name;
  const char* captionName;
  const char* korean;
  const char* english;
};
pf::Object* BuildMenuPanel(pf::PanelKit& kit, pf::Scene& scene, const MenuPanelEntry& entry);

class PlayerInfoManager;

// `PlayerInfoPanel` (growth/PlayerInfoPanel.cpp), hidden: under its caption `PlayerInfoText`
// the stat text `BasicInfoText`, the worn items `ItemText` beside the break counts
// `DestroyCountText`, the leaderboard button `RankingInfoBtn` with its label `RankingInfoName`,
// and its note `RankingInfo`. The three texts are handed to `manager`.
void BuildPlayerInfoPanel(pf::PanelKit& kit, pf::Scene& scene, PlayerInfoManager& manager);

// The call icons `CallIconForAchieve`, `CallIconForUpgrade`, `CallIconForThing` and
// `CallIconForBgSkin` at the upper right of the menu buttons `AchieveBtn`, `HandUpgradeBtn`,
// `ThingUpgradeBtn` and `BgSkinBtn`, hidden, on the object `CallIconManager` that sets them.
void BuildCallIcons(pf::PanelKit& kit, pf::Scene& scene);

// The menu buttons of `BottomUI` that open the hand-upgrade, player-info, backgrounds and shop
// panels (`HandUpgradeBtn`, `PlayerInfoBtn`, `BgSkinBtn`, `ShopBtn`), each running the
// `PanelOnOffManager` operation of its name; the player-info button then runs the player info
// panel's six controls (`PlayerInfoManager::kPanelControls`).
void AddMenuButtons(pf::PanelKit& kit, pf::Object* bottomUI);

}  // namespace tb
