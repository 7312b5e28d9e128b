#pragma once
// The bulk purchases of the hand-upgrade panel: one press buys a whole run of levels of a stat
// for the sum of their prices on the cost series (growth/CostSeries.h). Power, hand HP, HP
// restore and critical power each have a smaller and a larger bulk whose size follows the stage
// at the press (100 and 1,000 up to stage 26, 10,000 and 100,000 up to 36, then 100,000 and
// 1,000,000); critical chance has a 10-level and a 100-level bulk.
//
// A press walks the series step by step (SumCostSeries) and, when the gold pays the sum (a
// negative balance never pays), takes it, adds the levels and their effect and leaves price
// and step where as many single purchases would. Short of gold: the gold message and the
// refusal cue alone, no shop, no held purchase stopped. Critical chance from its cap on: the
// refusal cue alone; below it a bulk may pass the cap (the panel's refresh and the refund at
// the next start deal with the excess).
//
// While the hand-upgrade panel is open (`HandUpgradePanelNum` 1 of the menu panels' single
// instance), every frame: the ten lock images from the sums kept from the last frame, the ten
// sums from the keys as they stand, the eight bulk-size labels. The kept sums are the series'
// closed form, a few operations each; where the gold lies within the closed form's rounding
// bound of a sum, the step-by-step sum decides (walked once and kept while its keys and the
// stage stay), so a lock image never says otherwise than the press would. The sums start at
// 0: at the first opening every lock image but a critical chance one at the cap is hidden.
//
// For power, hand HP, HP restore and critical power the fields named "x10" hold the larger
// bulk and those named "x100" the smaller one; for critical chance "x10" is the 10-level bulk.
#include <array>
#include <cstdint>

#include "growth/CostSeries.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Ui.h"

namespace tb {

class x10x100Upgrade : public pf::Component {
 public:
  // The bulk sizes at a stage.
  static std::int32_t SmallerBulk(std::int32_t stage);
  static std::int32_t LargerBulk(std::int32_t stage);

  // Lock images, each over its bulk's button.
  pf::Object* Powerx10LockImage = nullptr;
  pf::Object* Powerx100LockImage = nullptr;
  pf::Object* HPx10LockImage = nullptr;
  pf::Object* HPx100LockImage = nullptr;
  pf::Object* Restorex10LockImage = nullptr;
  pf::Object* Restorex100LockImage = nullptr;
  pf::Object* CriticalPowerx10LockImage = nullptr;
  pf::Object* CriticalPowerx100LockImage = nullptr;
  pf::Object* CriticalPercentagex10LockImage = nullptr;
  pf::Object* CriticalPercentagex100LockImage = nullptr;

  // The refresh's sums: the price of a bulk's last level, the whole sum, the last level's step.
  double Powerx10Cost = 0, Powerx100Cost = 0, Powerx10CostSum = 0, Powerx100CostSum = 0;
  double HPx10Cost = 0, HPx100Cost = 0, HPx10CostSum = 0, HPx100CostSum = 0;
  double Restorex10Cost = 0, Restorex100Cost = 0, Restorex10CostSum = 0, Restorex100CostSum = 0;
  double CriticalPowerx10Cost = 0, CriticalPowerx100Cost = 0;
  double CriticalPowerx10CostSum = 0, CriticalPowerx100CostSum = 0;
  double CriticalPercentagex10Cost = 0, CriticalPercentagex100Cost = 0;
  double CriticalPercentagex10CostSum = 0, CriticalPercentagex100CostSum = 0;
  double Powerx10CostPow = 0, Powerx100CostPow = 0, HPx10CostPow = 0, HPx100CostPow = 0;
  double Restorex10CostPow = 0, Restorex100CostPow = 0;
  double CriticalPowerx10CostPow = 0, CriticalPowerx100CostPow = 0;
  double CriticalPercentagex10CostPow = 0, CriticalPercentagex100CostPow = 0;

  // Bulk-size labels: "01" the smaller bulk, "02" the larger.
  pf::Text* PowerBtn01Text = nullptr;
  pf::Text* PowerBtn02Text = nullptr;
  pf::Text* HPBtn01Text = nullptr;
  pf::Text* HPBtn02Text = nullptr;
  pf::Text* RestoreBtn01Text = nullptr;
  pf::Text* RestoreBtn02Text = nullptr;
  pf::Text* CriticalPowerBtn01Text = nullptr;
  pf::Text* CriticalPowerBtn02Text = nullptr;

  // The price, step and sum of the last press's run, walked step by step.
  double cost = 0, costPow = 0, costSum = 0;

  // Registers "x10x100Upgrade.<Operation>" for the operations below.
  void Awake() override;
  // While the hand-upgrade panel is open: LockImageOnOff, the ten sums, Btnx100x1000TextChange.
  void Update() override;

  // One bulk purchase each.
  void Powerx1000Btn();
  void Powerx100Btn();
  void HPx1000Btn();
  void HPx100Btn();
  void Restorex1000Btn();
  void Restorex100Btn();
  void CriticalPowerx1000Btn();
  void CriticalPowerx100Btn();
  void CriticalPercentagex10Btn();
  void CriticalPercentagex100Btn();

  // One bulk's sum from the keys as they stand, into its three fields.
  void Powerx1000CostSumForLockImage();
  void Powerx100CostSumForLockImage();
  void HPx1000CostSumForLockImage();
  void HPx100CostSumForLockImage();
  void Restorex1000CostSumForLockImage();
  void Restorex100CostSumForLockImage();
  void CriticalPowerx1000CostSumForLockImage();
  void CriticalPowerx100CostSumForLockImage();
  void CriticalPercentagex10CostSumForLockImage();
  void CriticalPercentagex100CostSumForLockImage();

  // Each lock image shown while the gold does not pay its kept sum; the critical chance ones
  // also from the cap on.
  void LockImageOnOff();
  // The eight labels: "x" and the bulk size, "{0:#,###0}" ("x100" .. "x1,000,000").
  void Btnx100x1000TextChange();

 private:
  struct Bulk;
  static const std::array<Bulk, 10> kBulks;  // in the order of the refresh's sums

  // A bulk's kept sum: the keys and size it was computed from, the closed form with its
  // rounding bound, and the step-by-step sum once a comparison has needed it.
  struct KeptSum {
    double price = 0, step = 0, increment = 0;
    std::int32_t levels = 0;
    bool computed = false;  // false: nothing computed yet, the sum is 0
    CostRunEstimate estimate{};
    bool walked = true;
    CostRun walk{};
    bool Same(double p, double s, std::int32_t n) const;
    bool Pays(double gold);  // walks the series when the gold lies within the bound
  };
  std::array<KeptSum, 10> kept_{};

  void Purchase(const Bulk& bulk);
  void SumForLockImage(std::size_t bulk);
};

}  // namespace tb
