#pragma once
// The gold-bar mode's manager: the gold bar's stats by stage in every frame, the gold bar's
// selection at the mode's start and the HP bar given back at its end, and its copy of the
// mode snapshot (modes/ModeSnapshot.h) in the variant that keeps the HP bar alone and counts
// the gold bar as a selectable thing. The play screen's gold-bar part, the gold-bar mode
// object and the stored-data repairs call it through `goldBarManager`.
#include "modes/ModeSnapshot.h"
#include "platform/Component.h"

namespace tb {

class GoldBarManager : public pf::Component, public ModeSnapshot {
 public:
  // The registered instance: set at wake-up, cleared when this one is destroyed.
  static GoldBarManager* goldBarManager;

  GoldBarManager() : ModeSnapshot({.handAndFeverGauges = false, .goldBarSelectable = true}) {}

  void Awake() override;   // registers the instance and the operations
  void Update() override;  // the per-frame step: GoldBarRewardUpdate
  void OnDestroy() override;

  // The gold bar's stats, in and out of the mode: `goldBarDamage` 2 x `thingStage`,
  // `goldBarReward` and `goldBarTouchReward` (/ 200) from the gem exchange's amount, and
  // `goldBarMaxHp` from its table by stage 1..57 (another stage keeps it). Without a gem
  // manager the two rewards keep their values.
  void GoldBarRewardUpdate();
  // The mode's start: the gold bar selected (`isGoldBar` 1, `ThingCount` its break count),
  // `goldBarReward` from the gem exchange's amount, the HP bar emptied.
  void GoldStageLoad();
  // The mode's end: the HP bar's maximum from `SavedMaxHp` (single precision), then its value
  // from `savedThingHp`.
  void HpSliderSetting();
};

}  // namespace tb
