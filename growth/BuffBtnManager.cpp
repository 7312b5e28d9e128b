#include "growth/BuffBtnManager.h"

#include "platform/Object.h"
#include "platform/Scene.h"
#include "play/ClickScreen.h"
#include "state/AudioManager.h"
#include "state/DataCtrl.h"
#include "state/IntMath.h"

namespace tb {

BuffBtnManager* BuffBtnManager::buffBtnManager = nullptr;

void BuffBtnManager::Awake() {
  buffBtnManager = this;
  Expose("BuffBtnManager.BuffAutoBoxPicking", [this] { BuffAutoBoxPicking(); });
}

void BuffBtnManager::OnDestroy() {
  if (buffBtnManager == this) buffBtnManager = nullptr;
}

void BuffBtnManager::BuffAutoBoxPicking() {
  auto& picking = DataCtrl::dataCtrl->buffAutoBoxPicking;
  if (int now = picking.Get(); now == 0 || now == 1) picking.Set(1 - now);
  if (AudioManager* audio = AudioManager::audioManager) audio->btnClick02EffectPlay();
}

pf::Routine BuffBtnManager::BuffPowerTimeMinus() {
  if (!isBuffPower) co_return;
  auto& time = DataCtrl::dataCtrl->buffPowerTime;
  time.Set(SubWrap(time.Get(), 1));
  co_await pf::WaitSeconds{1};
  StartRoutine("BuffPowerTimeMinus", BuffPowerTimeMinus());
}

pf::Routine BuffBtnManager::AutoClick() {
  if (!isBuffAuto) co_return;
  for (int tap = 1; tap <= 4; ++tap) {
    if (pf::Object* o = scene().FindWithTag("clickScreen"))
      if (auto* screen = o->Get<ClickScreen>()) screen->ScreenClick();
    if (tap == 4) buffAutoNum = 1;
    co_await pf::WaitSeconds{0.25};
  }
  StartRoutine("AutoClick", AutoClick());
}

}  // namespace tb
