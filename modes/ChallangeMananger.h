#pragma once
// The challenge component of the play scene: its button starts a challenge on the stage thing,
// a start countdown of 3.5 s, then a 30-second clock that every break below the clear level
// puts back by 10 s; the clear panel pays the clear reward once or three times over and
// raises the stage, the fail panel pays nothing; every end gives back the thing, its values
// and the gauges saved at the start, and starts a cool time of 60 s, stored in whole seconds.
// It also carries the play scene's one message box: a dark box with one line of white text
// that shows at once and fades out by itself. Callers reach the component through
// `challangeManager` or the object tagged "challangeManager".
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
#include "platform/Routine.h"
#include "platform/Ui.h"

namespace tb {

class ChallangeMananger : public pf::Component, public ModeSnapshot {
 public:
  // The registered instance, set at wake-up and cleared when it is destroyed.
  static ChallangeMananger* challangeManager;
  static constexpr float kClockSeconds = 30;  // the challenge clock's length and its most

  ChallangeMananger() : ModeSnapshot({.handAndFeverGauges = true, .goldBarSelectable = false}) {}

  // Scene references (set by the scene builder), in the order the challenge declares them.
  pf::Object* ChallangeBGimage = nullptr;    // the challenge background (an image)
  pf::Object* StageText = nullptr;           // the stage line (a text object)
  pf::Object* TimeText = nullptr;            // the challenge clock (a text object)
  pf::Object* StartTimeText = nullptr;       // the start countdown (a text object)
  pf::Object* DestroyCountText = nullptr;    // the play screen's break count, hidden meanwhile
  pf::Object* ChllangeStartPanel = nullptr;  // during the start countdown
  pf::Object* ChllangeClearPanel = nullptr;  // shown by the clear: `RewardBtn`, `ShowRewardAds`
  pf::Object* ChllangeFailPanel = nullptr;   // shown when the clock runs out: `FailOKBtn`
  pf::Text* StartText = nullptr;             // on the start panel
  pf::Text* ResultText = nullptr;            // on the clear panel

  // The stage step's values, rewritten every frame: the stage thing's level against the level
  // that clears the stage, and its name in the language chosen.
  std::int32_t currentStage = 0;
  std::int32_t maxStage = 0;
  std::string thingKind;
  std::string thingKindDetail;  // a universe stage thing's name for its level; empty at first
  float startTimeCount = 0;     // seconds left of the start countdown
  float timeCount = 0;          // seconds left on the challenge clock
  bool isTimeCount = false;     // the clock runs
  double clearReward = 0;       // the gold of the cleared stage (ten times its reward)

  // The message box: an object with an image (the box) and a child text; hidden while no
  // message is on show. Set by the scene builder.
  pf::Object* Message = nullptr;
  // 1 while a message is on show and fading, 0 otherwise.
  std::int32_t isMessageFadeOut = 0;

  pf::Text* ChallangeText = nullptr;  // the challenge button's caption
  // The broken parts' anchors outside a challenge and in one: one of the two is shown.
  pf::Object* BrokenPos = nullptr;
  pf::Object* ChallangeBrokenPos = nullptr;
  // The bottom menu, hidden during a challenge. It is built after this component: a reference
  // the builder left empty is taken by name when the component wakes (none: nothing to hide).
  pf::Object* PlayerInfoBtn = nullptr;
  pf::Object* HandUpgradeBtn = nullptr;
  pf::Object* ThingUpgradeBtn = nullptr;
  pf::Object* GachaBtn = nullptr;
  pf::Object* ShopBtn = nullptr;
  pf::Object* BottomUI = nullptr;
  pf::Object* ThingHPSlider = nullptr;     // the thing's HP bar, higher during a challenge
  pf::Object* TimeSlider = nullptr;        // the clock bar, shown during a challenge
  pf::Slider* RemainTimeSlider = nullptr;  // the clock bar's slider, 0 .. 1
  // The result panels' one-shot guard: 1 from a start until the first panel button acts.
  std::int32_t btnClickNum = 0;

  void Awake() override;   // registers the instance and the operations
  // A challenge left running when the game closed is dropped without pay: the thing, its
  // values and the gauges of the snapshot come back. Then the cool-time count resumes.
  void Start() override;
  void Update() override;  // the per-frame step
  void OnDestroy() override;

  // The challenge button: in gold-bar mode `MessageNotGoldBarMode` and the refusal cue; with
  // another value of `goldBarMode` than 0 or 1 nothing; while a challenge runs or cools down
  // the refusal cue, and a running challenge ends (given up); otherwise a challenge starts.
  void ChallangeOn();
  // The clear panel's buttons, each acting once per challenge (`btnClickNum`): the clear
  // reward once, or three times over at once through `AdsRewardBtn` (no video is shown).
  void RewardBtn();
  void ShowRewardAds();
  // Pays three times `clearReward` and ends the challenge; no guard of its own.
  void AdsRewardBtn();
  // The fail panel's button: ends a failed challenge without pay.
  void FailOKBtn();
  // Stops every running "ChallangeCoolTimeCount" and starts one, so the cool time never
  // counts down twice as fast (also after a cloud load).
  void ChallangeCoolTimeCountStartCoroutine();
  void TimeCountTrue();  // timer "TimeCountTrue", 3.5 s after a start: the clock runs
  // `timeCount` + 10 s, at most 30 s (nothing calls it; a button may).
  void TimePlus();
  // Starting a challenge closes the menu panels (`PanelOnOffManager`'s flags to 0), without a
  // sound.
  void CloseMenuPanels();

  // The per-frame step's own parts, in its order (steps 3-5, 7, 9-13); the clock's and the
  // caption's texts are written in modes/ChallangeManangerTexts.cpp.
  void TimeCount();
  void StartTimeCount();
  void UpdateTimeText();
  void UpdateBtnText();
  void BrokenPartsOnOff();
  void BottomUIAppear();
  void ThingHPSliderPositionTimeSliderOnOff();
  void TimeSliderUpdate();
  void BeforeUpdateUniverseThing();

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
  void StartChallange();  // the start's 13 steps
  void ShowChallangeBackground();  // start step 5: shown, its picture by `BgLv`
  void EndChallange();    // the end's 8 steps (given up, paid, or failed and confirmed)
  // The snapshot back (the end's step 4, and the scene start's restore): the saved thing
  // alone selected, its values and level, the three gauges and its break count.
  void RestoreSnapshot();
  // The stage advance rule of the reward buttons: `thingStage` and `DestroyerLv` + 1 when the
  // stage lies in the stage range of the background's group.
  void StageAdvance();
  // The reward buttons' common part: the music, the stage advance, `gold` + `times` x
  // `clearReward`, the end, both result panels hidden and the stored `isFever` 0.
  void PayAndEnd(int times);
  // Lowers `ChallangeCoolTime` at once, then once a second, and ends at 0.
  pf::Routine ChallangeCoolTimeCount();

  struct MessageTexts {
    std::string_view korean;
    std::string_view english;
  };
  void ShowMessage(std::string_view korean, std::string_view english);
  // The show steps; a null `texts` leaves the text as it was.
  void ShowBox(const MessageTexts* texts);
};

}  // namespace tb
