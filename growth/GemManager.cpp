#include "growth/GemManager.h"

#include <string>
#include <utility>

#include "growth/UpgradeCalls.h"
#include "growth/UpgradeTexts.h"
#include "modes/StageTable.h"
#include "state/DataCtrl.h"
#include "state/IntMath.h"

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

// The three exchanges: gems paid, and the gold received in units of `gemToGoldReward`.
constexpr std::int32_t kGems10 = 10, kGems100 = 100, kGems1000 = 1000;
constexpr double kTimes10 = 1, kTimes100 = 13, kTimes1000 = 150;

DataCtrl& D() { return *DataCtrl::dataCtrl; }

constexpr auto kCut = LastPiece::Cut;
constexpr auto kNearest = LastPiece::Nearest;

// Korean: the highest non-zero group of four digits with its unit, then the next lower group
// when it is not zero; the highest unit takes every digit above it.
constexpr UnitGroupTier kKoreanTiers[] = {
    {4, {4}, 1, true, kCut},        {8, {8, 4}, 2, false, kCut},
    {12, {12, 8}, 2, false, kCut},  {16, {16, 12}, 2, false, kCut},
    {20, {20, 16}, 2, false, kCut}, {24, {24, 20}, 2, false, kCut},
    {28, {28, 24}, 2, false, kCut},
};
// English: the count of the highest unit reached, then the rest in the next lower unit (none
// under M) when it is not zero.
constexpr UnitGroupTier kEnglishTiers[] = {
    {6, {6}, 1, true, kNearest},
    {9, {9, 6}, 2, false, kNearest},
    {12, {12, 9}, 2, false, kNearest},
};
constexpr UnitGroupFormat kKorean{UnitLanguage::Korean, "", "원", "원", kKoreanTiers, true, true};
constexpr UnitGroupFormat kEnglish{UnitLanguage::English, "", "", "", kEnglishTiers, true, true};

}  // namespace

constinit const UnitGroupDisplay kGemToGoldTextFormat{kKorean, kEnglish};

GemManager* GemManager::gemManager = nullptr;

void GemManager::Awake() {
  gemManager = this;
  const std::pair<const char*, void (GemManager::*)()> ops[] = {
      {"UpdateGemText", &GemManager::UpdateGemText},
      {"GemToGoldRewardCalculrate", &GemManager::GemToGoldRewardCalculrate},
      {"GemToGoldInfoTextUpdate", &GemManager::GemToGoldInfoTextUpdate},
      {"GemToGold100", &GemManager::GemToGold100},
      {"GemToGold1000", &GemManager::GemToGold1000},
      {"GemToGold10000", &GemManager::GemToGold10000},
  };
  for (const auto& [name, op] : ops)
    Expose(std::string("GemManager.") + name, [this, op = op] { (this->*op)(); });
}

void GemManager::OnDestroy() {
  if (gemManager == this) gemManager = nullptr;
}

void GemManager::Update() {
  UpdateGemText();
  GemToGoldRewardCalculrate();
  GemToGoldInfoTextUpdate();
}

void GemManager::UpdateGemText() { WriteText(GemText, WholeNumberText(D().gem.Get())); }

void GemManager::GemToGoldRewardCalculrate() {
  if (auto gold = AmountAtStage(kGemToGoldByStage, D().thingStage.Get())) gemToGoldReward = *gold;
}

void GemManager::GemToGoldInfoTextUpdate() {
  const UnitGroupFormat* format = kGemToGoldTextFormat.ForLanguage(D().LanguageSetting.Get());
  const auto amount = AmountAtStage(kGemToGoldByStage, D().thingStage.Get());
  if (!format || !amount) return;
  WriteText(GemToGold10text, FormatUnitGroups(kTimes10 * *amount, *format));
  WriteText(GemToGold100text, FormatUnitGroups(kTimes100 * *amount, *format));
  WriteText(GemToGold1000text, FormatUnitGroups(kTimes1000 * *amount, *format));
}

void GemManager::GemToGold100() { Exchange(kGems10, kTimes10); }
void GemManager::GemToGold1000() { Exchange(kGems100, kTimes100); }
void GemManager::GemToGold10000() { Exchange(kGems1000, kTimes1000); }

void GemManager::Exchange(std::int32_t gems, double times) {
  DataCtrl& d = D();
  const double gold = d.gold.Get();
  const double pay = times * gemToGoldReward;  // the amount of this moment
  if (!(gold + pay > 0)) {  // a negative balance, or no amount yet and no gold
    PlayNoCue();
    return;
  }
  const std::int32_t have = d.gem.Get();
  if (have < gems) {  // a negative balance pays nothing either
    MessageGemLack(*this);
    PlayNoCue();
    GemShopForGemBtn();  // the shop at its gem section
    return;
  }
  d.gem.Set(SubWrap(have, gems));  // have >= gems > 0: never wraps
  d.gold.Set(gold + pay);
  PlayCue(&AudioManager::btnGemEffectPlay);
}

}  // namespace tb
