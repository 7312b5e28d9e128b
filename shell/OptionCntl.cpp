/*
 * Runs the options panel from stored values: button operations change an option in DataCtrl or an
 * unsaved flag, and the per-frame update redraws the panel and its value labels from what it then
 * reads. The buttons reach the operations by the names registered at wake-up. The reset, help and
 * gift-code windows have no flag, so their operations show and hide them directly. Missing labels,
 * panels and a missing sound manager are passed over, and the change itself still happens.
 */
#include "shell/OptionCntl.h"

#include "modes/ChallangeMananger.h"
#include "platform/Engine.h"
#include "play/ClickScreen.h"
#include "state/AudioManager.h"
#include "state/DataCtrl.h"
#include "state/IntMath.h"

namespace tb {

namespace {

// DataCtrl::dataCtrl must be set before the first frame step or operation, since each stored
// option is reached through it.
DataCtrl& D() { return *DataCtrl::dataCtrl; }

// The cues, each after its operation's change; nothing without the sound manager.
void ClickCue() {
  if (AudioManager* a = AudioManager::audioManager) a->btnClickEffectPlay();
}
void Click02Cue() {
  if (AudioManager* a = AudioManager::audioManager) a->btnClick02EffectPlay();
}
void NoCue() {
  if (AudioManager* a = AudioManager::audioManager) a->btnNoEffectPlay();
}

// Compares before writing, because UpdateBtnUI comes through here in every frame and the text
// seldom changes.
void SetLabel(pf::Text* label, const char* text) {
  if (label && label->text() != text) label->SetText(text);
}

// Music switched off: every track stops, the gold-bar mode's as well.
void StopMusic(AudioManager& a) {
  a.AudioIdleStop();
  a.AudioFeverStop();
  a.AudioChallangeStop();
  a.AudioGoldBarModeStop();
}

// Music switched on: the tracks the game's state calls for, standing as the mode or fever that
// runs would have left them, so that the end of each resumes the right one.
void StartMusic(AudioManager& a, const DataCtrl& d) {
  const bool fever = ClickScreen::isFever;
  if (d.goldBarMode.Get() == 1) {
    // Idle is started and paused at once, so it waits beneath the gold-bar track; in fever the
    // gold-bar track is paused too, and of the three only the fever track is left playing.
    a.AudioIdlePlay();
    a.AudioIdlePause();
    a.AudioGoldBarModePlay();
    if (fever) {
      a.AudioGoldBarModePause();
      a.AudioFeverPlay();
    }
    return;
  }
  // Fever outside the gold-bar mode leaves both idle and challenge paused, without asking
  // isChallange which of them is to follow.
  if (fever) {
    a.AudioIdlePlay();
    a.AudioIdlePause();
    a.AudioChallangePlay();
    a.AudioChallangePause();
    a.AudioFeverPlay();
    return;
  }
  // A value other than 0 or 1 starts no track.
  const int challenge = d.isChallange.Get();
  if (challenge == 0) a.AudioIdlePlay();
  if (challenge == 1) a.AudioChallangePlay();
}

}  // namespace

void OptionCntl::Awake() {
  struct Op {
    const char* name;
    void (OptionCntl::*fn)();
  };
  // The scene's buttons carry these names with the prefix, as "OptionCntl.ResetOK", so a name
  // changed here must change in the scene builder too.
  static constexpr Op kOps[] = {
      {"OptionPanelOnOff", &OptionCntl::OptionPanelOnOff},
      {"OptionPanelOff", &OptionCntl::OptionPanelOff},
      {"UpdateBtnUI", &OptionCntl::UpdateBtnUI},
      {"ShakingClickOnOff", &OptionCntl::ShakingClickOnOff},
      {"ShakingDestroyOnOff", &OptionCntl::ShakingDestroyOnOff},
      {"EffectSoundOnOff", &OptionCntl::EffectSoundOnOff},
      {"BGMOnOff", &OptionCntl::BGMOnOff},
      {"BrokenPartsRemainOnOff", &OptionCntl::BrokenPartsRemainOnOff},
      {"KoreanLanguage", &OptionCntl::KoreanLanguage},
      {"EnglishLanguage", &OptionCntl::EnglishLanguage},
      {"ReviewBtn", &OptionCntl::ReviewBtn},
      {"CafeBtn", &OptionCntl::CafeBtn},
      {"BugFixPanelOn", &OptionCntl::BugFixPanelOn},
      {"BugFixPanelOff", &OptionCntl::BugFixPanelOff},
      {"ResetPanelOn", &OptionCntl::ResetPanelOn},
      {"ResetOK", &OptionCntl::ResetOK},
      {"ResetCancle", &OptionCntl::ResetCancle},
      {"CodeWindowOpen", &OptionCntl::CodeWindowOpen},
      {"CodeOK", &OptionCntl::CodeOK},
      {"CodeWindowClose", &OptionCntl::CodeWindowClose},
#if defined(TAPBREAK_DEV_CHEATS)
      {"CheatBtnOnOff", &OptionCntl::CheatBtnOnOff},
#endif
  };
  for (const Op& op : kOps) {
    // The closure takes its own copy of the member pointer, as it is called long after the loop
    // has ended.
    auto fn = op.fn;
    Expose(std::string("OptionCntl.") + op.name, [this, fn] { (this->*fn)(); });
  }
}

void OptionCntl::Start() {
  isOptionPanel = 0;
  isCheatBtn = 0;
}

void OptionCntl::Update() {
  // Operations only set the flag; the panel itself appears or disappears here, at the next update.
  if (isOptionPanel == 1) Show(OptionPanel, true);
  if (isOptionPanel == 0) Show(OptionPanel, false);
  UpdateBtnUI();
}

void OptionCntl::OptionPanelOnOff() {
  // The `else` matters: two separate tests would turn a fresh 1 straight back to 0.
  if (isOptionPanel == 0) isOptionPanel = 1;
  else if (isOptionPanel == 1) isOptionPanel = 0;
  ClickCue();
}

void OptionCntl::OptionPanelOff() {
  isOptionPanel = 0;
  ClickCue();
}

void OptionCntl::UpdateBtnUI() {
  const DataCtrl& d = D();
  // Two separate conditions, not one and its opposite, let a value that meets neither keep the
  // label as it is.
  auto onOff = [](pf::Text* label, bool off, bool on) {
    if (off) SetLabel(label, "OFF");
    if (on) SetLabel(label, "ON");
  };
  const float click = d.shakingClick.Get(), destroy = d.shakingDestroy.Get();
  onOff(ShakingClickText, click == 0, click > 0);
  onOff(ShakingDestroyText, destroy == 0, destroy > 0);
  const int parts = d.isBrokenPartsRemain.Get();
  onOff(BrokenPartsText, parts == 0, parts == 2);
  // The middle setting is the one label that depends on the language, so it is read in each frame
  // and the word follows a language switch.
  if (parts == 1) {
    const int language = d.LanguageSetting.Get();
    if (language == 1) SetLabel(BrokenPartsText, "최소");
    if (language == 2) SetLabel(BrokenPartsText, "Minimum");
  }
  const int sound = d.isEffectSound.Get(), music = d.isBGM.Get();
  onOff(SoundEffectText, sound == 0, sound == 1);
  onOff(BGMText, music == 0, music == 1);
}

// Any positive value counts as on, not just `on` itself: a stored 0.05 goes to 0, and the next
// press stores `on`.
void OptionCntl::ToggleShake(const FloatProperty& shake, float on, pf::Text* label) {
  const float value = shake.Get();
  if (value > 0) {
    shake.Set(0);
    SetLabel(label, "OFF");
  } else if (value == 0) {
    shake.Set(on);
    SetLabel(label, "ON");
  }
}

void OptionCntl::ShakingClickOnOff() {
  ToggleShake(D().shakingClick, kShakingClickOn, ShakingClickText);
  Click02Cue();
}

void OptionCntl::ShakingDestroyOnOff() {
  ToggleShake(D().shakingDestroy, kShakingDestroyOn, ShakingDestroyText);
  Click02Cue();
}

void OptionCntl::EffectSoundOnOff() {
  const IntProperty& sound = D().isEffectSound;
  // The second read happens only if the first was not 1, so a 0 just stored is not switched back.
  if (sound.Get() == 1) sound.Set(0);
  else if (sound.Get() == 0) sound.Set(1);
  Click02Cue();
}

void OptionCntl::BGMOnOff() {
  const DataCtrl& d = D();
  AudioManager* audio = AudioManager::audioManager;
  // The option is stored even without a sound manager; only the tracks are then left alone.
  const int music = d.isBGM.Get();
  if (music == 1) {
    d.isBGM.Set(0);
    if (audio) StopMusic(*audio);
  } else if (music == 0) {
    d.isBGM.Set(1);
    if (audio) StartMusic(*audio, d);
  }
  Click02Cue();
}

void OptionCntl::BrokenPartsRemainOnOff() {
  const IntProperty& parts = D().isBrokenPartsRemain;
  // One read decides the whole step, so a press moves one place only; three presses from 2 pass 1
  // and 0 and return to 2. Another value stays, though the cue still plays.
  const int value = parts.Get();
  if (value == 2) parts.Set(1);
  else if (value == 1) parts.Set(0);
  else if (value == 0) parts.Set(2);
  Click02Cue();
}

void OptionCntl::KoreanLanguage() {
  // Only the number is stored; the texts change when the per-frame label writers next read it.
  D().LanguageSetting.Set(1);
  Click02Cue();
}

void OptionCntl::EnglishLanguage() {
  D().LanguageSetting.Set(2);
  Click02Cue();
}

void OptionCntl::ReviewBtn() {
  OpenLink(reviewLink, "review");
  Click02Cue();
}

void OptionCntl::CafeBtn() {
  OpenLink(cafeLink, "developer");
  Click02Cue();
}

void OptionCntl::OpenLink(const std::string& link, const char* what) {
  // Without a link a log line is the only result here, and the caller still plays its cue.
  if (link.empty()) {
    engine().log().Write(std::string("options: the settings give no ") + what + " link");
    return;
  }
  engine().app().OpenUrl(link);
}

void OptionCntl::BugFixPanelOn() {
  Show(BugFixPanel, true);
  Click02Cue();
}

void OptionCntl::BugFixPanelOff() {
  Show(BugFixPanel, false);
  Click02Cue();
}

void OptionCntl::ResetPanelOn() {
  Show(ResetPanel, true);
  Click02Cue();
}

void OptionCntl::ResetOK() {
  // The confirmation is hidden at once, the options panel by its flag at the next update; both
  // close even if there is no click screen to reset.
  if (ClickScreen* cs = ClickScreen::clickScreen) cs->Reset();
  Show(ResetPanel, false);
  isOptionPanel = 0;
  if (AudioManager* a = AudioManager::audioManager) a->btnOKEffectPlay();
}

void OptionCntl::ResetCancle() {
  Show(ResetPanel, false);
  NoCue();
}

void OptionCntl::CodeWindowOpen() {
  Show(CodePanel, true);
  isOptionPanel = 0;
  Click02Cue();
}

void OptionCntl::CodeOK() {
  DataCtrl& d = D();
  // Once a code has been accepted, the typed text is not even read.
  if (d.CodeApply177.Get() != 0) {
    Show(CodePanel, false);
    NoCue();
    return;
  }
  const std::string typed = CodeText ? CodeText->text() : std::string();
  for (const GiftCode& code : giftCodes) {
    // The match is exact, so letter case and spaces count.
    if (typed != code.code) continue;
    // The sum is formed in 64 bits so that it cannot wrap before it is narrowed: 2147483600 gems
    // plus 100 make 2147483700, above the 32-bit maximum of 2147483647.
    d.gem.Set(SaturateToInt32(std::int64_t{d.gem.Get()} + code.gems));
    d.CodeApply177.Set(1);
    if (ChallangeMananger* box = ChallangeMananger::challangeManager) box->MessagegCodeApply();
    if (AudioManager* a = AudioManager::audioManager) a->btnGemEffectPlay();
    Show(CodePanel, false);
    // Leaving at the first match means a code listed twice pays once.
    return;
  }
  // With no match CodeApply177 stays 0, so the player may open the window and try again.
  NoCue();
  Show(CodePanel, false);
}

void OptionCntl::CodeWindowClose() {
  Show(CodePanel, false);
  Click02Cue();
}

#if defined(TAPBREAK_DEV_CHEATS)
// Update does not look at isCheatBtn, so the buttons must be switched here together with the flag.
void OptionCntl::CheatBtnOnOff() {
  if (isCheatBtn == 0) {
    isCheatBtn = 1;
    Show(CheatBtns, true);
  } else if (isCheatBtn == 1) {
    isCheatBtn = 0;
    Show(CheatBtns, false);
  }
}
#endif

void OptionCntl::Show(pf::Object* panel, bool shown) {
  if (panel) panel->SetActive(shown);
}

}  // namespace tb
