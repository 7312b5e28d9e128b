// The thing picture (frame step 4) and the planet flag (frame step 12).
#include <string>

#include "play/ClickScreen.h"
#include "play/ThingPictures.h"
#include "state/DataCtrl.h"
#include "state/Things.h"

namespace tb {

namespace {

DataCtrl& D() { return *DataCtrl::dataCtrl; }

void ShowPicture(pf::Image* image, const std::string& sprite) {
  if (!sprite.empty()) image->SetSprite(sprite);
}

}  // namespace

// The gold bar in gold-bar mode; otherwise every selected thing in catalogue order assigns
// its picture, so with several flags at 1 the last one stays on screen.
void ClickScreen::ThingAnimation() {
  DataCtrl& d = D();
  const int mode = d.goldBarMode.Get();
  if (mode == 1) {
    ShowPicture(Thing, GoldBarPictureName(d.thingCondition.Get()));
    return;
  }
  if (mode != 0) return;
  for (int n = 1; n <= kThingCount; ++n)
    if (d.Is(n).Get() == 1) ShowPicture(Thing, ThingPictureName(n, d.Lv(n).Get(), d.thingCondition.Get()));
}

// 1 while a planet thing is selected; kept while the gold bar is; 0 otherwise.
void ClickScreen::isPlanetChenking() {
  DataCtrl& d = D();
  for (int n = 1; n <= kThingCount; ++n)
    if (IsPlanetThing(n) && d.Is(n).Get() == 1) {
      d.isPlanet.Set(1);
      return;
    }
  if (d.isGoldBar.Get() == 1) {
    const int planet = d.isPlanet.Get();
    if (planet == 0 || planet == 1) d.isPlanet.Set(planet);
    return;
  }
  d.isPlanet.Set(0);
}

}  // namespace tb
