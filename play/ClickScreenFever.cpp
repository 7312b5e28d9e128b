// Fever on the play screen: the gauge charged by taps, the check and drain of the frame step,
// and the flicker of the fever effect line.
#include "play/ClickScreen.h"

#include "platform/Routine.h"
#include "state/DataCtrl.h"

namespace tb {

namespace {

constexpr float kFeverFull = 100;  // the gauge value that starts fever

}  // namespace

// Taps in fever do not charge the gauge, so fever cannot be prolonged.
void ClickScreen::FeverMode() {
  if (isFever) return;
  FeverSlider->SetValue(FeverSlider->value() + feverPoint);
}

// Frame step 5: fever turns on at a full gauge and off at an empty one; the frame that turns
// it on already drains once. The effect line (and the fever hook on it) is shown exactly while
// fever is on.
void ClickScreen::IsFever() {
  DataCtrl& d = *DataCtrl::dataCtrl;
  if (FeverSlider->value() >= kFeverFull) {
    isFever = true;
  } else if (FeverSlider->value() <= 0) {
    isFever = false;
  }
  if (isFever) {
    FeverSlider->SetValue(FeverSlider->value() - feverMinus);
    FeverEffectLine->object().SetActive(true);
  } else {
    FeverEffectLine->object().SetActive(false);
  }
  feverPower = d.power.Get() * d.glovesBuff.Get() * 2;
  d.feverHp.Set(FeverSlider->value());
}

// Runs for the whole scene, shown or not: swaps the two line sprites every 0.05 s. A line
// showing another sprite is left alone.
pf::Routine ClickScreen::FeverLine() {
  const std::string& sprite = FeverEffectLine->sprite();
  if (sprite == "fever01") {
    FeverEffectLine->SetSprite("fever02");
  } else if (sprite == "fever02") {
    FeverEffectLine->SetSprite("fever01");
  }
  co_await pf::WaitSeconds{0.05};
  StartRoutine("FeverLine", FeverLine());
}

}  // namespace tb
