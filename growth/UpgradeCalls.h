#pragma once
// The calls the upgrade purchases make beyond the game state: their sound cues, the message
// box (found by the scene tag "challangeManager" at each use) and the menu panels' manager.
#include "platform/Component.h"

namespace tb {

void PlayOkCue();  // btnOKEffectPlay
void PlayNoCue();  // btnNoEffectPlay

// The message box's gold and gem messages; nothing when the scene has no message box.
void MessageGoldLack(pf::Component& caller);
void MessageGemLack(pf::Component& caller);
void MessageComboLack(pf::Component& caller);

// Of the menu panels' manager `panelOnOffManager` (nothing while there is none): stops every
// held upgrade purchase; toggles the shop at its gem exchange; toggles it at its gem section.
void AutoUpgradeBugFix();
void GemShopForGoldBtn();
void GemShopForGemBtn();

}  // namespace tb
