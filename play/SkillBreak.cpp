#include "play/SkillBreak.h"

#include <utility>

#include "growth/BuffBtnManager.h"
#include "modes/ChallangeMananger.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "play/ClickScreen.h"
#include "state/AudioManager.h"
#include "state/DataCtrl.h"
#include "state/IntMath.h"

namespace tb {

namespace {

DataCtrl& D() { return *DataCtrl::dataCtrl; }

AudioManager* Audio() { return AudioManager::audioManager; }

constexpr float kGaugeMin = 1, kGaugeMax = 10;
constexpr float kGreenZone = 9;  // a release at this value or more is a hit
const pf::Color kYellow{1, 0.92f, 0.016f, 1};
const pf::Color kGreen{0, 1, 0, 1};

// Auto breaking: paused while a hold charges, started again with a fresh cycle afterwards.
void PauseAutoBreaking() {
  BuffBtnManager* buffs = BuffBtnManager::buffBtnManager;
  if (!buffs) return;
  buffs->buffAutoNum = 0;
  buffs->StopRoutine("AutoClick");
}

void RestartAutoBreaking() {
  BuffBtnManager* buffs = BuffBtnManager::buffBtnManager;
  if (!buffs) return;
  buffs->buffAutoNum = 1;
  buffs->StopRoutine("AutoClick");
  buffs->StartRoutine("AutoClick", buffs->AutoClick());
}

// The combo after a hit: +1 below 10, +10 below 100, +100 below 1000, then it stays.
std::int32_t ComboAfterHit(std::int32_t combo) {
  if (combo < 10) return combo + 1;
  if (combo < 100) return combo + 10;
  if (combo < 1000) return combo + 100;
  return combo;
}

}  // namespace

float SkillChargeFactor(int skillSpeed, int isChallange) {
  // By speed 1 .. 3; a challenge's factor is 0.01 higher.
  static constexpr float kOutside[] = {1.05f, 1.09f, 1.13f};
  static constexpr float kInChallenge[] = {1.06f, 1.10f, 1.14f};
  if (skillSpeed < 1 || skillSpeed > 3) return 0;
  if (isChallange == 0) return kOutside[skillSpeed - 1];
  if (isChallange == 1) return kInChallenge[skillSpeed - 1];
  return 0;
}

void SkillBreak::Awake() {
  const std::pair<const char*, void (SkillBreak::*)()> ops[] = {
      {"PointerDown", &SkillBreak::PointerDown},
      {"PointerUp", &SkillBreak::PointerUp},
      {"SkillSpeedChange", &SkillBreak::SkillSpeedChange},
      {"SkillBreaking", &SkillBreak::SkillBreaking},
      {"SkillPowerReset", &SkillBreak::SkillPowerReset},
      {"SkillDamageTextScale", &SkillBreak::SkillDamageTextScale},
      {"SkillDamageTextOff", &SkillBreak::SkillDamageTextOff},
  };
  for (auto& [name, fn] : ops)
    Expose(std::string("SkillBreak.") + name, [this, fn] { (this->*fn)(); });
}

void SkillBreak::Start() {
  isSkillTime = false;
  SkillSiderBar->SetActive(false);
  chargeSpeed = 1;
  D().comboCount.Set(0);
  SkillDamageTextObj->SetActive(false);
}

// ---- the press and the hold ----------------------------------------------------------------

void SkillBreak::PointerDown() {
  DataCtrl& d = D();
  if (d.isSkillPurchased.Get() != 1 || !(HandHpSlider->value() > 0)) return;
  int autoKind = d.buffAutoKind.Get();
  if (autoKind == 4) isAuto = true;
  if (autoKind == 0) isAuto = false;
  currentSkillPower = 1;
  chargingPow = 1;
  if (float factor = SkillChargeFactor(d.SkillSpeed.Get(), d.isChallange.Get()); factor != 0)
    pow = factor;
  chargingup = true;
  SkillSlider->SetMin(kGaugeMin);
  SkillSlider->SetMax(kGaugeMax);
  currentSkillPower = 1;
  Invoke("SkillBreaking", 0.3, [this] { SkillBreaking(); });
}

void SkillBreak::SkillBreaking() {
  PauseAutoBreaking();
  SkillSiderBar->SetActive(true);
  isSkillTime = true;
  DataCtrl& d = D();
  if (ClickScreen* cs = ClickScreen::clickScreen)
    cs->PlayerAni->SetTrigger(d.isPlanet.Get() == 1 && d.goldBarMode.Get() == 0
                                  ? "SkillMoonIdle_t"
                                  : "SkillIdle_t");
}

// ---- every frame ---------------------------------------------------------------------------

void SkillBreak::Update() {
  GaugeMotion();
  float g = SkillSlider->value();
  pf::Color fill = g < kGreenZone ? kYellow : kGreen;
  SillSliderFillImage->SetColor(fill);
  SkillSlider->fillColor = fill;  // the slider draws its fill in the fill image's colour
  skillPowerPow = g < 6 ? 1 : (g < kGreenZone ? 2 : 5);
  SkillTextUpdate();
}

// A rise shows `currentSkillPower` one frame after working it out; the gauge holds every value
// in 1 .. 10. At the top it falls back to 1 at once, and the next rise starts from
// (combo + 1) x 1.1 in the following frame.
void SkillBreak::GaugeMotion() {
  if (!isSkillTime) return;
  float dt = engine().deltaTime();
  float g = SkillSlider->value();
  if (chargingup && g < kGaugeMax) {
    SkillSlider->SetValue(currentSkillPower);
    currentSkillPower = chargingPow + chargeSpeed * dt;
    chargingPow *= pow;
  } else if (chargingup) {
    currentSkillPower = kGaugeMax;
    SkillSlider->SetValue(kGaugeMax);
    chargingup = false;
    currentSkillPower = 1;
    SkillSlider->SetValue(1);
  } else if (g > 1) {
    currentSkillPower = -chargingPow - chargeSpeed * dt;
    SkillSlider->SetValue(currentSkillPower);
  } else {
    chargingPow = static_cast<float>(AddWrap(D().comboCount.Get(), 1)) * 1.1f;
    currentSkillPower = chargingPow + chargeSpeed * dt;
    SkillSlider->SetValue(currentSkillPower);
    chargingup = true;
  }
}

// Korean "파워 N배", English "Power xN": yellow without a combo, green with one.
void SkillBreak::SkillTextUpdate() {
  DataCtrl& d = D();
  std::int32_t combo = d.comboCount.Get();
  if (combo < 0) return;
  int language = d.LanguageSetting.Get();
  const char* colour = combo == 0 ? "<color=yellow>" : "<color=#00FF00FF>";
  if (language == 1)
    SkillDamageText->SetText(std::string(colour) + "파워 " + skillDamageUI + "배</color>");
  else if (language == 2)
    SkillDamageText->SetText(std::string(colour) + "Power x" + skillDamageUI + "</color>");
}

// ---- the release ---------------------------------------------------------------------------

void SkillBreak::PointerUp() {
  DataCtrl& d = D();
  CancelInvoke("SkillBreaking");
  SkillSiderBar->SetActive(false);
  if (isSkillTime) ShowSkillText();
  bool miss = SkillSlider->value() < kGreenZone;
  if (miss) {
    d.comboCount.Set(0);
  } else {
    d.comboCount.Set(ComboAfterHit(d.comboCount.Get()));
    d.comboCountSum.Set(AddWrap(d.comboCountSum.Get(), 1));
    if (ClickScreen* cs = ClickScreen::clickScreen) cs->ShakeAll(d.shakingClick.Get());
  }
  d.skillPower.Set(1);
  if (isSkillTime) SkillPowerSetting(miss);
  isSkillTime = false;
  SkillSlider->SetValue(1);  // a following short tap is judged at 1
  CancelInvoke("SkillPowerReset");
  Invoke("SkillPowerReset", 0.1, [this] { SkillPowerReset(); });
  if (isAuto) RestartAutoBreaking();
}

// Shown at 1.5 times its size, back to its size after 0.05 s, hidden after 1 s.
void SkillBreak::ShowSkillText() {
  SkillDamageTextObj->SetActive(false);
  CancelInvoke("SkillDamageTextOff");
  CancelInvoke("SkillDamageTextScale");
  SkillDamageTextObj->SetActive(true);
  SkillDamageTextObj->SetLocalScale({1.5f, 1.5f, 1});
  Invoke("SkillDamageTextScale", 0.05, [this] { SkillDamageTextScale(); });
  Invoke("SkillDamageTextOff", 1, [this] { SkillDamageTextOff(); });
}

// The power of a release after a full hold: power step x skill level x the combo (at most
// 10; none counts as 1), in 32-bit whole numbers. A negative combo leaves the power at 1.
void SkillBreak::SkillPowerSetting(bool miss) {
  DataCtrl& d = D();
  std::int32_t combo = d.comboCount.Get();
  if (combo >= 0) {
    std::int32_t power = MulWrap(skillPowerPow, d.skillLv.Get());
    if (combo >= 1) power = MulWrap(power, combo < 10 ? combo : 10);
    d.skillPower.Set(power);
    skillDamageUI = std::to_string(power);
  }
  if (miss) HandHpSlider->SetValue(HandHpSlider->value() - d.maxHandHp.Get() / 3);
}

void SkillBreak::SkillPowerReset() {
  if (!isSkillTime) D().skillPower.Set(1);
}

void SkillBreak::SkillDamageTextScale() { SkillDamageTextObj->SetLocalScale({1, 1, 1}); }

void SkillBreak::SkillDamageTextOff() { SkillDamageTextObj->SetActive(false); }

// ---- the speed button ----------------------------------------------------------------------

void SkillBreak::SkillSpeedChange() {
  DataCtrl& d = D();
  int challenge = d.isChallange.Get();
  if (challenge == 0) {
    int speed = d.SkillSpeed.Get();
    if (speed == 2) d.SkillSpeed.Set(3);
    else if (speed == 3) d.SkillSpeed.Set(1);
    else if (speed == 1) d.SkillSpeed.Set(2);
    if (auto* a = Audio()) a->btnClick02EffectPlay();
  } else if (challenge == 1) {
    if (auto* box = ChallangeMananger::challangeManager) box->MessagegSkillSpeed();
    if (auto* a = Audio()) a->btnNoEffectPlay();
  }
}

}  // namespace tb
