#pragma once
// The achievements' scene objects, built with the panel kit (growth/AchiveManager.h).
//
// `AchivePanel`, hidden from the first frame step until the bottom menu's `AchieveBtn` opens
// it (built shown, so everything on it wakes with the scene), fills the play screen
// between the top bar and the bottom menu (576 x 822), under the five menu panels, so the gold
// and gem counters stay in sight and the bottom menu in reach. Top to bottom:
//   the caption `AchieveText` and the close button `AchivePanelCloseBtn`;
//   the five top goals `AchiveGoal01` .. `AchiveGoal05` (title, power, hand HP, HP restore,
//   critical power), each with its gem marker `GemImage0N`, goal text `AchieveText0N`, claim
//   button (`RewardNameBtn`, `RewardPowerBtn`, `RewardHandHPBtn`, `RewardRestoreHpBtn`,
//   `RewardCriticalPowerLvBtn`; the four stat buttons carry their claim holders) and goal lock
//   `GemLockImage0N` over the button;
//   the tabs `EarthThingAchiveBtn`, `UniThingAchiveBtn`, `GodThingAchiveBtn` (labels
//   `EarthThingBtnText`, `UniThingBtnText`, `GodThingBtnText`);
//   the scroll view `achiveScrollRect` with one content `AchiveContent` holding the lists
//   `EarthThingAchiveList`, `UniverseThingAchiveList` and `GodThingAchiveList` on top of each
//   other, one shown at a time (the earth list at first). The content is as tall as the god
//   list and every list starts at its top, so row n of each list lies at one place: that is
//   why the gem markers 6-18 serve all three, and why the 13-row lists are held at 0.56.
// A thing's row (`EarthAchiveThing01` .., `UniAchiveThing01` .., `GodAchiveThing01` ..) holds
// its gem marker `GemThingImageNN` (the name repeats in each list; the manager's markers are
// the god list's), its goal text, its claim button `RewardThingNum<Stem>Btn` with the goal lock,
// and from thing 2 the thing lock over the rest of the row. The first universe and god rows'
// locks carry the tab notices: `UniLockThingImage01/UniverseThingText`,
// `GodLockThingImage01/GodThingText` (the catalogue has objects of these names too). No lock
// takes a tap: a claim button under one still claims or refuses.
#include "platform/PanelKit.h"
#include "platform/Scene.h"

namespace tb {

// The object `AchiveManager` with its component, and the panel. Built before the menus' close
// layer, so the five menu panels open over it.
void BuildAchivePanel(pf::Scene& scene, pf::PanelKit& kit);

// The bottom menu's achievements button `AchieveBtn` (in `BottomUI`), then the flying gems'
// parent `GemSpawnPos` with the hidden template `GemObject`, drawn over the menus.
void AddAchiveButtonAndGems(pf::Scene& scene, pf::PanelKit& kit);

}  // namespace tb
