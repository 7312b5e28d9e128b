#pragma once
// The options panel of the play scene: five stored options switched by their buttons and shown
// by their value labels (screen shake on taps in fever and on breaks, effect sounds, music, how
// long broken parts stay), the two languages, the two links, the break-count help panel, the
// reset with its confirmation, the gift-code window and, in developer builds only, the switch
// of the developer buttons. Every operation plays its cue after its change (cues sound only
// while `isEffectSound` is 1, as read then). The panel's captions are LanguageManager's.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Ui.h"
#include "shell/GameSettings.h"
#include "state/StateKeys.h"

namespace tb {

class OptionCntl : public pf::Component {
 public:
  // The stored shake values that the toggles set: taps in fever, breaks.
  static constexpr float kShakingClickOn = 0.01f;
  static constexpr float kShakingDestroyOn = 0.1f;
  // The most characters the gift-code field takes.
  static constexpr int kCodeCharacters = 20;

  // Scene references, set by the scene builder.
  pf::Object* OptionPanel = nullptr;
  // The value labels (other objects than the captions of the same names).
  pf::Text* ShakingClickText = nullptr;
  pf::Text* ShakingDestroyText = nullptr;
  pf::Text* BrokenPartsText = nullptr;
  pf::Text* SoundEffectText = nullptr;
  pf::Text* BGMText = nullptr;
  pf::Object* ResetPanel = nullptr;
  pf::Object* BugFixPanel = nullptr;
  pf::Object* CodePanel = nullptr;
  pf::InputField* CodeText = nullptr;  // the gift-code window's input field
#if defined(TAPBREAK_DEV_CHEATS)
  pf::Object* CheatBtns = nullptr;  // the developer buttons
#endif

  // The build's links and gift codes (the settings file), set by the scene builder.
  std::string reviewLink, cafeLink;
  std::vector<GiftCode> giftCodes;

  // Not stored: 1 the panel (the developer buttons) is to be shown, 0 hidden.
  std::int32_t isOptionPanel = 0;
  std::int32_t isCheatBtn = 0;  // stays 0 in a player build

  void Awake() override;   // registers the operations
  void Start() override;   // isOptionPanel and isCheatBtn 0
  void Update() override;  // the panel by isOptionPanel, then UpdateBtnUI

  // The options button: isOptionPanel 0 <-> 1 (another value stays), the menu cue.
  void OptionPanelOnOff();
  // The close button: isOptionPanel 0, the menu cue.
  void OptionPanelOff();
  // The value labels from the stored options ("ON", "OFF", "최소" or "Minimum"); a value not
  // listed leaves its label.
  void UpdateBtnUI();

  // A shake above 0 becomes 0 ("OFF" at once), exactly 0 its on value ("ON" at once); a
  // negative value stays.
  void ShakingClickOnOff();
  void ShakingDestroyOnOff();
  // `isEffectSound` 1 <-> 0; its own cue follows the change (silent when switched off).
  void EffectSoundOnOff();
  // `isBGM` 1 -> 0 stops every track; 0 -> 1 starts the tracks the game's state calls for.
  void BGMOnOff();
  // `isBrokenPartsRemain` 2 -> 1 -> 0 -> 2.
  void BrokenPartsRemainOnOff();
  // `LanguageSetting` 1 or 2, until the play scene next starts.
  void KoreanLanguage();
  void EnglishLanguage();
  // The review link and the developer link, through the application's link opener.
  void ReviewBtn();
  void CafeBtn();
  void BugFixPanelOn();
  void BugFixPanelOff();
  void ResetPanelOn();
  // The full reset, then the confirmation hidden and the panel closed, in one frame.
  void ResetOK();
  void ResetCancle();

  // The gift-code window: open (closing the options panel), confirm, cancel.
  void CodeWindowOpen();
  // A code is accepted once: the first exact match of the typed text pays its gems, sets
  // `CodeApply177` and says so; the window closes whatever the outcome, the text stays.
  void CodeOK();
  void CodeWindowClose();

#if defined(TAPBREAK_DEV_CHEATS)
  // isCheatBtn 0 -> 1 shows the developer buttons, 1 -> 0 hides them; no sound.
  void CheatBtnOnOff();
#endif

 private:
  // Turns a stored shake value off, or on to `on`; the label follows at once.
  static void ToggleShake(const FloatProperty& shake, float on, pf::Text* label);
  void OpenLink(const std::string& link, const char* what);
  static void Show(pf::Object* panel, bool shown);
};

}  // namespace tb
