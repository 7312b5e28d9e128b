#include "growth/GemManager.h"

#include "modes/StageTable.h"
#include "state/DataCtrl.h"

namespace tb {

namespace {

// Gold for 10 gems by stage 1..57; stage 37 pays 50 times stage 36.
constexpr StageAmounts kGemToGoldByStage{
    1e5,    5e5,    1e6,    2e6,    5e6,    1e7,    2e7,    5e7,    1e8,    2e8,   // 1-10
    5e8,    1e9,    3e9,    2e10,   4e10,   1e11,   2e11,   5e11,   1e12,   2e12,  // 11-20
    4e12,   1e13,   5e13,   3e14,   5e15,   1e16,   1e17,   4e17,   1e18,   2e18,  // 21-30
    4e18,   8e18,   1.4e19, 3e19,   6e19,   1e20,   5e21,   1e22,   3e22,   5e22,  // 31-40
    1e23,   3e23,   5e23,   1e24,   5e24,   1e25,   5e25,   1e26,   3e26,   5e26,  // 41-50
    1e27,   3e27,   5e27,   1e28,   5e28,   1e29,   5e29,                          // 51-57
};

}  // namespace

GemManager* GemManager::gemManager = nullptr;

void GemManager::Awake() {
  gemManager = this;
  Expose("GemManager.GemToGoldRewardCalculrate", [this] { GemToGoldRewardCalculrate(); });
}

void GemManager::OnDestroy() {
  if (gemManager == this) gemManager = nullptr;
}

void GemManager::Update() { GemToGoldRewardCalculrate(); }

void GemManager::GemToGoldRewardCalculrate() {
  if (auto gold = AmountAtStage(kGemToGoldByStage, DataCtrl::dataCtrl->thingStage.Get()))
    gemToGoldReward = *gold;
}

}  // namespace tb
