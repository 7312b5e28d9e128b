/*
 * Hands the shared hold-to-claim base the name and the `AchiveManager` operation it repeats.
 */
#include "growth/AchivePowerLvBtnClickContinue.h"

#include "growth/AchiveManager.h"

namespace tb {

AchivePowerLvBtnClickContinue::AchivePowerLvBtnClickContinue()
    : AchiveBtnClickContinue("AchivePowerLvBtnClickContinue", &AchiveManager::RewardPower) {}

}  // namespace tb
