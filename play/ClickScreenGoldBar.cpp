// The gold-bar mode's part of the play screen: the gauge charged by the taps and drained in the
// mode, the mode's start from a full gauge, the mode object's switch, the tap's coin and reward
// text in the mode, the bursts at the gold bar's break and the flying coins.
#include <cmath>
#include <limits>

#include "modes/ChallangeMananger.h"
#include "modes/GoldBarManager.h"
#include "platform/Engine.h"
#include "play/ClickScreen.h"
#include "play/GoldSpawnMove.h"
#include "state/AudioManager.h"
#include "state/DataCtrl.h"

namespace tb {

namespace {

DataCtrl& D() { return *DataCtrl::dataCtrl; }

constexpr float kDrainPerFrame = 0.002f;  // a full gauge lasts about 500 frames
constexpr float kStartScale = 1.1f;       // the fill's pulse while the start blocks taps
constexpr double kStartSeconds = 0.2;     // "GoldBarScaleReturn"
constexpr double kBurstSeconds = 0.18;    // "CancleGoldSpawn": bursts until then
constexpr double kDelaySeconds = 1.3;     // "GoldBarDelayReset"

// charge / full charge in single precision; a full charge of 0 gives what that division gives
// in floating point (an infinity, or NaN for 0 / 0), which the gauge clamps.
float GaugeOf(float charge, int fullCharge) {
  if (fullCharge != 0) return charge / static_cast<float>(fullCharge);
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  if (charge == 0 || std::isnan(charge)) return std::numeric_limits<float>::quiet_NaN();
  return charge > 0 ? kInfinity : -kInfinity;
}

}  // namespace

// ---- the gauge -----------------------------------------------------------------------------

// After the tap's hit damage and hand damage, before its break test.
void ClickScreen::GoldBarHpInc() {
  DataCtrl& d = D();
  const int mode = d.goldBarMode.Get();
  if (mode == 0) {
    d.goldBarHp.Set(d.goldBarHp.Get() + 1);
    return;
  }
  if (mode != 1) return;
  if (HpSlider->value() < d.maxHp.Get()) {
    SpawnRewardText();
    GoldSpawn();
    return;
  }
  // The tap that breaks the gold bar ends the mode; the frame step gives the thing back.
  Gold10Spawn();
  Invoke("CancleGoldSpawn", kBurstSeconds, [this] { CancleGoldSpawn(); });
  d.goldBarMode.Set(0);
  d.goldBarHp.Set(0);
  d.goldBarRewardActive.Set(1);
  d.goldbardelay.Set(1);
  Invoke("GoldBarDelayReset", kDelaySeconds, [this] { GoldBarDelayReset(); });
  if (d.isPlanet.Get() == 1 && isFever) {
    PlayerAni->SetTrigger("FeverIdleOff_t");
    PlayerAni->SetTrigger("FeverIdleMoonOn_t");
  }
}

// Frame step 11: the gauge shows the charge outside the mode and drains in it.
void ClickScreen::GoldBarHpDec() {
  DataCtrl& d = D();
  const int mode = d.goldBarMode.Get();
  if (mode == 0) GoldBarSlider->SetValue(GaugeOf(d.goldBarHp.Get(), d.goldBarActivateCount.Get()));
  if (mode == 1) {
    GoldBarSlider->SetValue(GoldBarSlider->value() - kDrainPerFrame);
    d.goldBarHp.Set(GoldBarSlider->value() * static_cast<float>(d.goldBarActivateCount.Get()));
  }
  if (GoldBarSlider->value() <= 0) {
    d.goldBarMode.Set(0);
    d.goldBarHp.Set(0);
  }
  if (GoldBarSlider->value() >= 1) {
    GoldBarReadyText->object().SetActive(true);
    GoldBarReadyText->SetText("Ready!");
  }
}

// Frame step 11, after the gauge: the mode object is shown exactly while the mode runs; its
// component enters and leaves the mode (modes/GoldBarModeDataManager).
void ClickScreen::GoldBarDataSaveLoad() {
  const int mode = D().goldBarMode.Get();
  if (mode == 0) GoldBarModeSaveLoadDateObj->SetActive(false);
  if (mode == 1) GoldBarModeSaveLoadDateObj->SetActive(true);
}

// ---- the mode's start ----------------------------------------------------------------------

// The gold-bar button. The whole start runs in this one call, so no frame step sees the mode
// half started: `goldBarMode` 1 goes with the gold bar alone selected.
void ClickScreen::GoldBarModeOn() {
  DataCtrl& d = D();
  const bool full = GoldBarSlider->value() >= 1;
  const bool startable = d.isChallange.Get() == 0 && d.goldBarMode.Get() == 0 && full &&
                         d.thingCondition.Get() == 1;
  if (!startable) {
    if (challangeManager) {
      if (d.isChallange.Get() == 1 && full) challangeManager->MessageNotMeditation();
      else if (d.goldBarMode.Get() != 1) challangeManager->MessageNotReadyGoldBarMode();
    }
    if (auto* a = AudioManager::audioManager) a->btnNoEffectPlay();
    return;
  }
  GoldBarManager* manager = GoldBarManager::goldBarManager;
  if (!manager) {
    engine().log().Write("gold-bar mode: no GoldBarManager in the scene; not started");
    return;
  }
  GoldBarModeStartBarrierNum = 1;
  d.goldBarMode.Set(1);
  GoldBarFill->object().SetLocalScale({kStartScale, kStartScale, kStartScale});
  Invoke("GoldBarScaleReturn", kStartSeconds, [this] { GoldBarScaleReturn(); });
  if (auto* a = AudioManager::audioManager) a->btnOKEffectPlay();
  d.comboCount.Set(0);
  if (PlanetThingSelected() && isFever) PlayerAni->SetTrigger("FeverIdleOn_t");
  manager->SaveThingKind();
  manager->SavedThingDatasLight();
  manager->LvAllZeo();
  manager->GoldStageLoad();
}

// "GoldBarScaleReturn", 0.2 s after the start: the fill back, the ready text hidden, taps
// taken again.
void ClickScreen::GoldBarScaleReturn() {
  GoldBarFill->object().SetLocalScale({1, 1, 1});
  GoldBarReadyText->object().SetActive(false);
  GoldBarModeStartBarrierNum = 0;
}

// "GoldBarDelayReset", 1.3 s after the break.
void ClickScreen::GoldBarDelayReset() { D().goldbardelay.Set(0); }

// ---- flying coins --------------------------------------------------------------------------

// A copy of `GoldObject` under `GoldSpawnPos`, at its place; it pays when it is removed.
void ClickScreen::GoldSpawn() {
  if (pf::Object* o = SpawnAt(GoldObject, GoldSpawnPos)) o->Add<GoldSpawnMove>();
}

// Ten coins, then again 0.02 s later, until "Gold10Spawn" is cancelled.
void ClickScreen::Gold10Spawn() {
  for (int i = 0; i < 10; ++i) GoldSpawn();
  Invoke("Gold10Spawn", 0.02, [this] { Gold10Spawn(); });
}

void ClickScreen::CancleGoldSpawn() { CancelInvoke("Gold10Spawn"); }

}  // namespace tb
