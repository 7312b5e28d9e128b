#pragma once
// The calls the upgrade purchases make beyond the game state: their sound cues, the message
// box (found by the scene tag "challangeManager" at each use) and the menu panels' manager.
#include <functional>

#include "platform/Component.h"
#include "platform/Object.h"

namespace tb {

void PlayOkCue();  // btnOKEffectPlay
void PlayNoCue();  // btnNoEffectPlay

// The message box's gold and gem messages; nothing when the scene has no message box.
void MessageGoldLack(pf::Component& caller);
void MessageGemLack(pf::Component& caller);
void MessageComboLack(pf::Component& caller);

// The label pop of a bought level: `text` grows by `growth` on each axis, and the owner's named
// timer "ResetSize" runs `reset` 0.1 s later (each level schedules its own reset, so levels less
// than 0.1 s apart enlarge the text further until the first reset).
void LabelPop(pf::Component& owner, pf::Object* text, float growth, std::function<void()> reset);

// Of the menu panels' manager `panelOnOffManager` (nothing while there is none): stops every
// held upgrade purchase; toggles the shop at its gem exchange; toggles it at its gem section.
void AutoUpgradeBugFix();
void GemShopForGoldBtn();
void GemShopForGemBtn();

}  // namespace tb
