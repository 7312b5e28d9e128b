#include "play/DamageTextMove.h"

#include "platform/Object.h"
#include "play/FloatingMotion.h"
#include "play/UnitGroupText.h"
#include "state/DataCtrl.h"

namespace tb {

namespace {

const pf::Color kCriticalColor{255 / 255.0f, 235 / 255.0f, 4 / 255.0f, 1};
const pf::Color kFeverColor{173 / 255.0f, 94 / 255.0f, 255 / 255.0f, 1};
constexpr int kCriticalSizeStep = 20;

}  // namespace

double DamageTextAmount(double power, int buffPower, int skillPower, int glovesBuff, int isFever,
                        int isCritical, float criticalPower) {
  double amount = power * buffPower * skillPower * glovesBuff;
  if (isFever == 1) amount *= 2;
  if (isCritical == 1) amount *= static_cast<double>(criticalPower);
  return amount;
}

void DamageTextMove::Awake() { object().SetAcceptsTaps(false); }

void DamageTextMove::Start() {
  rb = object().Get<pf::Body>();
  text_ = object().Get<pf::Text>();
  AddForce();
  Destroy();
}

// The text is written at the first frame step rather than at the start: the play screen's
// frame step runs before it in every frame (it was created first), so the stored critical and
// fever flags are those of this text's own tap, whether the tap came from the tap area, the
// auto-breaking routine or the driver.
void DamageTextMove::Update() {
  if (!written_) {
    written_ = true;
    UpdatePowerText();
  }
  FadeBy(text_, engine().deltaTime());
}

void DamageTextMove::AddForce() { PushUp(rb); }

void DamageTextMove::Destroy() { object().Destroy(2); }

void DamageTextMove::UpdatePowerText() {
  DataCtrl* d = DataCtrl::dataCtrl;
  if (!d || !text_) return;
  const UnitGroupFormat* format = kDamageTextFormat.ForLanguage(d->LanguageSetting.Get());
  if (!format) return;
  int isFever = d->isFever.Get();
  int isCritical = d->isCritical.Get();
  double amount = DamageTextAmount(d->power.Get(), d->BuffPower.Get(), d->skillPower.Get(),
                                   d->glovesBuff.Get(), isFever, isCritical, d->criticalPower.Get());
  text_->SetText(FormatUnitGroups(amount, *format));
  if (isCritical == 1) {
    text_->SetFontSize(text_->fontSize() + kCriticalSizeStep);
    text_->SetColor(kCriticalColor);
  } else if (isFever == 1) {
    text_->SetColor(kFeverColor);
  }
}

}  // namespace tb
