#include "things/ThingUpgrade.h"

#include "modes/ChallangeMananger.h"
#include "platform/Ui.h"
#include "state/AudioManager.h"
#include "state/DataCtrl.h"
#include "state/Things.h"

namespace tb {

ThingUpgrade* ThingUpgrade::thingUpgrade = nullptr;
std::int32_t ThingUpgrade::thingAddCountNum = 0;

namespace {
constexpr int kFirstThing = 1;      // the wooden chopstick: selectable at any stored level
constexpr int kFirstUniThing = 14;  // needs the universe background first
}  // namespace

std::string ThingUpgrade::SelectOperation(int thing) {
  return "Select" + std::string(kThings[thing].stem);
}

void ThingUpgrade::Awake() {
  thingUpgrade = this;
  for (int n = 1; n <= kThingCount; ++n)
    Expose("ThingUpgrade." + SelectOperation(n), [this, n] { Select(n); });
  Expose("ThingUpgrade.LvAllZeo", [this] { LvAllZeo(); });
}

void ThingUpgrade::OnDestroy() {
  if (thingUpgrade == this) thingUpgrade = nullptr;
}

void ThingUpgrade::Select(int thing) {
  DataCtrl& data = *DataCtrl::dataCtrl;
  AudioManager* audio = AudioManager::audioManager;
  ChallangeMananger* box = ChallangeMananger::challangeManager;
  if (thing == kFirstUniThing) {
    int bought = data.Bg04Purchased.Get();
    if (bought == 0) {
      if (box) box->MessageNotPurchaseUniBg();
      if (audio) audio->btnNoEffectPlay();
      return;
    }
    if (bought != 1) return;
  }
  // 1. Not during the gold-bar mode.
  if (data.goldBarMode.Get() == 1) {
    if (box) box->MessageNotGoldBarMode();
    if (audio) audio->btnNoEffectPlay();
    return;
  }
  // 2. A stored level below 1 ends it silently (not for the first thing).
  if (thing != kFirstThing && data.Lv(thing).Get() < 1) return;
  // 3.-7.
  LvAllZeo();
  data.Is(thing).Set(1);
  data.ThingCount.Set(data.Count(thing).Get());
  if (audio) audio->btnClick02EffectPlay();
  data.comboCount.Set(0);
}

void ThingUpgrade::LvAllZeo() {
  if (HpSlider)
    if (auto* slider = HpSlider->Get<pf::Slider>()) slider->SetValue(0);
  DataCtrl& data = *DataCtrl::dataCtrl;
  for (int n = 1; n <= kThingCount; ++n) data.Is(n).Set(0);
}

}  // namespace tb
