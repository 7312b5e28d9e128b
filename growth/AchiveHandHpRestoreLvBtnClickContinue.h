#pragma once
// The HP restore goal's claim button held down: five `RewardRestoreHp` claims a frame from 0.2 s after
// the press (growth/AchiveBtnClickContinue.h).
#include "growth/AchiveBtnClickContinue.h"

namespace tb {

class AchiveHandHpRestoreLvBtnClickContinue : public AchiveBtnClickContinue {
 public:
  AchiveHandHpRestoreLvBtnClickContinue();
};

}  // namespace tb
