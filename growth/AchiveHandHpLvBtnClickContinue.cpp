/*
 * Gives the shared hold-to-claim base RewardHandHP and this class's operation names.
 */
#include "growth/AchiveHandHpLvBtnClickContinue.h"

#include "growth/AchiveManager.h"

namespace tb {

AchiveHandHpLvBtnClickContinue::AchiveHandHpLvBtnClickContinue()
    : AchiveBtnClickContinue("AchiveHandHpLvBtnClickContinue", &AchiveManager::RewardHandHP) {}

}  // namespace tb
