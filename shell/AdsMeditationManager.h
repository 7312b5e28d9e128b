#pragma once
// The free-gem offer of the play scene: its button opens a small panel while the offer is
// available; claiming there pays 10 gems at once and rests the offer for 180 s, kept in the
// stored whole seconds `MeditationCoolTime` and counted down once a second by the routine
// "MeditatoinCoolTimeCount" while the play scene runs (the first second is counted at the
// claim, so the offer is back 179 s later). The button's text says every frame that the gems
// are free or how long the rest still runs. Refused during the gold-bar mode and a challenge.
// No ad is shown.
//
// The countdown is started at the scene's start, at a claim and after a cloud load, each time
// with every running countdown stopped first, so one countdown runs at most.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/Ui.h"

namespace tb {

class AdsMeditationManager : public pf::Component {
 public:
  static constexpr std::int32_t kGems = 10;            // paid by a claim
  static constexpr std::int32_t kRestSeconds = 180;    // set by a claim

  // The registered instance: set at wake-up, cleared when that instance is destroyed.
  static AdsMeditationManager* adsMeditationManager;

  // Scene references (set by the scene builder): the offer's panel, hidden at first, and the
  // free-gem button's text (the panel's own wording is a text of the same name).
  pf::Object* AdsMeditationPanel = nullptr;
  pf::Text* AdsMeditationText = nullptr;
  // 1 while the panel's claim may pay, else 0.
  std::int32_t btnClickNum = 0;

  void Awake() override;   // registers the instance and the operations
  void Start() override;   // MeditationCoolTimeRestart
  void Update() override;  // UpdateMeditationBtnText
  void OnDestroy() override;

  // The free-gem button; the first case that holds: in the gold-bar mode the gold-bar message
  // and the refusal cue; `goldBarMode` other than 0 or 1, nothing; the rest over outside a
  // challenge, the panel opens (btnClickNum 1, second click cue); the rest over in a
  // challenge, the challenge message and the refusal cue; otherwise the refusal cue alone.
  void AdsMeditationClick();
  // The panel's claim: once per opening, MeditationSkipped and then the gem cue.
  void ShowRewardAds();
  // The payment: 10 gems, the panel hidden, a rest of 180 s and its countdown started.
  void MeditationSkipped();
  // The panel's cancel: btnClickNum 0, the panel hidden, the refusal cue.
  void MeditationCancleBtn();
  // The button's text from `MeditationCoolTime` by `LanguageSetting` (ButtonText).
  void UpdateMeditationBtnText();
  // Stops every "MeditatoinCoolTimeCount" and starts one.
  void MeditationCoolTimeRestart();

  // The countdown: while `MeditationCoolTime` is above 0 it is lowered by 1, at once and then
  // once a second; at 0 or less every countdown stops.
  pf::Routine MeditatoinCoolTimeCount();

  // The button's text for a rest of `coolTime` seconds: "무료 보석" / "Free Gem" at 0 or less,
  // else the minutes (from 60 s) and seconds left; nullopt for a language other than 1 or 2.
  static std::optional<std::string> ButtonText(std::int32_t coolTime, std::int32_t language);
};

}  // namespace tb
