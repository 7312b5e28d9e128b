/*
 * Runs the timed challenge from its start to its result panels, together with the fading message
 * box that lives in the same component. ChallangeOn is a toggle on the isChallange flag: one way
 * it takes a snapshot of the thing data and sets up the stage, the other way it brings the
 * snapshot back and begins the cool time. The result buttons leave through that same toggle, so a
 * win and a failure share one restore path, and Start uses the same restore when the flag is still
 * set at scene start. Update drives the clocks and derives what the play screen shows from the
 * flag every frame.
 */
#include "modes/ChallangeMananger.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "growth/PanelOnOffManager.h"
#include "modes/StageTable.h"
#include "platform/Scene.h"
#include "platform/Ui.h"
#include "play/ClickScreen.h"
#include "play/UnitGroupText.h"
#include "state/AudioManager.h"
#include "state/DataCtrl.h"
#include "state/IntMath.h"
#include "things/ThingUpgrade.h"

namespace tb {

// Null before Awake and again after the current instance is destroyed, so users must test it.
ChallangeMananger* ChallangeMananger::challangeManager = nullptr;

namespace {

// With the fade rate below, a box starting at 0.7 is gone after 0.7 / 0.5 = 1.4 seconds.
constexpr float kBoxAlpha = 0.7f;       // the box's alpha when a message is new
constexpr float kFadePerSecond = 0.5f;  // alpha lost per second of frame time

// Shared by the start panel's countdown and the two delayed calls in StartChallange, so the panel
// closes at about the moment the clock begins to run.
constexpr float kStartCountdownSeconds = 3.5f;  // from a start to the running clock
constexpr std::int32_t kCoolTimeSeconds = 60;
constexpr const char* kCoolTimeRoutine = "ChallangeCoolTimeCount";
constexpr std::int32_t kMaxDestroyerLv = 56;  // one rank title per stage
// The HP bar's local place outside a challenge and during one (the clock bar below it).
constexpr pf::Vec3 kHpBarAtRest{16, -4, 0};
// The bar sits 60 units higher than at rest (-4 to 56), which makes the room for the clock bar.
constexpr pf::Vec3 kHpBarInChallange{16, 56, 0};

// Needs a live DataCtrl. The message code reads the pointer itself and tests it, so a message can
// be shown without one.
DataCtrl& D() { return *DataCtrl::dataCtrl; }
AudioManager* Audio() { return AudioManager::audioManager; }

// The challenge track in place of the idle track, or back, while music is on.
void ChallangeMusic(bool on) {
  // With music off neither track is touched, at the start or at the end.
  AudioManager* audio = Audio();
  if (!audio || D().isBGM.Get() != 1) return;
  if (on) {
    audio->AudioIdleStop();
    audio->AudioChallangePlay();
  } else {
    audio->AudioIdlePlay();
    audio->AudioChallangeStop();
  }
}

void RefusalCue() {
  if (AudioManager* audio = Audio()) audio->btnNoEffectPlay();
}

// The missing rank title of god things 01-10 (thing numbers 27-36).
struct TitleMessage {
  std::int32_t thing;
  std::string_view korean;
  std::string_view english;
};
// Searched by thing number, so the order of the rows is free. A number without a row leaves the
// box with its previous text.
constexpr TitleMessage kTitleMessages[] = {
    {27, "Dorvik의 축구화 Varnhelm 칭호 획득시 이용가능",
     "Available when Football God's Shose Varnhelm"},
    {28, "춤신의 모자 Varnhelm 칭호 획득시 이용가능", "Available when Dance God's Hat Varnhelm"},
    {29, "투신의 이빨 Varnhelm 칭호 획득시 이용가능", "Available when Boxing God's Teeth Varnhelm"},
    {30, "점프신의 혀 Varnhelm 칭호 획득시 이용가능", "Available when Jump God's Tongue Varnhelm"},
    {31, "Kalden의 글러브 Varnhelm 칭호 획득시 이용가능",
     "Available when Pitcher God's Glove Varnhelm"},
    {32, "바둑신 2세의 돌 Varnhelm 칭호 획득시 이용가능", "Available when Go God's Stone Varnhelm"},
    {33, "Gavrel의 면도기 Varnhelm 칭호 획득시 이용가능",
     "Available when Two Lungs God's Shaver Varnhelm"},
    {34, "Brenta의 안경 Varnhelm 칭호 획득시 이용가능", "Available when MC God's Glasses Varnhelm"},
    {35, "Holvan의 피겨화 Varnhelm 칭호 획득시 이용가능",
     "Available when Figure God's Shose Varnhelm"},
    {36, "치느님의 날개 Varnhelm 칭호 획득시 이용가능",
     "Available when Chicken God's Wing Varnhelm"},
};

}  // namespace

// The instance that awoke last becomes the shared one. References set beforehand are kept; only
// empty ones are looked up by object name, and a name that is not found must be tolerated by the
// code that shows and hides these objects.
void ChallangeMananger::Awake() {
  challangeManager = this;
  // The bottom menu is built after this component; a reference left empty is taken by name.
  for (auto [field, name] : {std::pair{&ChallangeMananger::PlayerInfoBtn, "PlayerInfoBtn"},
                             std::pair{&ChallangeMananger::HandUpgradeBtn, "HandUpgradeBtn"},
                             std::pair{&ChallangeMananger::ThingUpgradeBtn, "ThingUpgradeBtn"},
                             std::pair{&ChallangeMananger::GachaBtn, "GachaBtn"},
                             std::pair{&ChallangeMananger::ShopBtn, "ShopBtn"},
                             std::pair{&ChallangeMananger::BottomUI, "BottomUI"}})
    if (!(this->*field)) this->*field = scene().Find(name);
  struct Op {
    const char* name;
    void (ChallangeMananger::*fn)();
  };
  // Each row becomes callable by text, for example "ChallangeMananger.ChallangeOn". The text is
  // the outside name of the operation: renaming a method here without its string keeps old callers
  // working, while changing the string breaks them.
  static constexpr Op kOps[] = {
      {"MessageGoldLackOn", &ChallangeMananger::MessageGoldLackOn},
      {"MessageGemLackOn", &ChallangeMananger::MessageGemLackOn},
      {"MessageNotGoldBarMode", &ChallangeMananger::MessageNotGoldBarMode},
      {"MessageNotMeditation", &ChallangeMananger::MessageNotMeditation},
      {"MessageNotReadyGoldBarMode", &ChallangeMananger::MessageNotReadyGoldBarMode},
      {"MessageOn", &ChallangeMananger::MessageOn},
      {"MessageNotPurchaseUniBg", &ChallangeMananger::MessageNotPurchaseUniBg},
      {"MessageImpossibleUniThingOnEarth", &ChallangeMananger::MessageImpossibleUniThingOnEarth},
      {"MessageImpossibleGodThingOnEarth", &ChallangeMananger::MessageImpossibleGodThingOnEarth},
      {"MessageImpossibleEarthThingInUniverse",
       &ChallangeMananger::MessageImpossibleEarthThingInUniverse},
      {"MessageImpossibleGodThingInUniverse",
       &ChallangeMananger::MessageImpossibleGodThingInUniverse},
      {"MessageNotReadyUniverseMode", &ChallangeMananger::MessageNotReadyUniverseMode},
      {"MessageImpossibleEarthThingOnGodLand",
       &ChallangeMananger::MessageImpossibleEarthThingOnGodLand},
      {"MessageImpossibleUniThingOnGodLand",
       &ChallangeMananger::MessageImpossibleUniThingOnGodLand},
      {"MessageNotReadyGodMode", &ChallangeMananger::MessageNotReadyGodMode},
      {"MessagegSaving", &ChallangeMananger::MessagegSaving},
      {"MessagegSaveCompleate", &ChallangeMananger::MessagegSaveCompleate},
      {"MessagegSaveFail", &ChallangeMananger::MessagegSaveFail},
      {"MessagegLoading", &ChallangeMananger::MessagegLoading},
      {"MessagegLoadCompleate", &ChallangeMananger::MessagegLoadCompleate},
      {"MessagegLoadFail", &ChallangeMananger::MessagegLoadFail},
      {"MessagegCodeApply", &ChallangeMananger::MessagegCodeApply},
      {"MessagegSkillSpeed", &ChallangeMananger::MessagegSkillSpeed},
      {"MessageLoginFail", &ChallangeMananger::MessageLoginFail},
      {"MessagegLeaderboardFail", &ChallangeMananger::MessagegLeaderboardFail},
      {"MessagegLogin", &ChallangeMananger::MessagegLogin},
      {"MessagegComboLackOn", &ChallangeMananger::MessagegComboLackOn},
      {"MessageForThingAdd", &ChallangeMananger::MessageForThingAdd},
      {"MessageFadeOut", &ChallangeMananger::MessageFadeOut},
      {"ThingLvStageSetting", &ChallangeMananger::ThingLvStageSetting},
      {"ThingStageLvLoad", &ChallangeMananger::ThingStageLvLoad},
      {"DestroyThing", &ChallangeMananger::DestroyThing},
      {"ClearStage", &ChallangeMananger::ClearStage},
      {"Stage", &ChallangeMananger::Stage},
      {"BuffItemStop", &ChallangeMananger::BuffItemStop},
      {"BuffItemPlay", &ChallangeMananger::BuffItemPlay},
      {"UpdateStageText", &ChallangeMananger::UpdateStageText},
      {"UpdatClearText", &ChallangeMananger::UpdatClearText},
      {"ChallangeOn", &ChallangeMananger::ChallangeOn},
      {"RewardBtn", &ChallangeMananger::RewardBtn},
      {"ShowRewardAds", &ChallangeMananger::ShowRewardAds},
      {"AdsRewardBtn", &ChallangeMananger::AdsRewardBtn},
      {"FailOKBtn", &ChallangeMananger::FailOKBtn},
      {"ChallangeCoolTimeCountStartCoroutine",
       &ChallangeMananger::ChallangeCoolTimeCountStartCoroutine},
      {"TimeCountTrue", &ChallangeMananger::TimeCountTrue},
      {"TimePlus", &ChallangeMananger::TimePlus},
      {"CloseMenuPanels", &ChallangeMananger::CloseMenuPanels},
      {"TimeCount", &ChallangeMananger::TimeCount},
      {"StartTimeCount", &ChallangeMananger::StartTimeCount},
      {"UpdateTimeText", &ChallangeMananger::UpdateTimeText},
      {"UpdateBtnText", &ChallangeMananger::UpdateBtnText},
      {"BrokenPartsOnOff", &ChallangeMananger::BrokenPartsOnOff},
      {"BottomUIAppear", &ChallangeMananger::BottomUIAppear},
      {"ThingHPSliderPositionTimeSliderOnOff",
       &ChallangeMananger::ThingHPSliderPositionTimeSliderOnOff},
      {"TimeSliderUpdate", &ChallangeMananger::TimeSliderUpdate},
      {"BeforeUpdateUniverseThing", &ChallangeMananger::BeforeUpdateUniverseThing},
  };
  for (const Op& op : kOps) {
    // Copied out of the row so that the lambda holds the member pointer itself and needs no
    // reference to the loop variable.
    auto fn = op.fn;
    Expose(std::string("ChallangeMananger.") + op.name, [this, fn] { (this->*fn)(); });
  }
  ExposeSnapshot(*this, "ChallangeMananger");
}

void ChallangeMananger::OnDestroy() {
  // Cleared only by its owner: if a newer instance has already awoken, destroying the older one
  // must not take the newer one's pointer away.
  if (challangeManager == this) challangeManager = nullptr;
}

// Runs in and out of a challenge, so the steps that differ between the two test isChallange
// themselves. TimeCount comes before TimeSliderUpdate so that the bar shows this frame's clock and
// not the last one's.
void ChallangeMananger::Update() {
  Stage();                                 // 1
  UpdateStageText();                       // 2
  TimeCount();                             // 3
  StartTimeCount();                        // 4
  UpdateTimeText();                        // 5
  UpdatClearText();                        // 6
  UpdateBtnText();                         // 7
  MessageFadeOut();                        // 8
  BrokenPartsOnOff();                      // 9
  BottomUIAppear();                        // 10
  ThingHPSliderPositionTimeSliderOnOff();  // 11
  TimeSliderUpdate();                      // 12
  BeforeUpdateUniverseThing();             // 13
}

// ---- the challenge: scene start, button, start, end, result panels -------------------------

void ChallangeMananger::Start() {
  DataCtrl& d = D();
  // A flag of 1 at scene start means the last challenge did not reach EndChallange, so the thing
  // data still belongs to the stage and has to be put back before play.
  if (d.isChallange.Get() == 1) RestoreSnapshot();  // nothing paid, no cool time, no music
  d.isChallange.Set(0);
  // Continues whatever is left of the stored cool time; with nothing left the routine ends on its
  // first pass.
  ChallangeCoolTimeCountStartCoroutine();
}

// Starts a challenge when none runs and ends the running one. Gold bar mode is tested first, so
// while it is 1 this call neither starts nor ends anything; a mode other than 0 or 1 is ignored
// silently.
void ChallangeMananger::ChallangeOn() {
  DataCtrl& d = D();
  const std::int32_t goldBar = d.goldBarMode.Get();
  if (goldBar == 1) {
    MessageNotGoldBarMode();
    RefusalCue();
    return;
  }
  if (goldBar != 0) return;
  const std::int32_t challenge = d.isChallange.Get();
  // The refusal cue sounds on both paths, a cool time still running and a press that ends the
  // challenge. A flag other than 0 or 1 gets the cue and nothing more.
  if (challenge != 0 || d.ChallangeCoolTime.Get() > 0) {
    RefusalCue();  // the caption tells why
    if (challenge == 1) EndChallange();
    return;
  }
  StartChallange();
}

// The numbered steps depend on their order. The zoom is reset before the background, which may set
// it again, and the snapshot is saved before LvAllZeo and ThingStageLvLoad change the data it has
// to preserve. Callers must have checked that no challenge runs, since a second start would
// overwrite the snapshot with the stage's data.
void ChallangeMananger::StartChallange() {
  DataCtrl& d = D();
  if (AudioManager* audio = Audio()) audio->btnClick02EffectPlay();  // 1
  d.comboCount.Set(0);
  ChallangeMusic(true);                      // 2
  if (d.zoomOut.Get() == 1) d.zoomOut.Set(0);  // 3
  BuffItemStop();                            // 4
  ShowChallangeBackground();                 // 5
  pf::SetShown(StageText, true);                 // 6
  pf::SetShown(TimeText, true);
  pf::SetShown(DestroyCountText, false);
  pf::SetShown(ChllangeStartPanel, true);
  startTimeCount = kStartCountdownSeconds;  // 7
  // The calls are delayed and EndChallange does not withdraw them, so both can still arrive after
  // a challenge that was ended during the countdown.
  Invoke("TimeCountTrue", kStartCountdownSeconds, [this] { TimeCountTrue(); });
  Invoke("BuffItemPlay", kStartCountdownSeconds, [this] { BuffItemPlay(); });
  d.isChallange.Set(1);  // 8
  // The clock is full but stands still until TimeCountTrue turns this on 3.5 seconds later.
  isTimeCount = false;
  timeCount = kClockSeconds;
  ThingLvStageSetting();   // 9: the stage thing selected, its own values copied
  SaveThingKind();         // 10
  SavedThingDatasLight();
  LvAllZeo();              // 11
  ThingStageLvLoad();
  ThingCountSetting();     // 12
  // Arms the result buttons: the first one pressed sets this back to 0, and the others then do
  // nothing.
  btnClickNum = 1;         // 13
  CloseMenuPanels();
}

void ChallangeMananger::ShowChallangeBackground() {
  DataCtrl& d = D();
  pf::SetShown(ChallangeBGimage, true);
  auto* image = ChallangeBGimage ? ChallangeBGimage->Get<pf::Image>() : nullptr;
  auto show = [image](const char* sprite) {
    if (image) image->SetSprite(sprite);
  };
  // The background level picks the picture, and only level 2 also looks at the stage. For example,
  // stage 22 there shows "BgMoon" at normal zoom, while stage 23 shows "universeBG" zoomed out.
  switch (d.BgLv.Get()) {
    case 1: show("BgChallange02"); break;
    case 2:
      if (const std::int32_t stage = d.thingStage.Get(); stage >= 23 && stage <= 27) {
        show("universeBG");
        d.zoomOut.Set(1);
      } else {
        show("BgMoon");
      }
      break;
    case 3: show("BgGod"); break;
    default: break;  // the sprite it had
  }
}

// Leaves the challenge without paying; a reward must be added by the caller. The result panels are
// not closed here either, so the button handlers hide them afterwards.
void ChallangeMananger::EndChallange() {
  DataCtrl& d = D();
  ChallangeMusic(false);                // 1
  pf::SetShown(ChallangeBGimage, false);    // 2
  pf::SetShown(StageText, false);
  pf::SetShown(TimeText, false);
  pf::SetShown(DestroyCountText, true);
  d.isChallange.Set(0);                 // 3
  isTimeCount = false;
  RestoreSnapshot();                    // 4
  ClickScreen::isFever = false;         // 5
  BuffItemPlay();                       // 6
  // Set before the routine is started. A challenge can only start with the cool time at 0 or
  // below, so a routine that read the old value would stop at once.
  d.ChallangeCoolTime.Set(kCoolTimeSeconds);  // 7
  ChallangeCoolTimeCountStartCoroutine();
  // Disarms the result buttons when the challenge is ended by ChallangeOn directly, with no result
  // button pressed.
  btnClickNum = 0;                      // 8
}

// Mirrors the start: there the saves come before LvAllZeo, here the loads come after it, so that
// what they bring back is what remains. Used both by a normal end and by Start, where ClickScreen
// may not exist yet, hence the test.
void ChallangeMananger::RestoreSnapshot() {
  LvAllZeo();
  LoadThingKind();
  LoadThingDatasLight();
  if (ClickScreen* screen = ClickScreen::clickScreen) screen->ReturnLvSetting();
  ThingCountSetting();
}

void ChallangeMananger::CloseMenuPanels() {
  if (PanelOnOffManager* panels = PanelOnOffManager::panelOnOffManager) panels->CloseMenuPanels();
}

void ChallangeMananger::RewardBtn() {
  if (btnClickNum != 1) return;
  // Cleared before paying, so a second press cannot collect the same reward again.
  btnClickNum = 0;
  PayAndEnd(1);
  if (AudioManager* audio = Audio()) audio->btnGemEffectPlay();
}

// Shares the one press with RewardBtn, so a challenge pays either the single or the triple reward
// through these buttons, not both.
void ChallangeMananger::ShowRewardAds() {
  if (btnClickNum != 1) return;
  btnClickNum = 0;
  AdsRewardBtn();
  if (AudioManager* audio = Audio()) audio->btnGemEffectPlay();
}

void ChallangeMananger::AdsRewardBtn() { PayAndEnd(3); }

// Call only while the challenge runs: ChallangeOn is a toggle, and with the flag at 0 the same
// call would start a challenge or be refused. The reward is multiplied by the argument, so a
// clearReward of 500 adds 500 for one and 1,500 for three.
void ChallangeMananger::PayAndEnd(int times) {
  DataCtrl& d = D();
  ChallangeMusic(false);
  StageAdvance();
  d.gold.Set(d.gold.Get() + times * clearReward);
  ChallangeOn();  // the end (the challenge still runs)
  pf::SetShown(ChllangeClearPanel, false);
  pf::SetShown(ChllangeFailPanel, false);
  d.isFever.Set(0);
}

// The failure path ends the challenge as a win does, cool time included, but adds no gold and does
// not advance the stage.
void ChallangeMananger::FailOKBtn() {
  if (btnClickNum != 1) return;
  btnClickNum = 0;
  ChallangeMusic(false);
  ChallangeOn();
  pf::SetShown(ChllangeClearPanel, false);
  pf::SetShown(ChllangeFailPanel, false);
  D().isFever.Set(0);
  RefusalCue();
}

// Moves on only when the background level matches the group the current stage belongs to. At stage
// 13 on level 1 a win leads to 14; another win on level 1 then changes nothing, because 14 belongs
// to level 2. Winning stage 56 on level 3 gives 57, which lies in no group, so the advance stops
// there.
void ChallangeMananger::StageAdvance() {
  DataCtrl& d = D();
  const std::int32_t stage = d.thingStage.Get();
  const std::int32_t bg = d.BgLv.Get();
  const bool inGroup = (stage <= 13 && bg == 1) || (stage >= 14 && stage <= 26 && bg == 2) ||
                       (stage >= 27 && stage <= 56 && bg == 3);
  if (!inGroup) return;  // a replay of a won group, or every stage won: the gold alone
  d.thingStage.Set(stage + 1);
  d.DestroyerLv.Set(AddWrap(d.DestroyerLv.Get(), 1));
}

// ---- the cool time and the clocks ------------------------------------------------------------

void ChallangeMananger::ChallangeCoolTimeCountStartCoroutine() {
  // An earlier countdown is stopped first; two at once would take two seconds off for every second
  // that passes.
  StopRoutine(kCoolTimeRoutine);
  StartRoutine(kCoolTimeRoutine, ChallangeCoolTimeCount());
}

pf::Routine ChallangeMananger::ChallangeCoolTimeCount() {
  for (;;) {
    const IntProperty& cool = D().ChallangeCoolTime;
    if (cool.Get() <= 0) {
      StopRoutine(kCoolTimeRoutine);
      co_return;
    }
    // The first second is taken before the first wait: from 60 the value is 59 at once and reaches
    // 0 after 59 seconds, and the pass one second later ends the routine. The remainder lives in
    // the property, not in the routine, so a restarted routine picks up where the last one was.
    cool.Set(cool.Get() - 1);
    co_await pf::WaitSeconds{1};
  }
}

void ChallangeMananger::TimeCountTrue() { isTimeCount = true; }

void ChallangeMananger::TimePlus() {
  constexpr float kAddedSeconds = 10;
  // The clock cannot exceed its full length: with only 4 seconds used, the 10 added give back just
  // those 4.
  timeCount = std::min(timeCount + kAddedSeconds, kClockSeconds);
}

void ChallangeMananger::TimeCount() {
  // The flag alone is not enough, since the delayed TimeCountTrue may turn it on after the
  // challenge has ended.
  if (!isTimeCount || D().isChallange.Get() != 1) return;
  timeCount -= engine().deltaTime();
  if (timeCount > 0) return;
  // Held at exactly 0 so that the bar does not receive a negative value.
  timeCount = 0;
  pf::SetShown(ChllangeFailPanel, true);
  // Stops the clock so that the fail panel is opened once and not every frame. The challenge
  // itself still counts as running until the panel's button ends it.
  isTimeCount = false;
  BuffItemStop();
}

// Runs outside a challenge too: the countdown then drops below 0 each frame, is set back to 0 and
// the start panel is hidden again. It has to be raised above 0 to keep the panel visible.
void ChallangeMananger::StartTimeCount() {
  startTimeCount -= engine().deltaTime();
  if (startTimeCount > 0) return;
  startTimeCount = 0;
  pf::SetShown(ChllangeStartPanel, false);
}

// ---- the play screen during a challenge ------------------------------------------------------

void ChallangeMananger::BrokenPartsOnOff() {
  const std::int32_t challenge = D().isChallange.Get();
  // With any other flag value the objects stay as they are; the two methods below follow the same
  // rule.
  if (challenge != 0 && challenge != 1) return;
  pf::SetShown(BrokenPos, challenge == 0);
  pf::SetShown(ChallangeBrokenPos, challenge == 1);
}

void ChallangeMananger::BottomUIAppear() {
  const std::int32_t challenge = D().isChallange.Get();
  if (challenge != 0 && challenge != 1) return;
  // Set every frame, so another piece of code that shows one of these during a challenge is
  // overruled at the next Update.
  for (pf::Object* o : {PlayerInfoBtn, HandUpgradeBtn, ThingUpgradeBtn, GachaBtn, ShopBtn, BottomUI})
    pf::SetShown(o, challenge == 0);
}

void ChallangeMananger::ThingHPSliderPositionTimeSliderOnOff() {
  const std::int32_t challenge = D().isChallange.Get();
  if (challenge != 0 && challenge != 1) return;
  if (ThingHPSlider) ThingHPSlider->SetLocalPosition(challenge == 1 ? kHpBarInChallange : kHpBarAtRest);
  pf::SetShown(TimeSlider, challenge == 1);
}

void ChallangeMananger::TimeSliderUpdate() {
  if (RemainTimeSlider) RemainTimeSlider->SetValue(timeCount / kClockSeconds);
}

// Pulls the two values down when they exceed their last step and leaves lower ones alone. It runs
// every frame, so it catches excess from a win as well as from any other source.
void ChallangeMananger::BeforeUpdateUniverseThing() {
  DataCtrl& d = D();
  if (d.thingStage.Get() > kLastStage) d.thingStage.Set(kLastStage);
  if (d.DestroyerLv.Get() > kMaxDestroyerLv) d.DestroyerLv.Set(kMaxDestroyerLv);
}

// ---- the message box -------------------------------------------------------------------------

void ChallangeMananger::ShowMessage(std::string_view korean, std::string_view english) {
  // A local is enough, because ShowBox reads the texts before it returns and copies them into
  // strings.
  MessageTexts texts{korean, english};
  ShowBox(&texts);
}

// Passing null keeps the text the box already holds, as does a language setting other than 1 or 2
// or a missing DataCtrl. A new message during a fade replaces the old one and restores both
// alphas, so it gets its full time; messages are not queued.
void ChallangeMananger::ShowBox(const MessageTexts* texts) {
  if (!Message) return;
  Message->SetActive(true);
  auto* text = Message->GetInChildren<pf::Text>();
  DataCtrl* data = DataCtrl::dataCtrl;
  std::int32_t language = data ? data->LanguageSetting.Get() : 0;
  if (texts && text && language == 1) text->SetText(std::string(texts->korean));
  if (texts && text && language == 2) text->SetText(std::string(texts->english));
  isMessageFadeOut = 1;
  if (auto* box = Message->Get<pf::Image>()) box->SetColor({0, 0, 0, kBoxAlpha});
  if (text) text->SetColor({1, 1, 1, 1});
}

// The box's alpha alone decides the end. Box and text lose the same amount, but the text starts at
// 1, so it is still at about 0.3 when the box reaches 0 after 1.4 seconds and disappears with it.
// A box without an image has nothing to fade and is hidden at the next Update.
void ChallangeMananger::MessageFadeOut() {
  if (isMessageFadeOut != 1 || !Message) return;
  auto* box = Message->Get<pf::Image>();
  auto* text = Message->GetInChildren<pf::Text>();
  if (!box || box->color().a <= 0) {
    isMessageFadeOut = 0;
    Message->SetActive(false);
    return;
  }
  // Scaled by frame time, so the fade lasts equally long at any frame rate: a frame of 0.02
  // seconds takes off 0.01.
  float step = kFadePerSecond * engine().deltaTime();
  pf::Color c = box->color();
  box->SetColor({0, 0, 0, c.a - step});
  if (text) {
    pf::Color t = text->color();
    text->SetColor({1, 1, 1, t.a - step});
  }
}

void ChallangeMananger::MessageGoldLackOn() { ShowMessage("돈이 부족함", "Lack of money"); }
void ChallangeMananger::MessageGemLackOn() { ShowMessage("보석이 부족함", "Lack of gem"); }
void ChallangeMananger::MessageNotGoldBarMode() {
  ShowMessage("골드바 모드중에는 이용할 수 없습니다", "Not available during gold bar mode");
}
void ChallangeMananger::MessageNotMeditation() {
  ShowMessage("도전중에는 이용할 수 없습니다", "Not available during chanllenge mode");
}
void ChallangeMananger::MessageNotReadyGoldBarMode() {
  ShowMessage("골드바가 아직 준비되지 않았습니다", "The gold bar is not ready yet");
}
void ChallangeMananger::MessageOn() { ShowMessage("10초 추가!", "Add 10 seconds!"); }
void ChallangeMananger::MessageNotPurchaseUniBg() {
  ShowMessage("먼저 우주배경을 구입하세요", "Buy space backgound first");
}
void ChallangeMananger::MessageImpossibleUniThingOnEarth() {
  ShowMessage("우주물체는 지구에서 이용할 수 없습니다", "Space objects are not available on Earth");
}
void ChallangeMananger::MessageImpossibleGodThingOnEarth() {
  ShowMessage("신의 물체는 지구에서 이용할 수 없습니다",
              "God's objects are not available on Earth");
}
void ChallangeMananger::MessageImpossibleEarthThingInUniverse() {
  ShowMessage("지구물체는 우주에서 이용할 수 없습니다", "Earth objects are not available in space");
}
void ChallangeMananger::MessageImpossibleGodThingInUniverse() {
  ShowMessage("신의 물체는 우주에서 이용할 수 없습니다",
              "God's objects are not available in Space");
}
void ChallangeMananger::MessageNotReadyUniverseMode() {
  ShowMessage("아직 우주로 갈 수 없습니다", "Not yet available");
}
void ChallangeMananger::MessageImpossibleEarthThingOnGodLand() {
  ShowMessage("지구물체는 신의땅에서 이용할 수 없습니다",
              "Earth objects are not available on Land of God");
}
void ChallangeMananger::MessageImpossibleUniThingOnGodLand() {
  ShowMessage("우주물체는 신의땅에서 이용할 수 없습니다",
              "Space objects are not available on Land of God");
}
void ChallangeMananger::MessageNotReadyGodMode() {
  ShowMessage("벌써부터 감히 신의 땅을 넘보다니..", "Not yet available");
}
void ChallangeMananger::MessagegSaving() {
  ShowMessage("구글 클라우드에 저장중...", "Saving to Google Cloud Server...");
}
void ChallangeMananger::MessagegSaveCompleate() {
  ShowMessage("저장이 완료되었습니다!", "Saving is complete!");
}
void ChallangeMananger::MessagegSaveFail() {
  ShowMessage("저장에 실패했습니다!", "Saving failed!");
}
void ChallangeMananger::MessagegLoading() {
  ShowMessage("게임 데이터 불러오는중...", "Loading game data...");
}
void ChallangeMananger::MessagegLoadCompleate() {
  ShowMessage("성공적으로 불러왔습니다!", "Loading is complete!");
}
void ChallangeMananger::MessagegLoadFail() {
  ShowMessage("불러오기에 실패했습니다!", "Loading failed!");
}
void ChallangeMananger::MessagegCodeApply() { ShowMessage("적용되었습니다!", "Applied!"); }
// The English text holds two zero-width spaces (U+200B) after "Speed ".
void ChallangeMananger::MessagegSkillSpeed() {
  ShowMessage("Varnhelm 도전중에는 속도변경이 불가능합니다.",
              "Speed \u200B\u200Bchange is not available during Challenging");
}
void ChallangeMananger::MessageLoginFail() {
  ShowMessage("구글플레이서비스 로그인에 실패했습니다", "Google Play Service login failed");
}
void ChallangeMananger::MessagegLeaderboardFail() {
  ShowMessage("구글플레이서비스 로그인 후 이용가능",
              "Available after login to Google Play Service");
}
void ChallangeMananger::MessagegLogin() {
  ShowMessage("구글플레이서비스에 로그인 중입니다", "Signing in to Google Play services");
}

// The number shown is a hundred combos per skill level, so level 3 gives 300. Without a DataCtrl
// the number is left blank and the sentence is still shown.
void ChallangeMananger::MessagegComboLackOn() {
  DataCtrl* data = DataCtrl::dataCtrl;
  // Wide, so a damaged `skillLv` cannot overflow.
  std::string n = data ? std::to_string(std::int64_t{data->skillLv.Get()} * 100) : std::string();
  ShowMessage("누적 콤보 " + n + "회 이상 업그레이드 가능",
              "Available after " + n + " times of totla combo");
}

// Chooses the wording from the number left in ThingUpgrade::thingAddCountNum, which must be set
// before the call. Numbers 1 to 13 and 14 to 25 both quote their break count but say "Add" and
// "Available": a count of 50 for number 14 reads "Available after 50 breaks".
void ChallangeMananger::MessageForThingAdd() {
  std::int32_t n = ThingUpgrade::thingAddCountNum;
  DataCtrl* data = DataCtrl::dataCtrl;
  if (data && n >= 1 && n <= 13) {
    std::string count = std::to_string(data->AddCount(n).Get());
    ShowMessage(count + "개 격파시 추가가능", "Add after " + count + " breaks");
    return;
  }
  if (data && n >= 14 && n <= 25) {
    std::string count = std::to_string(data->AddCount(n).Get());
    ShowMessage(count + "개 격파시 이용가능", "Available after " + count + " breaks");
    return;
  }
  // Needs no DataCtrl, since these texts are fixed. Number 26, anything outside 1 to 36, and 1 to
  // 25 without a DataCtrl find no row and fall through.
  for (const TitleMessage& m : kTitleMessages)
    if (m.thing == n) return ShowMessage(m.korean, m.english);
  ShowBox(nullptr);  // no text of its own: the box shows what it held
}

}  // namespace tb
