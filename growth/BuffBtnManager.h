#pragma once
// The buffs and their panel. The power buff multiplies a tap's damage and gold by 2 or 5 for
// 30 seconds and is paid in gems; endless auto breaking taps the play screen four times a
// second until it is switched off; box picking makes random boxes collect themselves. The two
// routines "BuffPowerTimeMinus" (countdown) and "AutoClick" (taps) are started and stopped by
// name, also by the challenge, the skill break and the full reset, which find this component
// by the scene tag "buffBtnManager" or through `buffBtnManager`.
//
// The buff panel is a foldable column of buttons on the play screen: x2, x5, the endless auto
// toggle and the box-picking toggle, under the fold button. Its layout, labels and colours are
// rewritten from the stored values in every frame step; Korean while `LanguageSetting` is 1,
// English while it is 2, any other value leaves the labels as they are.
#include <array>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/Ui.h"

namespace tb {

class BuffBtnManager : public pf::Component {
 public:
  // The registered instance: set at wake-up, cleared when this one is destroyed.
  static BuffBtnManager* buffBtnManager;

  static constexpr const char* kPowerRoutine = "BuffPowerTimeMinus";
  static constexpr const char* kAutoRoutine = "AutoClick";

  bool isBuffPower = false;  // a power buff runs: `BuffPower` > 1 at each frame step
  bool isBuffAuto = false;   // auto breaking runs: `buffAutoKind` > 0 at each frame step
  // 1 once "AutoClick" has finished a pass (after its fourth tap); the skill break writes 0
  // when it pauses auto breaking and 1 when it resumes it.
  int buffAutoNum = 0;

  // The panel (scene references; a null one is skipped).
  pf::Object* BuffPower10Btn = nullptr;  // x2
  pf::Object* BuffPower100Btn = nullptr;  // x5
  pf::Object* BuffAutoInfinityBtn = nullptr;
  pf::Object* BuffAutoBoxPickingBtn = nullptr;
  pf::Object* FoldBtn = nullptr;
  pf::Text* BuffPower10Text = nullptr;
  pf::Text* BuffPower100Text = nullptr;
  pf::Text* BuffAutoInfinityText = nullptr;
  pf::Text* BuffAutoBoxPickingText = nullptr;
  pf::Text* FoldText = nullptr;
  pf::Text* FoldArrow = nullptr;     // the arrow on the fold button, mirrored with it
  pf::Image* GemImage01 = nullptr;   // beside the x2 price
  pf::Image* GemImage02 = nullptr;   // beside the x5 price
  std::array<pf::Object*, 3> BuffAutoTimeBtns{};  // the timed auto buttons, always hidden

  // The panel's colours, red, green, blue, alpha.
  static constexpr pf::Color kGreen{241 / 255.0f, 1, 111 / 255.0f, 1};
  static constexpr pf::Color kGrey{170 / 255.0f, 170 / 255.0f, 170 / 255.0f, 1};
  static constexpr pf::Color kWhite{1, 1, 1, 1};
  static constexpr pf::Color kBlack{0, 0, 0, 1};

  void Awake() override;  // registers the instance and every operation "BuffBtnManager.X"
  void Start() override;  // IsBuffPowerCheck, then IsBuffAutoCheck
  void Update() override;  // the frame step, nine steps (see the source)
  void OnDestroy() override;

  // The power buff: x2 for 2 gems, x5 for 5 gems, 30 seconds. Refused with the refusal cue
  // alone while one runs; short of gems, the gem message, the refusal cue and the shop at its
  // gem section.
  void BuffPower10();
  void BuffPower100();
  // The endless auto toggle: switches auto breaking off while it runs, else on; plays the
  // click cue either way.
  void BuffAutoInfinity();
  // The automatic box-picking toggle: `buffAutoBoxPicking` 0 becomes 1 and 1 becomes 0 (other
  // values stay); plays the click cue. Boxes read it once, at launch.
  void BuffAutoBoxPicking();

  // Resume a stored buff (its routine restarted: the first second is taken at once) or clear
  // it; at scene start and after a cloud load.
  void IsBuffPowerCheck();
  void IsBuffAutoCheck();
  void ResetBuffPower();  // factor 1, time 0, countdown stopped
  void ResetBuffAuto();   // kind 0, time 0, taps stopped; `buffAutoNum` stays
  // Ends auto breaking whose time is 0 or less, then a power buff whose time is 0 or less.
  void AutoBuffTimeInfinieFix();
  void BoolCheck();  // the two flags from the stored factor and kind

  // The panel.
  void FoldBuffBtns();  // `foldNum` 0 becomes 1 and 1 becomes 0 (others stay); the click cue
  // The unfolded toggle layout at once: unfolded, auto breaking ended, the two toggles shown.
  // Nothing in the game calls it.
  void ShowToggleLayout();
  void BuffBtnCondition();     // the layout by `foldNum`
  void UpdateBuffPowerText();  // the power labels, or the running buff's seconds
  void UpdatBuffAutoText();    // the endless toggle's label
  void buffPowerBtnColor();    // the power buttons and their gem icons by `BuffPower`
  void buffAutoBtnColor();     // the two toggles by `buffAutoKind` and `buffAutoBoxPicking`
  void FoldBtnColor();         // green while anything runs, else black
  void AutoBoxPickingUI();     // the box-picking toggle's label

  // One pass each; a pass restarts its routine by name and ends; a pass that begins while its
  // buff is off ends the routine.
  pf::Routine BuffPowerTimeMinus();  // `buffPowerTime` - 1, then 1 s
  pf::Routine AutoClick();           // four taps of the play screen, 0.25 s apart

 private:
  void BuyPowerBuff(int price, int factor);
  void RestartPowerRoutine();
  void RestartAutoRoutine();
};

}  // namespace tb
