#pragma once
// The skill break: a hold-and-release move on the play screen's tap area, once it is bought.
// Holding the tap area 0.3 s pauses auto breaking, shows the skill gauge and puts the player's
// figure into its skill stance; the gauge then rises faster and faster from 1 to 10, falls
// back to 1 and rises again. Releasing at 9 or more (the green zone) raises the combo and
// shakes the screen; below 9 it ends the combo and, after a full hold, costs the hand a third
// of its maximum HP. Every release sets the skill power `skillPower`, which multiplies the hit
// damage of the taps taken in the next 0.1 s. Auto breaking that was on when the hold began is
// started again at the release.
//
// The tap area's pointer-down and pointer-up events call "SkillBreak.PointerDown" and
// "SkillBreak.PointerUp"; in one tap the release comes before the tap itself, so that tap
// already takes the new skill power. Scene references are set by the scene builder.
#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Ui.h"

namespace tb {

class SkillBreak : public pf::Component {
 public:
  // Scene references.
  pf::Object* SkillSiderBar = nullptr;       // the gauge's bar, shown while a hold charges
  pf::Slider* SkillSlider = nullptr;         // the skill gauge, 1 .. 10
  pf::Slider* HandHpSlider = nullptr;        // the hand-HP gauge
  pf::Image* SillSliderFillImage = nullptr;  // the gauge's fill: yellow below 9, green from 9
  pf::Object* SkillDamageTextObj = nullptr;  // shown for 1 s after a release that charged
  pf::Text* SkillDamageText = nullptr;

  float chargeSpeed = 1;        // constant term of the gauge's rise, per second
  float currentSkillPower = 0;  // the gauge's value at the next frame while rising
  float chargingPow = 0;        // the growing term of the rise
  float pow = 1.1f;             // growth of `chargingPow` per frame, set at every press
  std::int32_t skillPowerPow = 0;  // 1 below 6, 2 below 9, 5 from 9 on
  bool isSkillTime = false;     // a hold has lasted 0.3 s and charges
  bool chargingup = false;      // the gauge is rising
  std::string skillDamageUI;    // the last skill power, in plain digits
  // Endless auto breaking was on at the last press of the bought skill with the hand above 0
  // HP; a press refused at its first step leaves it as it was.
  bool isAuto = false;

  void Awake() override;   // registers the operations below
  void Start() override;   // the scene start: gauge and text hidden, combo 0
  void Update() override;  // gauge motion, colour, power step and the skill text

  void PointerDown();  // the press
  void PointerUp();    // the release; runs whether or not the skill is bought or charged
  // The speed button: slow, normal, fast in turn; refused during a challenge.
  void SkillSpeedChange();

  // Named timers.
  void SkillBreaking();         // "SkillBreaking": the hold has lasted 0.3 s
  void SkillPowerReset();       // "SkillPowerReset": the skill power back to 1
  void SkillDamageTextScale();  // "SkillDamageTextScale": the skill text back to scale 1
  void SkillDamageTextOff();    // "SkillDamageTextOff": hides the skill text

 private:
  void GaugeMotion();
  void SkillTextUpdate();
  void SkillPowerSetting(bool miss);
  void ShowSkillText();
};

// The gauge's growth factor per frame by `SkillSpeed` (1 slow, 2 normal, 3 fast) and
// `isChallange` (0 or 1); 0 for any other pair, which leaves the factor as it was.
float SkillChargeFactor(int skillSpeed, int isChallange);

}  // namespace tb
