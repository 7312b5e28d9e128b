#pragma once
// The calls the growth components (the upgrades, the buffs, the gem exchange, the backgrounds,
// the achievements, the menu panels) make beyond the game state: their sound cues, the message
// box (found by the scene tag "challangeManager" at each use) and the menu panels' manager.
#include <functional>

#include "platform/Component.h"
#include "platform/Object.h"
#include "state/AudioManager.h"

namespace tb {

class ChallangeMananger;

// A cue of the sound manager `audioManager`; nothing while there is none.
void PlayCue(void (AudioManager::*cue)());
void PlayOkCue();     // btnOKEffectPlay
void PlayNoCue();     // btnNoEffectPlay
void PlayClickCue();  // btnClickEffectPlay

// The message box of the caller's scene; null when it has none.
ChallangeMananger* MessageBox(pf::Component& caller);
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
