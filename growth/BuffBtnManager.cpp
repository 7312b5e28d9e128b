/*
 * Runs two buffs, a timed power boost and endless automatic tapping, each on a named routine that
 * restarts itself pass by pass. The stored values in DataCtrl are the authority: buying or
 * toggling writes them and starts a routine, and the frame step derives the two flags from them
 * again and ends a buff whose time has run out. Values have to be stored and the flag raised
 * before a routine starts, because a pass that finds its flag down ends at once.
 */
#include "growth/BuffBtnManager.h"

#include <cstdint>
#include <string>
#include <utility>

#include "growth/UpgradeCalls.h"
#include "platform/Scene.h"
#include "play/ClickScreen.h"
#include "state/DataCtrl.h"
#include "state/IntMath.h"

namespace tb {

BuffBtnManager* BuffBtnManager::buffBtnManager = nullptr;

namespace {

constexpr int kPowerBuffSeconds = 31;  // stored at purchase; the first is counted at once
// Any kind above 0 counts as running; the panel colours its toggle green for this one.
constexpr int kAutoKindEndless = 4;
// It has to be above 0, or the frame step would end auto breaking at once.
constexpr int kAutoTimeEndless = 999;  // never counted down
constexpr double kTapSeconds = 0.25;
// Four taps at 0.25 s make a pass last one second.
constexpr int kTapsPerPass = 4;

// The DataCtrl instance has to exist before any operation here runs.
DataCtrl& D() { return *DataCtrl::dataCtrl; }

}  // namespace

void BuffBtnManager::Awake() {
  buffBtnManager = this;
  const std::pair<const char*, void (BuffBtnManager::*)()> ops[] = {
      {"BuffPower10", &BuffBtnManager::BuffPower10},
      {"BuffPower100", &BuffBtnManager::BuffPower100},
      {"BuffAutoInfinity", &BuffBtnManager::BuffAutoInfinity},
      {"BuffAutoBoxPicking", &BuffBtnManager::BuffAutoBoxPicking},
      {"IsBuffPowerCheck", &BuffBtnManager::IsBuffPowerCheck},
      {"IsBuffAutoCheck", &BuffBtnManager::IsBuffAutoCheck},
      {"ResetBuffPower", &BuffBtnManager::ResetBuffPower},
      {"ResetBuffAuto", &BuffBtnManager::ResetBuffAuto},
      {"AutoBuffTimeInfinieFix", &BuffBtnManager::AutoBuffTimeInfinieFix},
      {"BoolCheck", &BuffBtnManager::BoolCheck},
      {"FoldBuffBtns", &BuffBtnManager::FoldBuffBtns},
      {"ShowToggleLayout", &BuffBtnManager::ShowToggleLayout},
      {"BuffBtnCondition", &BuffBtnManager::BuffBtnCondition},
      {"UpdateBuffPowerText", &BuffBtnManager::UpdateBuffPowerText},
      {"UpdatBuffAutoText", &BuffBtnManager::UpdatBuffAutoText},
      {"buffPowerBtnColor", &BuffBtnManager::buffPowerBtnColor},
      {"buffAutoBtnColor", &BuffBtnManager::buffAutoBtnColor},
      {"FoldBtnColor", &BuffBtnManager::FoldBtnColor},
      {"AutoBoxPickingUI", &BuffBtnManager::AutoBoxPickingUI},
  };
  // The member pointer is copied into the callback, since the table is gone when Awake returns.
  for (const auto& [name, op] : ops)
    Expose(std::string("BuffBtnManager.") + name, [this, op = op] { (this->*op)(); });
}

void BuffBtnManager::OnDestroy() {
  // A newer instance may have registered itself already; its pointer must stay.
  if (buffBtnManager == this) buffBtnManager = nullptr;
}

void BuffBtnManager::Start() {
  IsBuffPowerCheck();
  IsBuffAutoCheck();
}

// The panel's steps and the buffs' checks, in this order: a buff that ends in this frame still
// shows its last seconds, and the next frame shows the prices.
void BuffBtnManager::Update() {
  BuffBtnCondition();
  UpdateBuffPowerText();
  UpdatBuffAutoText();
  buffPowerBtnColor();
  buffAutoBtnColor();
  // Has to come before FoldBtnColor, which reads the flags set here.
  BoolCheck();
  FoldBtnColor();
  AutoBuffTimeInfinieFix();
  AutoBoxPickingUI();
}

// ---- the power buff ------------------------------------------------------------------------

void BuffBtnManager::BuffPower10() { BuyPowerBuff(2, 2); }
// The 100 in the name is not the factor: this buff multiplies by 5, and BuffPower10 by 2.
void BuffBtnManager::BuffPower100() { BuyPowerBuff(5, 5); }

void BuffBtnManager::BuyPowerBuff(int price, int factor) {
  // Tested before the gems, so a press during a running buff neither costs anything nor opens the
  // shop.
  if (isBuffPower) {
    PlayNoCue();
    return;
  }
  DataCtrl& d = D();
  const std::int32_t gems = d.gem.Get();
  if (gems < price) {  // a negative balance pays nothing either
    MessageGemLack(*this);
    PlayNoCue();
    GemShopForGemBtn();  // the shop at its gem section
    return;
  }
  d.gem.Set(gems - price);
  d.BuffPower.Set(factor);
  d.buffPowerTime.Set(kPowerBuffSeconds);
  // Raised before the routine starts, which would otherwise end without counting.
  isBuffPower = true;
  RestartPowerRoutine();
  PlayCue(&AudioManager::btnClick02EffectPlay);
}

void BuffBtnManager::RestartPowerRoutine() {
  // Stopping first keeps a single countdown alive; two would take two seconds off per second.
  StopRoutine(kPowerRoutine);
  StartRoutine(kPowerRoutine, BuffPowerTimeMinus());
}

// Called in each frame without a running buff, because the time is then 0, so it has to stay
// repeatable without further effect.
void BuffBtnManager::ResetBuffPower() {
  DataCtrl& d = D();
  d.BuffPower.Set(1);
  isBuffPower = false;
  StopRoutine(kPowerRoutine);
  d.buffPowerTime.Set(0);
}

// A stored factor other than 1 resumes with the time left: 12 stored seconds continue at 11. If
// that factor is below 1, BoolCheck lowers the flag again in the next frame step.
void BuffBtnManager::IsBuffPowerCheck() {
  if (D().BuffPower.Get() == 1) {
    ResetBuffPower();
    return;
  }
  isBuffPower = true;
  RestartPowerRoutine();
}

// Saturating: a stored time at the lowest int stays 0 or less, so the frame step ends it.
pf::Routine BuffBtnManager::BuffPowerTimeMinus() {
  if (!isBuffPower) co_return;
  // A purchase stores 31, the first pass makes it 30 at once, and 30 seconds later it reaches 0,
  // where the frame step ends the buff.
  auto& time = D().buffPowerTime;
  time.Set(SaturateToInt32(std::int64_t{time.Get()} - 1));
  co_await pf::WaitSeconds{1};
  StartRoutine(kPowerRoutine, BuffPowerTimeMinus());
}

// ---- auto breaking -------------------------------------------------------------------------

// Decided on whether auto breaking runs, so a press after an outside stop starts it and a
// press during the first pass or a skill-break pause stops it.
void BuffBtnManager::BuffAutoInfinity() {
  if (isBuffAuto) {
    ResetBuffAuto();
    // Cleared here because ResetBuffAuto leaves it alone.
    buffAutoNum = 0;
  } else {
    DataCtrl& d = D();
    isBuffAuto = true;
    d.buffAutoKind.Set(kAutoKindEndless);
    d.buffAutoTime.Set(kAutoTimeEndless);
    RestartAutoRoutine();
  }
  PlayCue(&AudioManager::btnClick02EffectPlay);
}

void BuffBtnManager::BuffAutoBoxPicking() {
  auto& picking = D().buffAutoBoxPicking;
  if (int now = picking.Get(); now == 0 || now == 1) picking.Set(1 - now);
  PlayCue(&AudioManager::btnClick02EffectPlay);
}

void BuffBtnManager::RestartAutoRoutine() {
  StopRoutine(kAutoRoutine);
  StartRoutine(kAutoRoutine, AutoClick());
}

void BuffBtnManager::ResetBuffAuto() {
  DataCtrl& d = D();
  isBuffAuto = false;
  StopRoutine(kAutoRoutine);
  d.buffAutoTime.Set(0);
  d.buffAutoKind.Set(0);
}

void BuffBtnManager::IsBuffAutoCheck() {
  if (D().buffAutoKind.Get() == 0) {
    ResetBuffAuto();
    return;
  }
  isBuffAuto = true;
  RestartAutoRoutine();
}

pf::Routine BuffBtnManager::AutoClick() {
  if (!isBuffAuto) co_return;
  for (int tap = 1; tap <= kTapsPerPass; ++tap) {
    // Looked up for each tap, so without a play screen the tap is dropped while the pass keeps its
    // rhythm.
    if (pf::Object* o = scene().FindWithTag("clickScreen"))
      if (auto* screen = o->Get<ClickScreen>()) screen->ScreenClick();
    // Set right after the fourth tap and before its wait, about 0.75 s into the pass.
    if (tap == kTapsPerPass) buffAutoNum = 1;
    co_await pf::WaitSeconds{kTapSeconds};
  }
  StartRoutine(kAutoRoutine, AutoClick());
}

// ---- the frame step's checks ---------------------------------------------------------------

void BuffBtnManager::BoolCheck() {
  // Overwrites both flags, so a change made directly to the stored values, such as by a load,
  // takes effect in the next frame step.
  DataCtrl& d = D();
  isBuffPower = d.BuffPower.Get() > 1;
  isBuffAuto = d.buffAutoKind.Get() > 0;
}

void BuffBtnManager::AutoBuffTimeInfinieFix() {
  DataCtrl& d = D();
  if (d.buffAutoTime.Get() <= 0) ResetBuffAuto();
  if (d.buffPowerTime.Get() <= 0) ResetBuffPower();
}

}  // namespace tb
