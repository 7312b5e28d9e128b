/*
 * Supplies the shared hold-to-claim base with RewardRestoreHp and this class's operation names.
 */
#include "growth/AchiveHandHpRestoreLvBtnClickContinue.h"

#include "growth/AchiveManager.h"

namespace tb {

AchiveHandHpRestoreLvBtnClickContinue::AchiveHandHpRestoreLvBtnClickContinue()
    : AchiveBtnClickContinue("AchiveHandHpRestoreLvBtnClickContinue", &AchiveManager::RewardRestoreHp) {}

}  // namespace tb
