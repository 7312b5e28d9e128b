// God things 11 to 30 heal themselves: the damage counted by the HP bar shrinks by the selected
// god thing's rate. Only a scene started with the stage past 36 runs the regeneration.
#include "play/ClickScreen.h"

#include <array>

#include "platform/Routine.h"
#include "state/DataCtrl.h"

namespace tb {

namespace {

constexpr int kGodThing11 = 37;  // thing numbers of god things 11 .. 30
constexpr int kGodThing30 = 56;

// HP per second of god things 11 .. 30, in that order.
constexpr std::array<float, 20> kRestoreRate = {
    1e11f, 5e11f, 1e12f, 5e12f, 1e13f, 3e13f, 5e13f, 1e14f, 5e14f, 1e15f,
    2e15f, 5e15f, 1e16f, 5e16f, 1e17f, 3e17f, 5e17f, 1e18f, 5e18f, 1e19f};

// The first of god things 11 .. 30 whose selection flag is 1, or 0 for none.
int SelectedRegeneratingThing(DataCtrl& d) {
  for (int n = kGodThing11; n <= kGodThing30; ++n)
    if (d.Is(n).Get() == 1) return n;
  return 0;
}

}  // namespace

// Frame step 14, only while the stage is past 36: the selected thing's rate, 0 for any thing
// that does not heal.
void ClickScreen::HpSliderAddInGodThingSetting() {
  int thing = SelectedRegeneratingThing(*DataCtrl::dataCtrl);
  restoreThingHP = thing == 0 ? 0 : kRestoreRate[thing - kGodThing11];
}

// One twentieth of the rate every 0.05 s; the HP bar holds at 0. `thingHp` is not written: the
// stored value keeps what the last tap or settlement wrote.
pf::Routine ClickScreen::HpSliderAddInGodThing() {
  if (SelectedRegeneratingThing(*DataCtrl::dataCtrl) != 0)
    HpSlider->SetValue(HpSlider->value() + restoreThingHP / -20.0f);
  co_await pf::WaitSeconds{0.05};
  StartRoutine("HpSliderAddInGodThing", HpSliderAddInGodThing());
}

}  // namespace tb
