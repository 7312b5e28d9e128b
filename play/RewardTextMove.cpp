/*
 * Plays out one floating reward text: Start looks up the body and the text, pushes, schedules the
 * removal and writes the amount, then each Update fades by elapsed time. The wording is chosen
 * once, from the flags in the DataCtrl store at that moment.
 */
#include "play/RewardTextMove.h"

#include "platform/Object.h"
#include "play/FloatingMotion.h"
#include "play/UnitGroupText.h"
#include "state/AudioManager.h"
#include "state/DataCtrl.h"

namespace tb {

namespace {

constexpr float kFadePerSecond = 0.7f;

}  // namespace

void RewardTextMove::Awake() { object().SetAcceptsTaps(false); }

void RewardTextMove::Start() {
  rb = object().Get<pf::Body>();
  text_ = object().Get<pf::Text>();
  AddForce();
  Destroy();
  UpdateRewardText();
}

void RewardTextMove::Update() { FadeBy(text_, kFadePerSecond * engine().deltaTime()); }

void RewardTextMove::AddForce() { PushUp(rb); }

void RewardTextMove::Destroy() { object().Destroy(2); }

void RewardTextMove::UpdateRewardText() {
  DataCtrl* d = DataCtrl::dataCtrl;
  if (!d || !text_) return;
  int language = d->LanguageSetting.Get();
  // The break format answers for all three displays, each of which holds a Korean and an English
  // format; the dereferences below rely on it.
  if (!kBreakRewardTextFormat.ForLanguage(language)) return;
  if (int mode = d->goldBarMode.Get(); mode != 0) {
    if (mode == 1)
      text_->SetText(FormatUnitGroups(d->goldBarTouchReward.Get(),
                                      *kTouchRewardTextFormat.ForLanguage(language)));
    return;
  }
  // Reached only with mode 0, so a raised flag outlasts texts written in gold-bar mode.
  if (int active = d->goldBarRewardActive.Get(); active != 0) {
    if (active == 1) {
      text_->SetText(
          FormatUnitGroups(d->goldBarReward.Get(), *kGoldBarRewardTextFormat.ForLanguage(language)));
      if (AudioManager* a = AudioManager::audioManager) a->EffectCoinsPlay();
      d->goldBarRewardActive.Set(0);
    }
    return;
  }
  text_->SetText(FormatUnitGroups(d->reward.Get(), *kBreakRewardTextFormat.ForLanguage(language)));
}

}  // namespace tb
