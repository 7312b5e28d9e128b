// The player's hand on the play screen: the hurt state worked out after each tap outside fever,
// the knock-out and its recovery, the regeneration and the hand-HP text.
#include "play/ClickScreen.h"

#include <string>

#include "play/PlayerPoses.h"
#include "play/UnitGroupText.h"
#include "state/DataCtrl.h"

namespace tb {

namespace {

constexpr double kKnockOutSeconds = 3;

// HP regained per second: the restore rate and the background's bonus share of it.
float RestorePerSecond(DataCtrl& d) {
  float restore = d.handHpRestore.Get();
  return restore + restore * d.RestoreHpBgBuff.Get();
}

}  // namespace

// After the tap's hand damage: 0 above 40 % of the maximum, 1 down to 20 %, 2 above 0, else the
// knock-out (3), whose trigger replaces the tap's hit or break trigger; the hand then recovers
// 3 s after the latest knock-out.
void ClickScreen::HurtStateUpdate() {
  DataCtrl& d = *DataCtrl::dataCtrl;
  float h = HandHpSlider->value();
  float m = d.maxHandHp.Get();
  if (h > 0.4f * m) {
    isHurt = 0;
  } else if (h >= 0.2f * m) {
    isHurt = 1;
  } else if (h > 0) {
    isHurt = 2;
  } else {
    isHurt = 3;
    bool full = HpSlider->value() >= d.maxHp.Get();
    bool planet = PlanetThingSelected();
    if (full) PlayerAni->SetTrigger(planet ? "DestroyMoon_t" : "HurtDestroy_t");
    else PlayerAni->SetTrigger(planet ? "HurtMoon_t" : "HurtHit_t");
    PlayerAni->SetBool(kKnockOutFlag, true);  // the figure keeps the pose until the hand heals
    CancelInvoke("HealingHand");
    Invoke("HealingHand", kKnockOutSeconds, [this] { HealingHand(); });
  }
}

// Whatever the state is then; the next tap outside fever works it out afresh.
void ClickScreen::HealingHand() {
  isHurt = 1;
  PlayerAni->SetBool(kKnockOutFlag, false);
}

// Frame step 6. A knocked-out hand regains nothing and leaves the stored `handHp` at its value
// of the frame before the knock-out.
void ClickScreen::HandHpInc() {
  DataCtrl& d = *DataCtrl::dataCtrl;
  HandHpSlider->SetMax(d.maxHandHp.Get());
  if (isHurt == 3) return;
  if (HandHpSlider->value() < HandHpSlider->max()) {
    HandHpSlider->SetValue(HandHpSlider->value() + engine().deltaTime() * RestorePerSecond(d));
  }
  d.handHp.Set(HandHpSlider->value());
}

// "74/120 (+2/sec)": the gauge, the maximum and the rate per second, each a whole number.
// Korean (1) and English (2) only; any other language leaves the text as it is.
void ClickScreen::UpdateHandHpText() {
  DataCtrl& d = *DataCtrl::dataCtrl;
  int language = d.LanguageSetting.Get();
  const char* unit = language == 1 ? "/초)" : (language == 2 ? "/sec)" : nullptr);
  if (!unit) return;
  HandHpText->SetText(WholeNumberText(HandHpSlider->value()) + "/" +
                      WholeNumberText(d.maxHandHp.Get()) + " (+" +
                      WholeNumberText(RestorePerSecond(d)) + unit);
}

}  // namespace tb
