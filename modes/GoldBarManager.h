#pragma once
// The gold-bar mode's manager: so far its copy of the mode snapshot (modes/ModeSnapshot.h),
// in the variant that keeps the HP bar alone and counts the gold bar as a selectable thing.
// The gold-bar mode's start and end and the stored-data repairs call it through
// `goldBarManager`.
#include "modes/ModeSnapshot.h"
#include "platform/Component.h"

namespace tb {

class GoldBarManager : public pf::Component, public ModeSnapshot {
 public:
  // The registered instance: set at wake-up, cleared when this one is destroyed.
  static GoldBarManager* goldBarManager;

  GoldBarManager() : ModeSnapshot({.handAndFeverGauges = false, .goldBarSelectable = true}) {}

  void Awake() override;  // registers the instance and the operations
  void OnDestroy() override;
};

}  // namespace tb
