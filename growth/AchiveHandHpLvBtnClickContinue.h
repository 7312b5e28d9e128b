#pragma once
// The hand HP goal's claim button held down: five `RewardHandHP` claims a frame from 0.2 s after
// the press (growth/AchiveBtnClickContinue.h).
#include "growth/AchiveBtnClickContinue.h"

namespace tb {

class AchiveHandHpLvBtnClickContinue : public AchiveBtnClickContinue {
 public:
  AchiveHandHpLvBtnClickContinue();
};

}  // namespace tb
