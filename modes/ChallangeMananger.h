#pragma once
// The challenge component of the play scene. It also carries the play scene's one message
// box: a dark box with one line of white text that shows at once and fades out by itself.
// Callers reach it through `challangeManager` or the object tagged "challangeManager".
//
// Every message operation shows its text by the same steps: show `Message`, set the child
// text to the Korean text when `LanguageSetting` is 1 or the English one when it is 2 (any
// other value leaves the text as it was), set `isMessageFadeOut` 1, and put the box back to
// black at alpha 0.7 and the text to white at alpha 1. A message that comes while another is
// on show replaces it and starts the fade again.
//
// It also carries the challenge's copy of the mode snapshot (modes/ModeSnapshot.h), in the
// variant that keeps the hand-HP, fever and HP gauges and leaves the gold bar's flag alone;
// the stage thing of a challenge, its breaks and its clear (modes/ChallangeManangerStage.cpp);
// and the challenge panel's texts (modes/ChallangeManangerTexts.cpp).
#include <cstdint>
#include <string>
#include <string_view>

#include "modes/ModeSnapshot.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Ui.h"

namespace tb {

class ChallangeMananger : public pf::Component, public ModeSnapshot {
 public:
  // The registered instance, set at wake-up and cleared when it is destroyed.
  static ChallangeMananger* challangeManager;

  ChallangeMananger() : ModeSnapshot({.handAndFeverGauges = true, .goldBarSelectable = false}) {}

  // Scene references of the challenge panel (set by the scene builder).
  pf::Object* StageText = nullptr;           // the stage line (a text object)
  pf::Object* ChllangeClearPanel = nullptr;  // shown by the clear
  pf::Text* StartText = nullptr;             // on the start panel
  pf::Text* ResultText = nullptr;            // on the clear panel

  // The stage step's values, rewritten every frame: the stage thing's level against the level
  // that clears the stage, and its name in the language chosen.
  std::int32_t currentStage = 0;
  std::int32_t maxStage = 0;
  std::string thingKind;
  std::string thingKindDetail;  // a universe stage thing's name for its level; empty at first
  float timeCount = 0;      // seconds left on the challenge clock
  bool isTimeCount = false;  // the clock runs
  double clearReward = 0;    // the gold of the cleared stage (ten times its reward)

  // The message box: an object with an image (the box) and a child text; hidden while no
  // message is on show. Set by the scene builder.
  pf::Object* Message = nullptr;
  // 1 while a message is on show and fading, 0 otherwise.
  std::int32_t isMessageFadeOut = 0;

  void Awake() override;   // registers the instance and the operations
  void Update() override;  // the per-frame step
  void OnDestroy() override;

  // Fixed messages.
  void MessageGoldLackOn();
  void MessageGemLackOn();
  void MessageNotGoldBarMode();
  void MessageNotMeditation();
  void MessageNotReadyGoldBarMode();
  void MessageOn();
  void MessageNotPurchaseUniBg();
  void MessageImpossibleUniThingOnEarth();
  void MessageImpossibleGodThingOnEarth();
  void MessageImpossibleEarthThingInUniverse();
  void MessageImpossibleGodThingInUniverse();
  void MessageNotReadyUniverseMode();
  void MessageImpossibleEarthThingOnGodLand();
  void MessageImpossibleUniThingOnGodLand();
  void MessageNotReadyGodMode();
  void MessagegSaving();
  void MessagegSaveCompleate();
  void MessagegSaveFail();
  void MessagegLoading();
  void MessagegLoadCompleate();
  void MessagegLoadFail();
  void MessagegCodeApply();
  void MessagegSkillSpeed();
  void MessageLoginFail();
  void MessagegLeaderboardFail();
  void MessagegLogin();

  // The skill-break upgrade needs `skillLv` x 100 combos, written in plain digits.
  void MessagegComboLackOn();
  // The catalogue's refusal for the thing numbered `ThingUpgrade::thingAddCountNum`: the break
  // count still needed (`<Thing>AddCount`) for things 1-25, the missing rank title for 27-36;
  // any other number leaves the text as it was (the box still shows and fades).
  void MessageForThingAdd();

  // The stage thing (modes/ChallangeManangerStage.cpp).
  // At a challenge's start: selects the stage thing through the catalogue and copies its stats
  // into the selected-thing keys at once, so the snapshot saved next holds its own values.
  void ThingLvStageSetting();
  // After the snapshot is saved and the selection cleared: flags the stage thing and loads it
  // at its stage row's level and first-level stats.
  void ThingStageLvLoad();
  // Called by the play screen's settlement for a break below the stage's clear level: the
  // break cue, 10 s more on the clock (at most 30), `MessageOn`, the level and break steps.
  void DestroyThing();
  // Called by the settlement for the clearing break: the break cue, the buffs paused, the
  // clear step, the clock stopped, the clear panel shown and `clearReward` set.
  void ClearStage();
  // The first step of every frame: `currentStage`, `maxStage` and `thingKind`.
  void Stage();
  // Pause and resume the power-buff countdown and auto breaking while they run.
  void BuffItemStop();
  void BuffItemPlay();

  // The challenge panel's texts, every frame (modes/ChallangeManangerTexts.cpp); both write
  // Korean for `LanguageSetting` 1, English for 2, and nothing for another value.
  // The stage line and the start text (and the universe and god stage names they use).
  void UpdateStageText();
  // The clear text: the rank title earned and `clearReward`.
  void UpdatClearText();

  // Once per frame: while a message fades, lowers the box's and the text's alpha by 0.5 per
  // second of frame time; in the first frame after the box's alpha is 0 or less, hides the box
  // and sets `isMessageFadeOut` 0.
  void MessageFadeOut();

 private:
  struct MessageTexts {
    std::string_view korean;
    std::string_view english;
  };
  void ShowMessage(std::string_view korean, std::string_view english);
  // The show steps; a null `texts` leaves the text as it was.
  void ShowBox(const MessageTexts* texts);
};

}  // namespace tb
