/*
 * Moves the play screen's selection, its figures and its gauge values between live and saved keys
 * of the one DataCtrl, and clears the live selection in between. The object itself holds no part
 * of the snapshot. SaveThingKind has to run before LvAllZeo, which wipes the flags and gauges that
 * the save reads. On the way back LvAllZeo comes before LoadThingKind, and ThingCountSetting last,
 * since it looks up the flag then standing.
 */
#include "modes/ModeSnapshot.h"

#include <string>

#include "state/DataCtrl.h"
#include "state/Things.h"

namespace tb {

namespace {

constexpr int kNoThing = -1;

// Dereferenced unchecked on every call: DataCtrl::dataCtrl must be set before an operation runs.
DataCtrl& D() { return *DataCtrl::dataCtrl; }

// The first thing whose flag is exactly 1: the gold bar first when it counts, then the 56
// things in catalogue order; kNoThing when none is.
int FirstFlagged(bool withGoldBar) {
  // One loop serves both cases because the gold bar's number comes just below thing 1. With things
  // 3 and 7 both flagged, it returns 3.
  for (int n = withGoldBar ? kGoldBar : 1; n <= kThingCount; ++n)
    if (D().Is(n).Get() == 1) return n;
  return kNoThing;
}

void SaveGauge(const pf::Slider* gauge, const FloatProperty& key) {
  // A missing gauge leaves its key at the value saved earlier.
  if (gauge) key.Set(gauge->value());
}

void LoadGauge(pf::Slider* gauge, const FloatProperty& key) {
  if (gauge) gauge->SetValue(key.Get());
}

void ResetGauge(pf::Slider* gauge, float value) {
  if (gauge) gauge->SetValue(value);
}

}  // namespace

void ModeSnapshot::SaveThingKind() {
  DataCtrl& d = D();
  if (variant_.handAndFeverGauges) {
    SaveGauge(HandHpSlider, d.savedHandHp);
    SaveGauge(FeverSlider, d.savedFeverHp);
  }
  SaveGauge(HpSlider, d.savedThingHp);
  // The gold bar has no thing kind: it is never saved.
  if (int n = FirstFlagged(false); n != kNoThing) d.savedThingKind.Set(kThings[n].korean);
}

void ModeSnapshot::SavedThingDatasLight() {
  DataCtrl& d = D();
  d.SavedThingLv.Set(d.ThingLv.Get());
  d.SavedDamage.Set(d.damage.Get());
  d.SavedMaxHp.Set(static_cast<double>(d.maxHp.Get()));
  d.SavedReward.Set(d.reward.Get());
}

void ModeSnapshot::LvAllZeo() {
  DataCtrl& d = D();
  if (variant_.goldBarSelectable) d.isGoldBar.Set(0);
  // Clears every thing's flag, not just the first one set, so that LoadThingKind afterwards leaves
  // a single thing flagged.
  for (int n = 1; n <= kThingCount; ++n) d.Is(n).Set(0);
  if (variant_.handAndFeverGauges) {
    ResetGauge(HandHpSlider, d.maxHandHp.Get());  // full: the gauge's maximum is maxHandHp
    ResetGauge(FeverSlider, 0);
  }
  ResetGauge(HpSlider, 0);
  if (variant_.handAndFeverGauges) d.isFever.Set(0);
}

void ModeSnapshot::LoadThingKind() {
  DataCtrl& d = D();
  if (variant_.handAndFeverGauges) {
    LoadGauge(HandHpSlider, d.savedHandHp);
    LoadGauge(FeverSlider, d.savedFeverHp);
  }
  LoadGauge(HpSlider, d.savedThingHp);
  const std::string kind = d.savedThingKind.Get();
  for (int n = 1; n <= kThingCount; ++n) {
    if (kThings[n].korean != kind) continue;
    d.Is(n).Set(1);
    return;
  }
}

void ModeSnapshot::LoadThingDatasLight() {
  DataCtrl& d = D();
  d.ThingLv.Set(d.SavedThingLv.Get());
  d.damage.Set(d.SavedDamage.Get());
  // Loses nothing on a round trip: the saved double was widened from a float, so narrowing gives
  // that same float back.
  d.maxHp.Set(static_cast<float>(d.SavedMaxHp.Get()));
  d.reward.Set(d.SavedReward.Get());
}

void ModeSnapshot::ThingCountSetting() {
  // With the gold bar and thing 5 both flagged, the gold-bar variant loads the gold bar's count
  // and the other variant that of thing 5.
  if (int n = FirstFlagged(variant_.goldBarSelectable); n != kNoThing)
    D().ThingCount.Set(D().Count(n).Get());
}

void ModeSnapshot::SavedThingDatas() {
  DataCtrl& d = D();
  for (int n = 1; n <= kThingCount; ++n) {
    d.SavedLvOf(n).Set(d.Lv(n).Get());
    d.SavedMaxHpOf(n).Set(d.MaxHp(n).Get());
    d.SavedDamageOf(n).Set(d.Damage(n).Get());
    d.SavedRewardOf(n).Set(d.Reward(n).Get());
  }
}

void ModeSnapshot::LoadThingDatas() {
  DataCtrl& d = D();
  for (int n = 1; n <= kThingCount; ++n) {
    d.Lv(n).Set(d.SavedLvOf(n).Get());
    d.MaxHp(n).Set(d.SavedMaxHpOf(n).Get());
    d.Damage(n).Set(d.SavedDamageOf(n).Get());
    d.Reward(n).Set(d.SavedRewardOf(n).Get());
  }
}

void ModeSnapshot::ExposeSnapshot(pf::Component& owner, std::string_view className) {
  struct Op {
    const char* name;
    void (ModeSnapshot::*fn)();
  };
  static constexpr Op kOps[] = {
      {"SaveThingKind", &ModeSnapshot::SaveThingKind},
      {"SavedThingDatasLight", &ModeSnapshot::SavedThingDatasLight},
      {"LvAllZeo", &ModeSnapshot::LvAllZeo},
      {"LoadThingKind", &ModeSnapshot::LoadThingKind},
      {"LoadThingDatasLight", &ModeSnapshot::LoadThingDatasLight},
      {"ThingCountSetting", &ModeSnapshot::ThingCountSetting},
      {"SavedThingDatas", &ModeSnapshot::SavedThingDatas},
      {"LoadThingDatas", &ModeSnapshot::LoadThingDatas},
  };
  for (const Op& op : kOps) {
    auto fn = op.fn;
    // The callback captures this, so the object must outlive its registration on owner; the call
    // then runs with this object's own variant_.
    owner.Expose(std::string(className) + "." + op.name, [this, fn] { (this->*fn)(); });
  }
}

}  // namespace tb
