#pragma once
// The stored-data repairs of the play scene, its two refund panels and the 100 % critical-chance
// button.
//
// At every start of "Main" the start runs one fixed sequence of repairs and migrations over the
// stored values; there is no version key, each step decides from the stored values alone:
//   1 UniThingValueChange   2 GoldBarThingInfoBugFix   3 AchieveThingCountBugFix
//   4 UniThingRewardFix     5 RewardFix                6 ResetAchive
//   7 AchieveLvIntToLong    8 LvIntToLong              9 UpgradeLvFix
//  10 the timer "BugDoriFix" (3 s)                     11 CostPowIntToLong
//  12 CriticalPowerFix     13 ResetHandHp             14 `skillPower` 1
//  15 CriticalPercentageOverUpgradeReward while `criticalPercentageLv` is 992 or more.
// Its place among the other start steps is fixed by the creation order (GameSetup.cpp): after
// the breaking loop has restored its gauges, before the challenge restore and the stats by
// level. The selection steps go through `goldBarManager`; without one they are skipped. Where a
// step empties the HP bar it stores it empty too (`thingHp` 0), so that the next start does not
// restore the damage of the thing that was selected before into the thing selected now.
//
// The critical-chance cost series prices level L (the purchase that reaches level L + 1) at
// 1,000 + 50 L (L - 1) gold. Its sums are closed forms in wide arithmetic, saturating at the
// 64-bit maximum, so any stored level costs a few operations.
#include <array>
#include <cstdint>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Ui.h"
#include "state/Things.h"

namespace tb {

class BugFixManager : public pf::Component {
 public:
  // The level at which the critical chance reaches 100 %.
  static constexpr std::int32_t kCriticalMaxLv = 991;
  // The price of the 100 % button: the series' prices at levels 1 to 990.
  static constexpr double kCriticalMaxLvPrice = 16172623500.0;

  // The sum of the critical-chance prices at levels 1 to `levels` (0 for none), saturating.
  static std::int64_t CriticalPercentageCostSum(std::int32_t levels);
  // The gold paid for the levels above 991 of a stored `criticalPercentageLv`: the prices at
  // levels 991 to level - 1 (0 at 991 and below), saturating.
  static std::int64_t CriticalPercentageOverRefund(std::int32_t level);
  // The gems a skill-break level paid: 200 for level 2, 100 more for each further level, up
  // to `skillLv` (0 below 2), saturating at the 32-bit maximum.
  static std::int32_t SkillRefundGems(std::int32_t skillLv);

  // Scene references, set by the scene builder; any of them may be absent.
  pf::Image* Thing = nullptr;  // the play screen's thing picture
  pf::Object* CriticalPercentageOverUpgradeBugRewardPanel = nullptr;
  pf::Text* sumCostText = nullptr;
  pf::Object* SkillResetRewardPanel = nullptr;
  pf::Text* skillRewardText = nullptr;
  pf::Text* CriticalMaxLvText = nullptr;  // the 100 % button's label

  // Copies of the 56 things' `<Thing>CountLv` and `<Thing>Count` by thing number, refilled
  // by each run of the sequence; slot 0 stays 0.
  std::array<std::int32_t, kThingSlots> thingCountLv{};
  std::array<std::int32_t, kThingSlots> thingCount{};
  // The refunds: added to at each computation, never cleared; 0 with each new component.
  std::int64_t sumCost = 0;
  std::int32_t skillRewardGem = 0;

  void Awake() override;   // registers the six operations below
  void Start() override;   // the repair sequence, once
  void Update() override;  // UpdateMaxLvText

  // Adds the refund of the levels above 991 to `sumCost`, shows the refund panel and writes
  // its amount ("{0:#,###0}", "원" after it in Korean; another language leaves the text).
  void CriticalPercentageOverUpgradeReward();
  // The refund panel's button: hides it, adds `sumCost` to `gold`, `criticalPercentageLv` 991.
  void CriticalPercentageOverUpgradeBugRewardPanelOff();
  // The 100 % button: below 100 % and with the price, pays it and sets the chance to 1,000
  // plus the worn teacher's `teacherBuff`, the level to 991 (the cost keys stay); below 100 %
  // without the price, the gold message, the refusal cue, the held purchases stopped and the
  // shop's gold section; at exactly 100 % the refusal cue; above, nothing.
  void PurchaseCriticalPerMaxLv();
  // The 100 % button's label by language and chance, every frame; another language leaves it.
  void UpdateMaxLvText();
  // Nothing calls it: once, for a skill level of 2 or more, adds its gems to `skillRewardGem`
  // and shows the skill refund panel; in every case `isSkillReset` becomes 1.
  void SkillReset();
  // The skill refund panel's button: the skill back to level 1 (bought, price 200, no combos,
  // `isSkillReset` 1), `skillRewardGem` added to the gems, the panel hidden, the gem cue.
  void SkillResetOK();

 private:
  // The steps of the sequence, in its order.
  void UniThingValueChange();
  void GoldBarThingInfoBugFix();
  void AchieveThingCountBugFix();
  void UniThingRewardFix();
  void RewardFix();
  void ResetAchive();
  void AchieveLvIntToLong();
  void LvIntToLong();
  void UpgradeLvFix();  // also the timer "UpgradeLvFix"
  void CostPowIntToLong();
  void CriticalPowerFix();
  void ResetHandHp();
  // The timer "BugDoriFix": a thing picture still showing "bug" gets the background's first
  // thing selected again; in every case `ThingCount` is loaded from the selection.
  void BugDoriFix();
};

}  // namespace tb
