// The play screen's number texts: gold, power and the thing's HP (frame step 3), and the
// break-count text with the selected-thing icon (frame step 9).
#include <string>

#include "play/ClickScreen.h"
#include "play/ThingPictures.h"
#include "play/UnitGroupText.h"
#include "state/DataCtrl.h"
#include "state/Things.h"

namespace tb {

namespace {

DataCtrl& D() { return *DataCtrl::dataCtrl; }

constexpr pf::Color kCountYellow{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
constexpr pf::Color kCountRed{1, 0, 0, 1};

}  // namespace

void ClickScreen::UpdateGoldText() {
  if (const UnitGroupFormat* format = kGoldTextFormat.ForLanguage(D().LanguageSetting.Get()))
    goldText->SetText(FormatUnitGroups(D().gold.Get(), *format));
}

// Power x power buff x gloves in double precision, whatever the language.
void ClickScreen::UpdatePowerText() {
  DataCtrl& d = D();
  double shown = d.power.Get() * d.BuffPower.Get() * d.glovesBuff.Get();
  powerText->SetText(WholeNumberText(shown));
}

// The HP bar's value in full, "/", and the maximum in unit groups (single precision).
void ClickScreen::UpdateHpText() {
  if (const UnitGroupFormat* format = kThingHpTextFormat.ForLanguage(D().LanguageSetting.Get()))
    HpText->SetText(WholeNumberText(HpSlider->value()) + FormatUnitGroups(D().maxHp.Get(), *format));
}

void ClickScreen::UpdateDestroyCountUI() {
  DataCtrl& d = D();
  const int goldBar = d.isGoldBar.Get();
  if (goldBar == 1)
    DestroyCountUI->SetColor(kCountYellow);
  else if (goldBar == 0)
    DestroyCountUI->SetColor(kCountRed);

  const int language = d.LanguageSetting.Get();
  if (language != 1 && language != 2) return;
  const char* ending = language == 1 ? "개 격파" : " destroyed";

  // The first flag that is 1, the gold bar first.
  int thing = -1;
  if (goldBar == 1) {
    thing = kGoldBar;
  } else {
    for (int n = 1; n <= kThingCount && thing < 0; ++n)
      if (d.Is(n).Get() == 1) thing = n;
  }
  if (thing < 0) return;

  DestroyCountUI->SetText("X " + WholeNumberText(d.Count(thing).Get()) + ending);
  std::string icon = thing == kGoldBar ? kGoldBarIconName : SelectedThingIconName(thing, d.Lv(thing).Get());
  if (!icon.empty()) SeletedThingImage->SetSprite(icon);
}

}  // namespace tb
