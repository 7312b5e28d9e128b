#pragma once
// The critical power goal's claim button held down: five `RewardCriticalPowerLv` claims a frame from 0.2 s after
// the press (growth/AchiveBtnClickContinue.h).
#include "growth/AchiveBtnClickContinue.h"

namespace tb {

class AchiveCriticalPowerLvBtnClickContinue : public AchiveBtnClickContinue {
 public:
  AchiveCriticalPowerLvBtnClickContinue();
};

}  // namespace tb
