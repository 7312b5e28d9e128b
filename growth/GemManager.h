#pragma once
// The gems and the gem exchange. So far the exchange's amount alone: `gemToGoldReward`, the
// gold that 10 gems buy at the current `thingStage`, looked up from its table in every frame.
// The gold-bar mode reads it through `gemManager` (its reward per break, and / 200 per tap).
#include "platform/Component.h"

namespace tb {

class GemManager : public pf::Component {
 public:
  // The registered instance: set at wake-up, cleared when this one is destroyed.
  static GemManager* gemManager;

  // Gold for 10 gems at the current stage; 0 until the first frame step has set it.
  double gemToGoldReward = 0;

  void Awake() override;   // registers the instance and the operations
  void Update() override;  // the per-frame step
  void OnDestroy() override;

  // `gemToGoldReward` from the table by `thingStage` (1..57); any other stage keeps it.
  void GemToGoldRewardCalculrate();
};

}  // namespace tb
