#pragma once
// The backgrounds panel `BgSkinPanel`, in the menu panels' rectangle (growth/MenuPanels.h),
// hidden until its menu button opens it:
//   the caption `BgSkingText` and the note `BgInfoText`;
//   one row `BG01Row` .. `BG05Row` per background: at the left the button `BG01Btn` ..
//   `BG05Btn` showing the background's picture (shaded by the manager), beside it the effect
//   text `Bg01EffectText` .. `Bg05EffectText`, at the right the price icons `BG02GemImage`,
//   `BG03GemImage` (gems, with the prices `Bg02CostText`, `Bg03CostText`) and `BG04GemImage`
//   (gold, with `Bg04CostText`); over background 5's button its lock marker `BG05GemImage`,
//   which takes no tap, so the button still tells why it refuses;
//   the confirmation `PurchaseCheckPanel`, hidden and modal over the panel: its text
//   `PuchasePanelText`, the price `GemText` (another object of that name is the top bar's gem
//   counter: reach this one by its path, "PurchaseCheckPanel/GemText") with the price icons
//   `PurchaseCheckPanelGemImage` and `PurchaseCheckPanelGoldImage` in the room its five
//   leading blanks leave, and the buttons `PurchaseOkBtn` and `PurchaseCancleBtn`.
// The captions are written in the device's language; the texts that change are the manager's.
#include "platform/Scene.h"

namespace tb {

class BgSkinPanelManager;

// Builds the panel and hands its objects to `backgrounds`.
void BuildBgSkinPanel(pf::Scene& scene, BgSkinPanelManager& backgrounds);

}  // namespace tb
