#pragma once
// The power goal's claim button held down: five `RewardPower` claims a frame from 0.2 s after
// the press (growth/AchiveBtnClickContinue.h).
#include "growth/AchiveBtnClickContinue.h"

namespace tb {

class AchivePowerLvBtnClickContinue : public AchiveBtnClickContinue {
 public:
  AchivePowerLvBtnClickContinue();
};

}  // namespace tb
