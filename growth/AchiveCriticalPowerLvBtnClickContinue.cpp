/*
 * Binds the shared hold-to-claim base to RewardCriticalPowerLv and to this class's operation
 * names.
 */
#include "growth/AchiveCriticalPowerLvBtnClickContinue.h"

#include "growth/AchiveManager.h"

namespace tb {

AchiveCriticalPowerLvBtnClickContinue::AchiveCriticalPowerLvBtnClickContinue()
    : AchiveBtnClickContinue("AchiveCriticalPowerLvBtnClickContinue", &AchiveManager::RewardCriticalPowerLv) {}

}  // namespace tb
