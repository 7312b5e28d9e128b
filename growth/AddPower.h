#pragma once
// The damage stats of the hand-upgrade panel, bought with gold one level at a time on the cost
// series (growth/CostSeries.h): power, critical power and critical chance. `AddPower` sits on
// the power button `AddPowerBtn` and is itself that button's hold-to-repeat component (named
// timer "PurchaseAddPower", every frame from 0.2 s after the press); the critical buttons
// repeat through `CriticalPowerBtnClickContinue` and `CriticalPercentageBtnClickContinue`,
// which call this component's purchases.
//
// A refusal for lack of gold (a negative balance never pays) shows the gold message, plays the
// refusal cue, stops every held purchase and toggles the shop at its gem exchange; nothing is
// stored. Critical chance counts tenths of a percent and single purchases stop at the cap.
//
// While the panel is shown its frame step rewrites the power and critical texts and lock images
// from the stored values (UpdateText, UpdateUI, LockImageOnOff, LockImageCriticalOnOff); the
// critical texts are found by their scene tags at every frame. The same step holds the critical
// chance at its cap (UpdateText).
#include <cstdint>

#include "growth/HoldToRepeat.h"
#include "platform/Math.h"
#include "platform/Ui.h"

namespace tb {

inline constexpr std::int32_t kCriticalPercentageCap = 1000;  // 100.0 %

// One critical-chance level, as both critical-chance buttons buy it: with gold for the price
// below the cap it pays and adds a level; short of gold below the cap it refuses (message, cue,
// every held purchase stopped, the shop at its exchange); at the cap exactly it plays the
// refusal cue only; above the cap it does nothing.
void PurchaseCriticalPercentage(pf::Component& caller);

class AddPower : public HoldToRepeat {
 public:
  AddPower();

  // The registered instance, set at wake-up and cleared when it is destroyed.
  static AddPower* addPower;

  // Scene references, set by the scene builder.
  pf::Object* PowerText = nullptr;  // the power counter that the label pop enlarges
  pf::Vec3 originalSize{1, 1, 1};   // its scale when the scene started
  // The panel's power and critical texts and lock images. The frame step finds the six critical
  // texts by their tags, which are their names ("CriticalPowerLvText" ...).
  pf::Text* PowerLvText = nullptr;
  pf::Text* PowerInfoText = nullptr;
  pf::Object* LockImage01 = nullptr;
  pf::Text* CriticalPowerUpgradeText = nullptr;
  pf::Text* CriticalPercentageUpgradeText = nullptr;
  pf::Text* CriticalPowerLvText = nullptr;
  pf::Text* CriticalPowerInfoText = nullptr;
  pf::Text* CriticalPercentageLvText = nullptr;
  pf::Text* CriticalPercentageInfoText = nullptr;
  pf::Object* LockImage04 = nullptr;
  pf::Object* LockImage05 = nullptr;
  pf::Object* CriticalPerTempBtn = nullptr;  // the 100 % critical-chance button

  // Registers `addPower` and "AddPower.<Operation>" for the operations below and the hold's.
  void Awake() override;
  void Start() override;  // remembers the scale of `PowerText`
  void OnDestroy() override;
  // While shown: UpdateText, UpdateUI, LockImageOnOff, LockImageCriticalOnOff.
  void Update() override;

  // One power level: pays `addPowerCost`, `power` + 1, the series on, `addPowerLvLong` + 1, the
  // label pop, the confirm cue. Refused: this button's "PurchaseAddPower" is cancelled too.
  void PurchaseAddPower();
  // One critical power level: `criticalPower` + 0.1 in single precision, no label pop; its
  // refusal is the power purchase's, "PurchaseAddPower" cancelled included.
  void PurchaseCriticalPowerUpgrade();
  void PurchaseCriticalPercentageUpgrade();  // PurchaseCriticalPercentage
  // The power counter grows by 0.3 on each axis; the named timer "ResetSize" puts it back to
  // `originalSize` 0.1 s later (each level schedules its own reset).
  void PowerTextSizeUp();
  void ResetSize();

  // Language 1 or 2 only: the power level and description, the critical power level and
  // description, the critical chance level; then the critical chance description, and at the
  // cap the chance held there. The chance is stored with the worn teacher's `teacherBuff` in
  // it: the cap holds the player's own chance, so above it the stored value becomes
  // 1000 + `teacherBuff` (1000 without a teacher) and the teacher's bonus comes out whole.
  void UpdateText();
  // The three price labels ("{0:#,###0}", whatever the language); at the cap the critical
  // chance's reads the language's maximum text (another language leaves it).
  void UpdateUI();
  // `LockImage01` over the power button unless the gold pays its price; then the critical locks.
  void LockImageOnOff();
  // `LockImage04` unless the gold pays the critical power price; `LockImage05` unless it pays
  // the critical chance price below the cap.
  void LockImageCriticalOnOff();
  // `CriticalTempBtnNum` 0: it becomes 1 and the 100 % button shows; 1: it becomes 0 and the
  // button hides; any other stored value changes nothing.
  void TempBtnOnOff();

 protected:
  void RepeatPurchase() override { PurchaseAddPower(); }

 private:
  void RefuseForGold();
  pf::Text* TaggedText(const char* tag) const;  // the text of the object with that tag
};

}  // namespace tb
