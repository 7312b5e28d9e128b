// The title scene: background by stage, texts by device language, its own sounds, the pulsing
// prompt and the touch that enters the play scene.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "app/driver/GameSetup.h"
#include "platform/Engine.h"
#include "platform/Ui.h"

namespace tb {
namespace {

// Owns one store and one engine. The engine is built on the store, so the store is declared first
// and outlives it. The language is set before InstallGame, and loading is left to Load, so a test
// can still plant stored values with SetInt before the title wakes.
struct TitleWorld {
  pf::Store store;
  pf::Engine engine{store};

  explicit TitleWorld(pf::Language language = pf::Language::Korean) {
    engine.app().SetDeviceLanguage(language);
    InstallGame(engine);
  }
  void SetInt(const char* key, int value) { store.SetInt(store.Intern(key), value); }
  // Loads the title and runs its first frame (wake, start, first frame step).
  void Load() {
    // The scene's objects can already be found after AfterCallback, but their start steps run only
    // in Frame. PromptStartingAboveTheTopGrowsOnceThenShrinks makes these calls itself to change
    // an object in between.
    engine.LoadScene("Title");
    engine.AfterCallback();
    engine.Frame();
  }
  pf::Object* Find(const char* name) const { return engine.scene()->Find(name); }
  // The name must exist in the current scene, because the result of Find is used without a null
  // check here and in the helpers below.
  bool Shown(const char* name) const { return Find(name)->ActiveInHierarchy(); }
  std::string Text(const char* name) const { return Find(name)->GetInChildren<pf::Text>()->text(); }
  std::string Sprite(const char* name) const { return Find(name)->Get<pf::Image>()->sprite(); }
  float ScaleX() const { return Find("SubText")->localScale().x; }
  // Posts a press and a release at the object's own position, then runs the frame that handles
  // both. A scene change caused by the tap is complete on return.
  void Tap(const char* name) {
    pf::Vec3 p = Find(name)->WorldPosition();
    engine.PostPointerDown({p.x, p.y});
    engine.PostPointerUp({p.x, p.y});
    engine.Frame();
  }
};

// Takes the sounds logged since the last call, in order. Taking empties the log, so a second call
// shows only newer sounds.
std::string SoundLog(pf::Engine& engine) {
  std::string joined;
  for (const std::string& s : engine.TakeSoundLog()) joined += (joined.empty() ? "" : ", ") + s;
  return joined;
}

// The cases sit on both sides of each limit: 13 is the last stage with titleBG02, 14 to 26 give
// titleBG03, and 27 starts titleBG04. An absent or negative stage counts as the lowest group.
TEST(TitleScene, BackgroundByStage) {
  struct Case {
    std::optional<int> stage;  // nullopt: "thingStage" absent
    const char* sprite;
  } cases[] = {{std::nullopt, "titleBG02"}, {-3, "titleBG02"}, {0, "titleBG02"}, {13, "titleBG02"},
               {14, "titleBG03"},           {26, "titleBG03"}, {27, "titleBG04"}, {57, "titleBG04"}};
  for (const Case& c : cases) {
    TitleWorld world;
    if (c.stage) world.SetInt("thingStage", *c.stage);
    world.Load();
    // In a failure message -999 marks the case with no stored stage.
    EXPECT_EQ(world.Sprite("TitleBGImage"), c.sprite) << (c.stage ? *c.stage : -999);
    if (!c.stage) {
      EXPECT_FALSE(world.store.Has(world.store.Intern("thingStage")));  // not written
    }
  }
}

TEST(TitleScene, FollowsTheDeviceLanguageNotTheStoredChoice) {
  TitleWorld world(pf::Language::Korean);
  world.SetInt("LanguageSetting", 2);  // English chosen in the options
  world.Load();
  EXPECT_TRUE(world.Shown("TitleKor"));
  EXPECT_FALSE(world.Shown("TitleEng"));
  EXPECT_EQ(world.Text("SubTextText"), "화면을 터치하세요!");
  EXPECT_EQ(world.Text("LoadingTextText"), "로딩중...");
  // rfind with position 0 can match only at the beginning, so this is a starts-with test that
  // leaves the rest of the long text open.
  EXPECT_EQ(world.Text("WarningText").rfind("*주의\n구글", 0), 0u);
  EXPECT_FALSE(world.Shown("LoadingText"));

  // A language change while the title is on show switches at the next frame.
  world.engine.app().SetDeviceLanguage(pf::Language::Other);
  world.engine.Frame();
  EXPECT_FALSE(world.Shown("TitleKor"));
  EXPECT_TRUE(world.Shown("TitleEng"));
  EXPECT_EQ(world.Text("SubTextText"), "TOUCH TO START!");
  EXPECT_EQ(world.Text("LoadingTextText"), "Loading...");
  EXPECT_EQ(world.Text("WarningText").rfind("*WARNING\nPlease", 0), 0u);
  // The stored choice is still 2 after two device languages, so the title left it alone.
  EXPECT_EQ(world.store.GetInt(world.store.Intern("LanguageSetting"), 0), 2);

  TitleWorld english(pf::Language::English);
  english.Load();
  EXPECT_TRUE(english.Shown("TitleEng"));
  EXPECT_EQ(english.Text("SubTextText"), "TOUCH TO START!");
}

TEST(TitleScene, TouchEntersThePlaySceneWithItsSoundsWhateverTheOptions) {
  TitleWorld world;
  world.SetInt("isBGM", 0);
  world.SetInt("isEffectSound", 0);
  world.Load();
  // Also empties the log, so the check after the tap sees only the sounds of the touch.
  EXPECT_EQ(SoundLog(world.engine), "audioChallange play");
  EXPECT_EQ(world.engine.scene()->name(), "Title");
  EXPECT_TRUE(world.engine.operations().Has("TitleManager.TouchToStart"));

  world.Tap("StartButton");
  EXPECT_EQ(world.engine.scene()->name(), "Main");
  EXPECT_EQ(SoundLog(world.engine), "btnGemEffect play, audioChallange stop");
  // The operation exists only as long as the title scene does.
  EXPECT_FALSE(world.engine.operations().Has("TitleManager.TouchToStart"));
}

TEST(TitleScene, TouchByOperationRunsEveryStepBeforeTheLoad) {
  TitleWorld world;
  world.Load();
  world.engine.TakeSoundLog();
  // Outside a frame the load happens when the operation returns.
  ASSERT_TRUE(world.engine.CallOperation("TitleManager.TouchToStart"));
  EXPECT_EQ(world.engine.scene()->name(), "Main");
  EXPECT_EQ(SoundLog(world.engine), "btnGemEffect play, audioChallange stop");
}

TEST(TitleScene, PromptPulsesOneStepPerFrameInBeatsOf22) {
  TitleWorld world;
  world.Load();
  // The routine's first pass ran inside the start step.
  EXPECT_FLOAT_EQ(world.ScaleX(), 1.01f);
  float lowest = world.ScaleX(), highest = world.ScaleX();
  int turnsDown = 0, lastTurn = 0, beat = 0;
  float previous = world.ScaleX();
  bool rising = true;
  for (int frame = 1; frame <= 200; ++frame) {
    world.engine.Frame();
    float x = world.ScaleX();
    EXPECT_NEAR(std::fabs(x - previous), 0.01f, 1e-4f) << frame;
    if (rising && x < previous) {
      // A turn is the first falling frame after a rising one. lastTurn 0 means none yet, which
      // works because frames count from 1. With 22 frames a beat, 200 frames hold about nine
      // turns.
      ++turnsDown;
      if (lastTurn) beat = frame - lastTurn;
      lastTurn = frame;
    }
    rising = x > previous;
    lowest = std::min(lowest, x);
    highest = std::max(highest, x);
    previous = x;
  }
  EXPECT_GE(turnsDown, 8);
  EXPECT_EQ(beat, 22);
  // A beat of 22 steps of 0.01 makes 0.11 up and 0.11 down, so the scale runs between about 1.0
  // and 1.11.
  EXPECT_GT(highest, 1.1f);
  EXPECT_LT(highest, 1.125f);
  EXPECT_GT(lowest, 0.985f);
  EXPECT_LE(lowest, 1.0f);
}

TEST(TitleScene, PromptStartingAboveTheTopGrowsOnceThenShrinks) {
  TitleWorld world;
  world.engine.LoadScene("Title");
  world.engine.AfterCallback();
  // Set before the first frame, so the routine's first pass already starts from 1.3.
  world.Find("SubText")->SetLocalScale({1.3f, 1.3f, 1.3f});
  world.engine.Frame();
  EXPECT_NEAR(world.ScaleX(), 1.31f, 1e-5f);  // the first pass grows (direction 0 at creation)
  world.engine.Frame();
  EXPECT_NEAR(world.ScaleX(), 1.30f, 1e-5f);
  int frames = 0;
  while (world.ScaleX() > 1.0f && frames < 100) {
    world.engine.Frame();
    ++frames;
  }
  // From 1.30 down to 1.0 in steps of 0.01 is 30 frames. Rounding in the summed floats can move
  // the end by one.
  EXPECT_NEAR(frames, 30, 1);
  world.engine.Frame();
  world.engine.Frame();
  // Two more shrinking steps would have reached about 0.98.
  EXPECT_GT(world.ScaleX(), 0.995f);  // grows again from the bottom
}

}  // namespace
}  // namespace tb
