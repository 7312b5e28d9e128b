/*
 * Registers the catalogue's operations by name and carries out the selection of a thing. Select
 * passes through its refusals first and changes state only once all of them let it through, so a
 * refused tap leaves the previous selection standing. The refusal helpers show their own message
 * and play their own cue, and return true when the caller must stop. Selection state lives in
 * DataCtrl as one flag per thing, which LvAllZeo clears together with the HP bar.
 */
#include "things/ThingUpgrade.h"

#include <utility>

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
  // The number is captured by value, so each operation keeps its own thing after the loop has
  // moved on.
  for (int n = 1; n <= kThingCount; ++n)
    Expose("ThingUpgrade." + SelectOperation(n), [this, n] { Select(n); });
  Expose("ThingUpgrade.LvAllZeo", [this] { LvAllZeo(); });
  // The piece and step buttons and their captions, under each operation's own name.
  for (int n = 1; n <= kLastSteppedThing; ++n) {
    Expose("ThingUpgrade." + UpgradeOperation(n), [this, n] { PurchaseUpgrade(n); });
    // An empty name marks a thing without a step-down button; without this test it would be
    // registered under the bare prefix.
    if (std::string down = DowngradeOperation(n); !down.empty())
      Expose("ThingUpgrade." + down, [this, n] { PurchaseDowngrade(n); });
    Expose("ThingUpgrade." + BtnUIOperation(n), [this, n] { UpdateBtnUI(n); });
  }
  // The catalogue panel's tabs and its refresh operations.
  const std::pair<const char*, void (ThingUpgrade::*)()> panel[] = {
      {"EarthThingOn", &ThingUpgrade::EarthThingOn},
      {"UniverseThingOn", &ThingUpgrade::UniverseThingOn},
      {"GodThingOn", &ThingUpgrade::GodThingOn},
      {"SelectText", &ThingUpgrade::SelectText},
      {"ThingNumText", &ThingUpgrade::ThingNumText},
      {"UnlockEarthThing", &ThingUpgrade::UnlockEarthThing},
      {"UnlockUniverseThing", &ThingUpgrade::UnlockUniverseThing},
      {"UnlockGodThing", &ThingUpgrade::UnlockGodThing},
      {"UnlockEarthText", &ThingUpgrade::UnlockEarthText},
      {"UnlockUniText", &ThingUpgrade::UnlockUniText},
      {"UnlockGodText", &ThingUpgrade::UnlockGodText},
      {"AddLockImageOnOff", &ThingUpgrade::AddLockImageOnOff},
      {"DownLockImageOnOff", &ThingUpgrade::DownLockImageOnOff},
      {"SelectedImageChange", &ThingUpgrade::SelectedImageChange},
  };
  // Each lambda copies the member pointer, so the operations stay valid after the local table is
  // gone.
  for (const auto& [name, operation] : panel)
    Expose(std::string("ThingUpgrade.") + name, [this, operation] { (this->*operation)(); });
}

void ThingUpgrade::OnDestroy() {
  if (thingUpgrade == this) thingUpgrade = nullptr;
}

void ThingUpgrade::Select(int thing) {
  // Tested ahead of gold-bar mode: when both would refuse thing 14, the player gets only the
  // background notice and one refusal cue.
  if (RefusedForUniBackground(thing)) return;
  // 1. Not during the gold-bar mode.
  if (RefusedInGoldBarMode()) return;
  // 2. A stored level below 1 ends it silently (not for the first thing).
  DataCtrl& data = *DataCtrl::dataCtrl;
  // Level 0 means no message and no sound. The first thing is exempt, so there is something to
  // select even when no level is stored.
  if (thing != kFirstThing && data.Lv(thing).Get() < 1) return;
  // 3.-7.
  SelectForStep(thing);
  if (AudioManager* audio = AudioManager::audioManager) audio->btnClick02EffectPlay();
  // Reset here and not in SelectForStep, since steps share that method and must keep the running
  // combo.
  data.comboCount.Set(0);
}

bool ThingUpgrade::RefusedForUniBackground(int thing) {
  if (thing != kFirstUniThing) return false;
  std::int32_t bought = DataCtrl::dataCtrl->Bg04Purchased.Get();
  if (bought == 1) return false;
  // Just 0 brings the message and cue, while a value such as 2 still refuses, but silently.
  if (bought == 0) {
    if (ChallangeMananger* box = ChallangeMananger::challangeManager) box->MessageNotPurchaseUniBg();
    if (AudioManager* audio = AudioManager::audioManager) audio->btnNoEffectPlay();
  }
  return true;
}

bool ThingUpgrade::RefusedInGoldBarMode() {
  // Any value other than 1 counts as not being in the mode and lets the caller continue.
  if (DataCtrl::dataCtrl->goldBarMode.Get() != 1) return false;
  if (ChallangeMananger* box = ChallangeMananger::challangeManager) box->MessageNotGoldBarMode();
  if (AudioManager* audio = AudioManager::audioManager) audio->btnNoEffectPlay();
  return true;
}

void ThingUpgrade::LvAllZeo() {
  // A missing bar or slider skips this part alone; the flags below are cleared regardless.
  if (HpSlider)
    if (auto* slider = HpSlider->Get<pf::Slider>()) slider->SetValue(0);
  DataCtrl& data = *DataCtrl::dataCtrl;
  for (int n = 1; n <= kThingCount; ++n) data.Is(n).Set(0);
}

}  // namespace tb
