// The options panel: the panel and its value labels, each option's cycle, the music cases, the
// languages, the links, the help panel, the reset, the gift codes and the developer switch.
#include "shell/OptionCntl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "../play/PlayWorld.h"
#include "platform/Scene.h"
#include "platform/Ui.h"
#include "play/ClickScreen.h"
#include "state/AudioManager.h"
#include "shell/GameSettings.h"

namespace {

using tbtest::PlayWorld;
using Lines = std::vector<std::string>;

tb::GameSettings Settings(const std::string& text) {
  std::string error;
  std::optional<tb::GameSettings> s = tb::GameSettings::Parse(text, error);
  EXPECT_TRUE(s) << error;
  return s ? *s : tb::GameSettings{};
}

// The settings file shipped with the game.
tb::GameSettings ShippedSettings() {
  pf::Log log;
  log.SetEcho(false);
  return tb::GameSettings::Load(TAPBREAK_SOURCE_DIR "/settings/tapbreak.ini", log);
}

// The play screen with its options, the sound log emptied after the first frame.
struct Options {
  explicit Options(tb::GameSettings settings = ShippedSettings())
      : w(std::make_unique<pf::Store>(), std::move(settings)) {
    w.Start();
    w.Sounds();
  }
  tb::OptionCntl& o() { return *w.scene().Find("OptionCntl")->Get<tb::OptionCntl>(); }
  void Call(const std::string& op) {
    ASSERT_TRUE(w.engine().CallOperation("OptionCntl." + op)) << op;
  }
  std::string Text(const std::string& path) {
    return w.scene().Find(path)->Get<pf::Text>()->text();
  }
  bool Shown(const std::string& path) { return w.scene().Find(path)->ActiveInHierarchy(); }
  std::string Message() { return Text("MessageText"); }
  // A finger's tap on the object, delivered in the next frame.
  void Tap(const std::string& path) {
    pf::Vec3 p = w.scene().Find(path)->WorldPosition();
    w.engine().PostPointerDown({p.x, p.y});
    w.engine().PostPointerUp({p.x, p.y});
    w.Frame();
  }
  // The player types `text` into the gift-code field and confirms it.
  void EnterCode(const std::string& text) {
    Call("CodeWindowOpen");
    w.engine().PostText(w.scene().Find("CodeText"), text);
    w.Frame();
    w.Sounds();
    Tap("CodeOkBtn");
  }
  PlayWorld w;
};

// ---- the panel and its value labels ----

TEST(OptionPanel, TheButtonTogglesThePanelAtTheNextFrameWithTheMenuCue) {
  Options t;
  EXPECT_FALSE(t.Shown("OptionPanel"));
  t.Tap("OptionBtn");
  EXPECT_EQ(t.o().isOptionPanel, 1);
  EXPECT_TRUE(t.Shown("OptionPanel"));
  EXPECT_EQ(t.w.Sounds(), Lines{"btnClickEffect play"});
  t.Call("OptionPanelOnOff");
  EXPECT_EQ(t.o().isOptionPanel, 0);
  EXPECT_TRUE(t.Shown("OptionPanel")) << "the panel follows at the next frame step";
  t.w.Frame();
  EXPECT_FALSE(t.Shown("OptionPanel"));
  t.o().isOptionPanel = 5;  // another value stays, and leaves the panel as it is
  t.Call("OptionPanelOnOff");
  t.w.Frame();
  EXPECT_EQ(t.o().isOptionPanel, 5);
  EXPECT_FALSE(t.Shown("OptionPanel"));
  EXPECT_EQ(t.w.Sounds(), (Lines{"btnClickEffect play", "btnClickEffect play"}));
  t.o().isOptionPanel = 1;
  t.w.Frame();
  t.Tap("OptionPanelCloseBtn");
  EXPECT_EQ(t.o().isOptionPanel, 0);
  EXPECT_FALSE(t.Shown("OptionPanel"));
  EXPECT_EQ(t.w.Sounds(), Lines{"btnClickEffect play"});
}

TEST(OptionPanel, AFreshInstallReadsOnEverywhere) {
  Options t;
  for (const char* option : {"ShakingClick", "ShakingDestroy", "SoundEffect", "BGM", "BrokenParts"})
    EXPECT_EQ(t.Text(std::string(option) + "Btn/" + option + "Text"), "ON") << option;
  EXPECT_EQ(t.o().isCheatBtn, 0);
}

// Each stored value against its value label; a value not listed leaves the label.
TEST(OptionPanel, ValueLabelsByStoredValueAndLanguage) {
  struct Case {
    const char* label;
    std::function<void(tb::DataCtrl&)> set;
    int language;
    const char* text;
  };
  const Case cases[] = {
      {"ShakingClick", [](tb::DataCtrl& d) { d.shakingClick.Set(0); }, 1, "OFF"},
      {"ShakingClick", [](tb::DataCtrl& d) { d.shakingClick.Set(0.37f); }, 1, "ON"},
      {"ShakingClick", [](tb::DataCtrl& d) { d.shakingClick.Set(-1); }, 1, "SET"},
      {"ShakingDestroy", [](tb::DataCtrl& d) { d.shakingDestroy.Set(0); }, 2, "OFF"},
      {"ShakingDestroy", [](tb::DataCtrl& d) { d.shakingDestroy.Set(1e-6f); }, 2, "ON"},
      {"BrokenParts", [](tb::DataCtrl& d) { d.isBrokenPartsRemain.Set(0); }, 1, "OFF"},
      {"BrokenParts", [](tb::DataCtrl& d) { d.isBrokenPartsRemain.Set(1); }, 1, "최소"},
      {"BrokenParts", [](tb::DataCtrl& d) { d.isBrokenPartsRemain.Set(1); }, 2, "Minimum"},
      {"BrokenParts", [](tb::DataCtrl& d) { d.isBrokenPartsRemain.Set(1); }, 3, "SET"},
      {"BrokenParts", [](tb::DataCtrl& d) { d.isBrokenPartsRemain.Set(2); }, 3, "ON"},
      {"BrokenParts", [](tb::DataCtrl& d) { d.isBrokenPartsRemain.Set(3); }, 1, "SET"},
      {"SoundEffect", [](tb::DataCtrl& d) { d.isEffectSound.Set(0); }, 1, "OFF"},
      {"SoundEffect", [](tb::DataCtrl& d) { d.isEffectSound.Set(2); }, 1, "SET"},
      {"BGM", [](tb::DataCtrl& d) { d.isBGM.Set(0); }, 1, "OFF"},
      {"BGM", [](tb::DataCtrl& d) { d.isBGM.Set(-1); }, 1, "SET"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.label) + " " + c.text);
    Options t;
    const std::string path = std::string(c.label) + "Btn/" + c.label + "Text";
    t.w.scene().Find(path)->Get<pf::Text>()->SetText("SET");
    c.set(t.w.d());
    t.w.d().LanguageSetting.Set(c.language);
    t.w.Frame();
    EXPECT_EQ(t.Text(path), c.text);
  }
}

// ---- each option's cycle ----

TEST(OptionToggles, ShakesGoOffAndBackToTheirOnValuesWithTheLabelAtOnce) {
  struct Case {
    const char* op;
    const char* label;
    bool destroy;
    std::vector<float> values;  // after each press, from the default
  };
  const Case cases[] = {
      {"ShakingClickOnOff", "ShakingClickBtn/ShakingClickText", false, {0, 0.01f, 0}},
      {"ShakingDestroyOnOff", "ShakingDestroyBtn/ShakingDestroyText", true, {0, 0.1f, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.op);
    Options t;
    auto& shake = c.destroy ? t.w.d().shakingDestroy : t.w.d().shakingClick;
    for (float v : c.values) {
      t.Call(c.op);
      EXPECT_FLOAT_EQ(shake.Get(), v);
      EXPECT_EQ(t.Text(c.label), v > 0 ? "ON" : "OFF") << "at once, before the next frame";
      EXPECT_EQ(t.w.Sounds(), Lines{"btnClick02Effect play"});
    }
    shake.Set(0.5f);  // loaded from the cloud
    t.Call(c.op);
    EXPECT_FLOAT_EQ(shake.Get(), 0);
    shake.Set(-0.5f);  // a negative value is left as it is
    t.w.scene().Find(c.label)->Get<pf::Text>()->SetText("SET");
    t.Call(c.op);
    EXPECT_FLOAT_EQ(shake.Get(), -0.5f);
    EXPECT_EQ(t.Text(c.label), "SET");
  }
}

// The cue plays after the change: switching sounds off is silent, switching them on clicks.
TEST(OptionToggles, EffectSoundsTheirOwnCueAfterTheChange) {
  Options t;
  t.Call("EffectSoundOnOff");
  EXPECT_EQ(t.w.d().isEffectSound.Get(), 0);
  EXPECT_EQ(t.w.Sounds(), Lines{});
  t.Call("EffectSoundOnOff");
  EXPECT_EQ(t.w.d().isEffectSound.Get(), 1);
  EXPECT_EQ(t.w.Sounds(), Lines{"btnClick02Effect play"});
  t.w.d().isEffectSound.Set(2);
  t.Call("EffectSoundOnOff");
  EXPECT_EQ(t.w.d().isEffectSound.Get(), 2);
  EXPECT_EQ(t.w.Sounds(), Lines{});
}

TEST(OptionToggles, BrokenPartsStepThroughOnMinimumOff) {
  Options t;
  t.w.Frame();
  const std::string label = "BrokenPartsBtn/BrokenPartsText";
  struct Step {
    int value;
    const char* text;
  };
  for (Step s : {Step{1, "최소"}, Step{0, "OFF"}, Step{2, "ON"}, Step{1, "최소"}}) {
    t.Call("BrokenPartsRemainOnOff");
    t.w.Frame();
    EXPECT_EQ(t.w.d().isBrokenPartsRemain.Get(), s.value);
    EXPECT_EQ(t.Text(label), s.text);
  }
  t.w.d().isBrokenPartsRemain.Set(7);
  t.Call("BrokenPartsRemainOnOff");
  EXPECT_EQ(t.w.d().isBrokenPartsRemain.Get(), 7);
}

// ---- music ----

// What the music button asks of the tracks, over fever, challenge and gold-bar mode.
TEST(OptionMusic, TracksByTheGamesState) {
  struct Case {
    int music;  // isBGM before the press
    bool fever;
    int challenge, goldBarMode;
    Lines sounds;  // then the button's cue
  };
  const Lines stops{"audioIdle stop", "audioFever stop", "audioChallange stop",
                    "audioGoldBarMode stop"};
  const Lines feverInPlay{"audioIdle play", "audioIdle pause", "audioChallange play",
                          "audioChallange pause", "audioFever play"};
  const Case cases[] = {
      {1, false, 0, 0, stops},
      {1, true, 1, 0, stops},
      {1, false, 0, 1, stops},  // the gold-bar track stops too
      {1, true, 0, 1, stops},
      {0, false, 0, 0, {"audioIdle play"}},
      {0, false, 1, 0, {"audioChallange play"}},
      {0, false, 2, 0, {}},
      {0, true, 0, 0, feverInPlay},
      {0, true, 1, 0, feverInPlay},
      {0, true, 2, 0, feverInPlay},
      // The gold-bar mode as its own start leaves it: the idle track paused for its end.
      {0, false, 0, 1, {"audioIdle play", "audioIdle pause", "audioGoldBarMode play"}},
      {0, true, 0, 1,
       {"audioIdle play", "audioIdle pause", "audioGoldBarMode play", "audioGoldBarMode pause",
        "audioFever play"}},
      {2, false, 0, 0, {}},
      {-1, true, 1, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "music " << c.music << " fever " << c.fever << " challenge "
                                    << c.challenge << " gold bar " << c.goldBarMode);
    Options t;
    tb::DataCtrl& d = t.w.d();
    d.isBGM.Set(c.music);
    d.isChallange.Set(c.challenge);
    d.goldBarMode.Set(c.goldBarMode);
    tb::ClickScreen::isFever = c.fever;
    t.Call("BGMOnOff");
    Lines expected = c.sounds;
    expected.push_back("btnClick02Effect play");
    EXPECT_EQ(t.w.Sounds(), expected);
    const int after = c.music == 1 ? 0 : c.music == 0 ? 1 : c.music;
    EXPECT_EQ(d.isBGM.Get(), after);
    tb::ClickScreen::isFever = false;
  }
}

// In the gold-bar mode: music off silences the mode's track; music on plays it, and the mode's
// end brings the idle track back.
TEST(OptionMusic, TheGoldBarModesTrackFollowsTheMusicOption) {
  Options t;
  t.w.StartGoldBarMode();
  auto& audio = *tb::AudioManager::audioManager;
  ASSERT_TRUE(audio.audioGoldBarMode->isPlaying());
  t.Call("BGMOnOff");
  EXPECT_FALSE(audio.audioGoldBarMode->isPlaying());
  EXPECT_FALSE(audio.audioIdle->isPlaying());
  t.Call("BGMOnOff");
  EXPECT_TRUE(audio.audioGoldBarMode->isPlaying());
  EXPECT_EQ(audio.audioIdle->state(), pf::AudioSource::State::Paused);
  t.w.d().goldBarMode.Set(0);  // the mode ends
  t.w.Frame();
  EXPECT_FALSE(audio.audioGoldBarMode->isPlaying());
  EXPECT_TRUE(audio.audioIdle->isPlaying());
}

// ---- languages, links, the help panel ----

TEST(OptionLanguage, TheButtonsStoreTheChoiceUntilTheNextStart) {
  Options t;
  t.w.d().isBrokenPartsRemain.Set(1);
  t.w.Frame();
  EXPECT_EQ(t.Text("BrokenPartsBtn/BrokenPartsText"), "최소");
  t.Tap("OptionBtn");
  t.w.Sounds();
  t.Tap("EnglishBtn");
  EXPECT_EQ(t.w.d().LanguageSetting.Get(), 2);
  EXPECT_EQ(t.w.Sounds(), Lines{"btnClick02Effect play"});
  EXPECT_EQ(t.Text("BrokenPartsBtn/BrokenPartsText"), "Minimum");
  EXPECT_EQ(t.Text("OptionText"), "Option");
  t.Tap("KoreanBtn");
  EXPECT_EQ(t.w.d().LanguageSetting.Get(), 1);
  EXPECT_EQ(t.Text("OptionText"), "설정");
  t.Call("EnglishLanguage");
  t.w.Start();  // the next start of the play scene takes the device's language again
  EXPECT_EQ(t.w.d().LanguageSetting.Get(), 1);
  EXPECT_EQ(t.Text("BrokenPartsBtn/BrokenPartsText"), "최소");
}

TEST(OptionLinks, EachButtonHandsItsLinkToTheLinkOpener) {
  Options t(
      Settings("review_link = https://r.example/app\ndeveloper_link = https://d.example/dev\n"));
  std::vector<std::string> opened;
  t.w.engine().app().SetLinkOpener([&](const std::string& url) { opened.push_back(url); });
  t.Call("ReviewBtn");
  EXPECT_EQ(t.w.Sounds(), Lines{"btnClick02Effect play"});
  t.Call("CafeBtn");
  EXPECT_EQ(t.w.Sounds(), Lines{"btnClick02Effect play"});
  EXPECT_EQ(opened, (Lines{"https://r.example/app", "https://d.example/dev"}));

  Options none{tb::GameSettings{}};  // no settings file: no links, a log line for each press
  none.w.engine().app().SetLinkOpener([&](const std::string& url) { opened.push_back(url); });
  none.Call("ReviewBtn");
  none.Call("CafeBtn");
  EXPECT_EQ(opened.size(), 2u);
  EXPECT_EQ(none.w.Sounds(), (Lines{"btnClick02Effect play", "btnClick02Effect play"}));
  const Lines log = none.w.engine().log().Lines();
  EXPECT_EQ(std::count(log.begin(), log.end(), "options: the settings give no review link"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "options: the settings give no developer link"), 1);
}

TEST(OptionHelp, TheHelpPanelOpensAndClosesWithItsText) {
  Options t;
  t.Call("BugFixPanelOn");
  EXPECT_TRUE(t.Shown("BugFixPanel"));
  EXPECT_EQ(t.w.Sounds(), Lines{"btnClick02Effect play"});
  t.w.Frame();
  EXPECT_EQ(t.Text("BugFixPanelText").rfind("*격파갯수 이상버그 해결방법:", 0), 0u);
  t.Tap("BugFixPanelCloseBtn");
  EXPECT_FALSE(t.Shown("BugFixPanel"));
  EXPECT_EQ(t.w.Sounds(), Lines{"btnClick02Effect play"});
}

// The breaking loop's speed button sits in the panel beside its caption.
TEST(OptionPanel, HoldsTheSkillSpeedButtonAndTheCloudRows) {
  Options t;
  for (const char* name : {"SkillSpeedBtn", "SkillSpeedInfoText", "CloudSaveBtn",
                           "SaveDataCheckBtn", "CloudLoadBtn", "ExitBtn", "CodeBtn", "ResetBtn"})
    EXPECT_TRUE(t.w.scene().Find(name)->IsWithin(*t.w.scene().Find("OptionPanel"))) << name;
  EXPECT_EQ(t.w.scene().Find("CloudBtn"), nullptr) << "the options button takes its place";
  t.w.d().SkillSpeed.Set(2);
  t.Tap("OptionBtn");
  // The list's end.
  t.w.scene().Find("OptionScrollRect")->Get<pf::ScrollView>()->SetVerticalPosition(0);
  t.Tap("SkillSpeedBtn");
  EXPECT_EQ(t.w.d().SkillSpeed.Get(), 3);
  EXPECT_EQ(t.Text("SkillSpeedBtnText"), "빠름");
}

// ---- the reset ----

TEST(OptionReset, TheConfirmationCancelsOrResetsInOneFrameBeforeTheTitle) {
  Options t;
  t.Tap("OptionBtn");
  t.Tap("ResetBtn");
  EXPECT_TRUE(t.Shown("ResetPanel"));
  EXPECT_TRUE(t.Shown("OptionPanel")) << "the options stay open behind it";
  t.w.Sounds();
  t.Tap("ResetCancleBtn");
  EXPECT_FALSE(t.Shown("ResetPanel"));
  EXPECT_EQ(t.w.Sounds(), Lines{"btnNoEffect play"});

  tb::StateKeys& keys = t.w.keys();
  keys.gem.Set(500);
  keys.CodeApply177.Set(1);
  keys.isEffectSound.Set(0);
  keys.isBGM.Set(0);
  t.Call("ResetPanelOn");
  t.w.Sounds();
  // The confirmation's steps, as its button runs them inside a frame: the title is asked for,
  // and replaces the play scene once they have all run.
  tb::OptionCntl& o = t.o();
  o.ResetOK();
  EXPECT_FALSE(o.ResetPanel->activeSelf());
  EXPECT_EQ(o.isOptionPanel, 0);
  EXPECT_EQ(keys.gem.Get(), 0);
  EXPECT_EQ(keys.CodeApply177.Get(), 0);
  EXPECT_EQ(keys.maxHandHp.Get(), 100);
  EXPECT_EQ(keys.BuffPower.Get(), 1);
  // The idle track whatever the music option said, and the confirmation's cue once the
  // options read their defaults again.
  EXPECT_EQ(t.w.Sounds(), (Lines{"audioIdle play", "audioFever stop", "audioChallange stop",
                                 "btnOKEffect play"}));
  EXPECT_EQ(t.w.engine().scene()->name(), "Main");
  t.w.Frame();
  EXPECT_EQ(t.w.engine().scene()->name(), "Title");
}

// ---- gift codes ----

TEST(GiftCodes, EachCodePaysItsGemsOnceAndClosesTheDoor) {
  const std::pair<const char*, int> codes[] = {
      {"quemtaxir3016", 110},   {"pivlunexa4038", 700},   {"sarkomedu2051", 1500},
      {"tubrelika6304", 8000},  {"wenstracol0619", 18000}, {"hiprazent3142", 50000},
      {"nolbestavi2063", 100000}, {"cemviraku5720", 500}};
  for (auto [code, gems] : codes) {
    SCOPED_TRACE(code);
    Options t;
    t.w.d().gem.Set(3);
    t.EnterCode(code);
    EXPECT_EQ(t.w.d().gem.Get(), 3 + gems);
    EXPECT_EQ(t.w.d().CodeApply177.Get(), 1);
    EXPECT_EQ(t.Message(), "적용되었습니다!");
    EXPECT_EQ(t.w.Sounds(), Lines{"btnGemEffect play"});
    EXPECT_FALSE(t.Shown("CodePanel"));
    EXPECT_EQ(t.o().CodeText->text(), code) << "the typed text stays";
  }
}

TEST(GiftCodes, AnAcceptedCodeRefusesEveryLaterOneUntilTheReset) {
  Options t;
  t.w.d().LanguageSetting.Set(2);
  t.EnterCode("quemtaxir3016");
  EXPECT_EQ(t.Message(), "Applied!");
  t.w.Frame(200);  // the message fades away
  const std::string faded = t.Message();
  t.EnterCode("pivlunexa4038");
  EXPECT_EQ(t.w.d().gem.Get(), 110);
  EXPECT_EQ(t.Message(), faded) << "no message";
  EXPECT_EQ(t.w.Sounds(), Lines{"btnNoEffect play"});
  EXPECT_FALSE(t.Shown("CodePanel"));

  for (int flag : {2, -1}) {  // any value but 0 refuses
    t.w.d().CodeApply177.Set(flag);
    t.EnterCode("pivlunexa4038");
    EXPECT_EQ(t.w.d().gem.Get(), 110);
  }
  t.w.d().CodeApply177.Set(0);  // as the full reset leaves it
  t.EnterCode("pivlunexa4038");
  EXPECT_EQ(t.w.d().gem.Get(), 810);
}

// A code must match exactly; a wrong one closes the window silently and the next right one
// still counts.
TEST(GiftCodes, OnlyTheExactTextIsAccepted) {
  for (const char* typed : {"wrongcode0000", "", "QUEMTAXIR3016", "quemtaxir3016 ",
                            " quemtaxir3016", "quemtaxir301", "pivlunexa4038pivlunexa4038"}) {
    SCOPED_TRACE(std::string("'") + typed + "'");
    Options t;
    const std::string before = t.Message();
    t.EnterCode(typed);
    EXPECT_EQ(t.w.d().gem.Get(), 0);
    EXPECT_EQ(t.w.d().CodeApply177.Get(), 0);
    EXPECT_EQ(t.Message(), before);
    EXPECT_EQ(t.w.Sounds(), Lines{"btnNoEffect play"});
    EXPECT_FALSE(t.Shown("CodePanel"));
    t.EnterCode("sarkomedu2051");
    EXPECT_EQ(t.w.d().gem.Get(), 1500);
  }
}

TEST(GiftCodes, TheWindowAndItsField) {
  Options t;
  t.Tap("OptionBtn");
  t.w.Sounds();
  t.Tap("CodeBtn");
  EXPECT_TRUE(t.Shown("CodePanel"));
  EXPECT_EQ(t.o().isOptionPanel, 0);
  EXPECT_FALSE(t.Shown("OptionPanel")) << "the options close at the next frame";
  EXPECT_EQ(t.w.Sounds(), Lines{"btnClick02Effect play"});
  // The field is the object `CodeText` itself and keeps at most 20 characters.
  pf::Object* field = t.w.scene().Find("CodeText");
  ASSERT_EQ(field->Get<pf::InputField>(), t.o().CodeText);
  t.w.engine().PostText(field, "가나다라마바사아자차카타파하quemtaxir3016");
  t.w.Frame();
  EXPECT_EQ(t.o().CodeText->text(), "가나다라마바사아자차카타파하quemta");
  t.Tap("CodeCancleBtn");
  EXPECT_FALSE(t.Shown("CodePanel"));
  EXPECT_EQ(t.w.Sounds(), Lines{"btnClick02Effect play"});
  EXPECT_EQ(t.w.d().gem.Get(), 0);
}

// The typed text is never written anywhere but the field.
TEST(GiftCodes, TheTypedTextIsNotLoggedOrStored) {
  Options t;
  t.EnterCode("wenstracol0619");
  t.EnterCode("secretguess99");
  for (const std::string& line : t.w.engine().log().Lines()) {
    EXPECT_EQ(line.find("wenstracol"), std::string::npos) << line;
    EXPECT_EQ(line.find("secretguess"), std::string::npos) << line;
  }
  for (const std::string& key : t.w.store().Keys()) {
    const pf::StoreEntry* e = t.w.store().Find(key);
    if (e && e->kind == pf::StoreEntry::Kind::Text) {
      EXPECT_EQ(e->text.find("wenstracol"), std::string::npos) << key;
    }
  }
}

TEST(GiftCodes, GemsStopAtTheLargestInteger) {
  Options t;
  t.w.d().gem.Set(std::numeric_limits<std::int32_t>::max() - 5);
  t.EnterCode("nolbestavi2063");
  EXPECT_EQ(t.w.d().gem.Get(), std::numeric_limits<std::int32_t>::max());
}

TEST(GiftCodes, NoSettingsFileNoCodes) {
  Options t{tb::GameSettings{}};
  t.EnterCode("quemtaxir3016");
  EXPECT_EQ(t.w.d().gem.Get(), 0);
  EXPECT_EQ(t.w.Sounds(), Lines{"btnNoEffect play"});
}

// ---- the developer switch ----

#if defined(TAPBREAK_DEV_CHEATS)
TEST(OptionCheats, TheSwitchShowsAndHidesTheDeveloperButtons) {
  Options t;
  EXPECT_FALSE(t.Shown("CheatBtns"));
  t.Call("CheatBtnOnOff");
  EXPECT_EQ(t.o().isCheatBtn, 1);
  EXPECT_TRUE(t.Shown("CheatBtns"));
  t.Call("CheatBtnOnOff");
  EXPECT_FALSE(t.Shown("CheatBtns"));
  t.o().isCheatBtn = 3;
  t.Call("CheatBtnOnOff");
  EXPECT_EQ(t.o().isCheatBtn, 3);
  EXPECT_EQ(t.w.Sounds(), Lines{});
}
#else
TEST(OptionCheats, APlayerBuildHasNoDeveloperSwitchOrButtons) {
  Options t;
  EXPECT_FALSE(t.w.engine().CallOperation("OptionCntl.CheatBtnOnOff"));
  EXPECT_EQ(t.w.scene().Find("CheatBtns"), nullptr);
  EXPECT_EQ(t.w.scene().Find("CheatBtn"), nullptr);
  EXPECT_EQ(t.o().isCheatBtn, 0);
}
#endif

}  // namespace
