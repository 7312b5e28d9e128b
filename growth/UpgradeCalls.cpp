#include "growth/UpgradeCalls.h"

#include "modes/ChallangeMananger.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "state/AudioManager.h"

namespace tb {

namespace {

ChallangeMananger* MessageBox(pf::Component& caller) {
  pf::Object* o = caller.scene().FindWithTag("challangeManager");
  return o ? o->Get<ChallangeMananger>() : nullptr;
}

void CallPanels(pf::Component& caller, const char* operation) {
  caller.engine().operations().Call(std::string("PanelOnOffManager.") + operation);
}

}  // namespace

void PlayOkCue() {
  if (AudioManager* audio = AudioManager::audioManager) audio->btnOKEffectPlay();
}

void PlayNoCue() {
  if (AudioManager* audio = AudioManager::audioManager) audio->btnNoEffectPlay();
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

void AutoUpgradeBugFix(pf::Component& caller) { CallPanels(caller, "AutoUpgradeBugFix"); }
void GemShopForGoldBtn(pf::Component& caller) { CallPanels(caller, "GemShopForGoldBtn"); }
void GemShopForGemBtn(pf::Component& caller) { CallPanels(caller, "GemShopForGemBtn"); }

}  // namespace tb
