/*
 * Runs the free-gem offer on two values, the stored `MeditationCoolTime` and the in-memory
 * `btnClickNum`. AdsMeditationClick arms the claim and opens the panel; ShowRewardAds uses the
 * claim up and pays through MeditationSkipped, which sets the rest and restarts the countdown. The
 * countdown lowers the stored seconds while Update turns them into the button's text, so neither
 * has to signal the other.
 */
#include "shell/AdsMeditationManager.h"

#include "modes/ChallangeMananger.h"
#include "platform/Scene.h"
#include "state/AudioManager.h"
#include "state/DataCtrl.h"
#include "state/IntMath.h"

namespace tb {

namespace {

// Starting and stopping must use the same name; otherwise an old countdown would run on beside the
// new one and the rest would fall by 2 a second.
constexpr const char* kCountdown = "MeditatoinCoolTimeCount";

DataCtrl& D() { return *DataCtrl::dataCtrl; }

void Cue(void (AudioManager::*cue)()) {
  if (AudioManager* audio = AudioManager::audioManager) (audio->*cue)();
}

// The message box, found by its tag at the moment of use.
void Message(pf::Scene& scene, void (ChallangeMananger::*message)()) {
  if (pf::Object* o = scene.FindWithTag("challangeManager"))
    if (auto* box = o->Get<ChallangeMananger>()) (box->*message)();
}

}  // namespace

AdsMeditationManager* AdsMeditationManager::adsMeditationManager = nullptr;

void AdsMeditationManager::Awake() {
  adsMeditationManager = this;
  struct Op {
    const char* name;
    void (AdsMeditationManager::*fn)();
  };
  static constexpr Op kOps[] = {
      {"AdsMeditationClick", &AdsMeditationManager::AdsMeditationClick},
      {"ShowRewardAds", &AdsMeditationManager::ShowRewardAds},
      {"MeditationSkipped", &AdsMeditationManager::MeditationSkipped},
      {"MeditationCancleBtn", &AdsMeditationManager::MeditationCancleBtn},
      {"UpdateMeditationBtnText", &AdsMeditationManager::UpdateMeditationBtnText},
      {"MeditationCoolTimeRestart", &AdsMeditationManager::MeditationCoolTimeRestart},
  };
  for (const Op& op : kOps) {
    auto fn = op.fn;
    Expose(std::string("AdsMeditationManager.") + op.name, [this, fn] { (this->*fn)(); });
  }
}

// A rest still stored from before goes on from its value: 50 drops to 49 first, then by 1 a
// second.
void AdsMeditationManager::Start() { MeditationCoolTimeRestart(); }

void AdsMeditationManager::Update() { UpdateMeditationBtnText(); }

void AdsMeditationManager::OnDestroy() {
  if (adsMeditationManager == this) adsMeditationManager = nullptr;
}

void AdsMeditationManager::AdsMeditationClick() {
  DataCtrl& d = D();
  const std::int32_t goldBarMode = d.goldBarMode.Get();
  if (goldBarMode == 1) {
    Message(scene(), &ChallangeMananger::MessageNotGoldBarMode);
    return Cue(&AudioManager::btnNoEffectPlay);
  }
  if (goldBarMode != 0) return;
  const bool resting = d.MeditationCoolTime.Get() > 0;
  const std::int32_t challenge = d.isChallange.Get();
  if (!resting && challenge == 0) {
    btnClickNum = 1;
    if (AdsMeditationPanel) AdsMeditationPanel->SetActive(true);
    return Cue(&AudioManager::btnClick02EffectPlay);
  }
  // During a rest the challenge message is left out, so a click then gives only the refusal cue.
  if (!resting && challenge == 1) Message(scene(), &ChallangeMananger::MessageNotMeditation);
  Cue(&AudioManager::btnNoEffectPlay);
}

void AdsMeditationManager::ShowRewardAds() {
  if (btnClickNum != 1) return;
  // Cleared before the payment, so a second click on the same opening finds 0 and pays nothing.
  btnClickNum = 0;
  MeditationSkipped();
  Cue(&AudioManager::btnGemEffectPlay);
}

void AdsMeditationManager::MeditationSkipped() {
  DataCtrl& d = D();
  d.gem.Set(AddWrap(d.gem.Get(), kGems));
  if (AdsMeditationPanel) AdsMeditationPanel->SetActive(false);
  // Must be stored before the restart: a countdown that finds 0 ends at once, and the rest would
  // then stay at 180.
  d.MeditationCoolTime.Set(kRestSeconds);
  MeditationCoolTimeRestart();
}

void AdsMeditationManager::MeditationCancleBtn() {
  btnClickNum = 0;
  if (AdsMeditationPanel) AdsMeditationPanel->SetActive(false);
  Cue(&AudioManager::btnNoEffectPlay);
}

void AdsMeditationManager::UpdateMeditationBtnText() {
  if (!AdsMeditationText) return;
  DataCtrl& d = D();
  // For an unsupported language there is no text, and the button keeps the one it has.
  if (auto text = ButtonText(d.MeditationCoolTime.Get(), d.LanguageSetting.Get()))
    AdsMeditationText->SetText(std::move(*text));
}

void AdsMeditationManager::MeditationCoolTimeRestart() {
  StopRoutine(kCountdown);
  StartRoutine(kCountdown, MeditatoinCoolTimeCount());
}

pf::Routine AdsMeditationManager::MeditatoinCoolTimeCount() {
  for (;;) {
    // Read afresh on each turn, so a rest changed elsewhere is picked up within a second.
    const IntProperty& rest = D().MeditationCoolTime;
    if (rest.Get() <= 0) {
      StopRoutine(kCountdown);
      co_return;
    }
    // Lowered before the wait: 180 becomes 179 at once and reaches 0 after 179 waits.
    rest.Set(rest.Get() - 1);
    co_await pf::WaitSeconds{1};
  }
}

std::optional<std::string> AdsMeditationManager::ButtonText(std::int32_t coolTime,
                                                            std::int32_t language) {
  if (language != 1 && language != 2) return std::nullopt;
  const bool korean = language == 1;
  if (coolTime <= 0) return korean ? "무료 보석" : "Free Gem";
  // 125 gives 2 and 5, "2 min 5 sec"; 60 gives "1 min 0 sec"; 59 takes the short form, "59 sec".
  const std::string m = std::to_string(coolTime / 60), s = std::to_string(coolTime % 60);
  if (coolTime < 60) return korean ? s + "초 후\n이용가능" : "Waiting\n" + s + " sec";
  return korean ? m + "분 " + s + "초 후\n이용가능" : "Waiting\n" + m + " min " + s + " sec";
}

}  // namespace tb
