/*
 * Carries the growth components' requests to the sound manager, the message box and the menu
 * panels. Each target is looked up at the moment of the call and never kept here, so callers need
 * no pointer of their own, and a missing target turns the call into no action.
 */
#include "growth/UpgradeCalls.h"

#include <utility>

#include "growth/PanelOnOffManager.h"
#include "modes/ChallangeMananger.h"
#include "platform/Object.h"
#include "platform/Scene.h"

namespace tb {

namespace {

// The menu panels' manager of the whole program, reached through its single instance.
PanelOnOffManager* Panels() { return PanelOnOffManager::panelOnOffManager; }

}  // namespace

void PlayCue(void (AudioManager::*cue)()) {
  if (AudioManager* audio = AudioManager::audioManager) (audio->*cue)();
}

void PlayOkCue() { PlayCue(&AudioManager::btnOKEffectPlay); }
void PlayNoCue() { PlayCue(&AudioManager::btnNoEffectPlay); }
void PlayClickCue() { PlayCue(&AudioManager::btnClickEffectPlay); }

ChallangeMananger* MessageBox(pf::Component& caller) {
  pf::Object* o = caller.scene().FindWithTag("challangeManager");
  return o ? o->Get<ChallangeMananger>() : nullptr;
}

void MessageGoldLack(pf::Component& caller) {
  if (ChallangeMananger* box = MessageBox(caller)) box->MessageGoldLackOn();
}

void MessageGemLack(pf::Component& caller) {
  if (ChallangeMananger* box = MessageBox(caller)) box->MessageGemLackOn();
}

void MessageComboLack(pf::Component& caller) {
  if (ChallangeMananger* box = MessageBox(caller)) box->MessagegComboLackOn();
}

void LabelPop(pf::Component& owner, pf::Object* text, float growth, std::function<void()> reset) {
  // Returns before the timer is set, so without a label `reset` is never scheduled.
  if (!text) return;
  const pf::Vec3 s = text->localScale();
  // The growth is added to the current scale: 1.0 with a growth of 0.1 becomes 1.1, and a second
  // pop before the reset makes it 1.2.
  text->SetLocalScale({s.x + growth, s.y + growth, s.z + growth});
  owner.Invoke("ResetSize", 0.1, std::move(reset));
}

void AutoUpgradeBugFix() {
  if (PanelOnOffManager* panels = Panels()) panels->AutoUpgradeBugFix();
}

void GemShopForGoldBtn() {
  if (PanelOnOffManager* panels = Panels()) panels->GemShopForGoldBtn();
}

void GemShopForGemBtn() {
  if (PanelOnOffManager* panels = Panels()) panels->GemShopForGemBtn();
}

}  // namespace tb
