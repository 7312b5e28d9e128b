// The play screen and the title as the window draws them: every one-line amount keeps to one
// line inside its box at the largest amount of its display, in both languages and at two window
// scales; a floating text's copy is drawn only once the game wrote its amount; the camera's
// shake moves the world and not the interface; texts are rendered at the window's pixel size;
// the title's texts are outlined on every title background.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app/window/SceneRenderer.h"
#include "app/window/SurfaceCanvas.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "platform/Ui.h"
#include "play/ClickScreen.h"
#include "play/RandomBoxRewards.h"
#include "play/UnitGroupText.h"
#include "state/StateKeys.h"
#include "state/Things.h"
#include "tests/window_draw/WindowWorld.h"

namespace tbtest {
namespace {

// The game's scene laid out by the window's renderer on the software canvas of a window of
// the size asked for (SDL's dummy video driver).
class ScreenWorld {
 public:
  explicit ScreenWorld(pf::Language language = pf::Language::Korean) {
    engine_.log().SetEcho(false);
    engine_.app().SetDeviceLanguage(language);
    tb::InstallGame(engine_);
    tb::StateKeys(store_).UpdateInfo177.Set(0);  // the update notice would cover the screen
  }
  ~ScreenWorld() {
    renderer_.reset();
    canvas_.reset();
    if (window_) SDL_DestroyWindow(window_);
  }
  pf::Engine& engine() { return engine_; }
  pf::Store& store() { return store_; }
  pf::Scene& scene() { return *engine_.scene(); }
  float scale() const { return box_.scale; }

  bool Open(const std::string& sceneName, int width, int height) {
    if (!sdl_.session->ok) return false;
    engine_.LoadScene(sceneName);
    engine_.AfterCallback();
    engine_.Frame();
    window_ = SDL_CreateWindow("screen", 0, 0, width, height, 0);
    if (!window_) return false;
    canvas_ = std::make_unique<tb::SurfaceCanvas>(window_);
    box_ = tb::Letterbox::Fit({width, height}, {width, height});
    std::string error;
    if (!canvas_->Resize(box_, error)) return false;
    renderer_ = std::make_unique<tb::SceneRenderer>(
        *canvas_, engine_.log(), std::string(TAPBREAK_BINARY_DIR) + "/assets/sprites");
    return renderer_->Open(error);
  }
  const tb::DrawList& Build() { return renderer_->Build(engine_, box_.scale); }
  // The pictures drawn for an object in the last Build.
  std::vector<tb::DrawItem> ItemsOf(const pf::Object* o) {
    std::vector<tb::DrawItem> out;
    for (const tb::DrawItem& item : last_)
      if (o && item.object == o->id()) out.push_back(item);
    return out;
  }
  void Frame() {
    engine_.Frame();
    last_ = Build();
  }
  void Layout() { last_ = Build(); }
  // A shown copy of a template under its anchor, as the play screen makes one.
  pf::Object* CopyAt(const char* templ, const char* anchor) {
    pf::Object* a = scene().Find(anchor);
    pf::Object* o = scene().Instantiate(*scene().Find(templ), nullptr);
    o->SetParent(a, false);
    o->SetWorldPosition(a->WorldPosition());
    return o;
  }

 private:
  DummySdl sdl_;
  pf::Store store_;
  pf::Engine engine_{store_, 7};
  SDL_Window* window_ = nullptr;
  std::unique_ptr<tb::SurfaceCanvas> canvas_;
  std::unique_ptr<tb::SceneRenderer> renderer_;
  tb::Letterbox box_;
  tb::DrawList last_;
};

// The largest amount each one-line display of the play screen can show, as the game writes it.
struct Display {
  const char* object;
  std::string text;
  int fontStep = 0;  // added to the font size (a critical hit's damage text)
};

std::vector<Display> LargestAmounts(int language) {
  using tb::FormatUnitGroups;
  using tb::WholeNumberText;
  const bool korean = language == 1;
  const double most = DBL_MAX;
  const float mostF = FLT_MAX;
  std::string reward;
  for (const tb::UnitGroupDisplay* d :
       {&tb::kBreakRewardTextFormat, &tb::kGoldBarRewardTextFormat, &tb::kTouchRewardTextFormat}) {
    std::string t = FormatUnitGroups(most, *d->ForLanguage(language));
    if (t.size() > reward.size()) reward = t;
  }
  std::string boxName;
  for (int row = 1; row <= tb::kThingCount; ++row)
    if (tb::RandomBoxName(row).size() > boxName.size()) boxName = tb::RandomBoxName(row);
  std::string most32 = WholeNumberText(std::numeric_limits<std::int32_t>::max());
  return {
      {"goldText", FormatUnitGroups(most, *tb::kGoldTextFormat.ForLanguage(language))},
      {"powerText", WholeNumberText(most)},
      {"HpText", WholeNumberText(mostF) +
                     FormatUnitGroups(mostF, *tb::kThingHpTextFormat.ForLanguage(language))},
      {"DestroyCountUI", "X " + most32 + (korean ? "개 격파" : " destroyed")},
      {"HandHpText", WholeNumberText(mostF) + "/" + WholeNumberText(mostF) + " (+" +
                         WholeNumberText(mostF) + (korean ? "/초)" : "/sec)")},
      {"SkillDamageText", std::string("<color=yellow>") + (korean ? "파워 " : "Power x") +
                              "-2147483648" + (korean ? "배" : "") + "</color>"},
      {"GoldRewardText", *tb::RandomBoxGoldText(most, language)},
      {"GemRewardText", *tb::RandomBoxGemText(std::numeric_limits<std::int32_t>::max(), language)},
      {"ThingKindText", boxName},
      {"DamageText", FormatUnitGroups(most, *tb::kDamageTextFormat.ForLanguage(language)), 20},
      {"RewardText", reward},
  };
}

TEST(PlayScreenTexts, TheLargestAmountsKeepToOneLineInsideTheirBoxes) {
  for (pf::Language language : {pf::Language::Korean, pf::Language::English}) {
    for (Size size : {Size{576, 1024}, Size{346, 614}}) {
      const int setting = language == pf::Language::Korean ? 1 : 2;
      SCOPED_TRACE(std::string(setting == 1 ? "Korean " : "English ") + Name(size));
      ScreenWorld w(language);
      ASSERT_TRUE(w.Open("Main", size.w, size.h));
      // Each display shown (the random box's panel, a box in flight, the skill text); the
      // floating texts are copies under their anchors.
      pf::Object* box =
          w.scene().Instantiate(*w.scene().Find("RandomBox"), w.scene().Find("RandomBoxPos"));
      std::vector<std::pair<Display, pf::Object*>> shown;
      for (const Display& d : LargestAmounts(setting)) {
        pf::Object* o =
            std::string(d.object) == "DamageText"   ? w.CopyAt("DamageText", "DamageTextSpawnPos")
            : std::string(d.object) == "RewardText" ? w.CopyAt("RewardText", "RewardTextSpawnPos")
            : std::string(d.object) == "ThingKindText" ? box->Child("ThingKindText")
                                                       : w.scene().Find(d.object);
        ASSERT_NE(o, nullptr) << d.object;
        for (pf::Object* up = o; up; up = up->parent()) up->SetActive(true);  // hidden panels
        auto* text = o->Get<pf::Text>();
        text->SetText(d.text);
        text->SetFontSize(text->fontSize() + d.fontStep);
        shown.push_back({d, o});
      }
      w.Layout();
      for (auto& [d, o] : shown) {
        SCOPED_TRACE(d.object);
        auto items = w.ItemsOf(o);
        ASSERT_EQ(items.size(), 1u);
        const tb::DrawItem& item = items[0];
        pf::Vec3 p = o->WorldPosition(), s = o->WorldScale();
        const float k = w.scale();
        float boxWidth = o->size().x * std::abs(s.x) * k, left = (288 + p.x) * k - boxWidth / 2;
        EXPECT_LE(item.dst.w, boxWidth + 1);
        EXPECT_GE(item.dst.x, left - 1);
        EXPECT_LE(item.dst.x + item.dst.w, left + boxWidth + 1);
        EXPECT_GE(item.dst.x, 0);  // inside the window
        EXPECT_LE(item.dst.x + item.dst.w, 576 * k + 1);
        float font = o->Get<pf::Text>()->fontSize() * std::abs(s.y) * k;
        EXPECT_LT(item.dst.h, 1.6f * font + 2);  // one line
      }
    }
  }
}

// A floating text's copy has no text until its behaviour writes the amount, in the frame after
// the tap (the reward text: after the break's settlement), so nothing is drawn for it before.
TEST(PlayScreenTexts, AFloatingCopyIsDrawnOnlyWithItsOwnAmount) {
  ScreenWorld w;
  ASSERT_TRUE(w.Open("Main", 555, 987));
  tb::StateKeys keys(w.store());
  w.engine().CallOperation("ClickScreen.ScreenClick");  // between frames, as auto breaking taps
  auto copies = [&](const char* name) {
    std::vector<pf::Object*> out;
    for (pf::Object* o : w.scene().objects())
      if (o && o->name() == name && o->ActiveInHierarchy()) out.push_back(o);
    return out;
  };
  ASSERT_EQ(copies("DamageText").size(), 1u);
  w.Layout();
  EXPECT_TRUE(w.ItemsOf(copies("DamageText")[0]).empty());
  w.Frame();
  EXPECT_EQ(w.ItemsOf(copies("DamageText")[0]).size(), 1u);
  EXPECT_EQ(copies("DamageText")[0]->Get<pf::Text>()->text(), "-1");

  // A tap that breaks the thing: the reward text comes with the next frame's settlement.
  keys.maxHp.Set(1);
  tb::ClickScreen::clickScreen->HpSlider->SetMax(1);
  w.Frame();
  for (int i = 0; i < 30 && copies("RewardText").empty(); ++i) {
    w.engine().CallOperation("ClickScreen.ScreenClick");
    w.Frame();
    for (pf::Object* o : copies("RewardText")) {
      bool written = !o->Get<pf::Text>()->text().empty();
      EXPECT_EQ(w.ItemsOf(o).empty(), !written);
    }
  }
  ASSERT_FALSE(copies("RewardText").empty());
  w.Frame();
  EXPECT_EQ(w.ItemsOf(copies("RewardText")[0]).size(), 1u);
}

TEST(PlayScreenTexts, TheCameraShakeMovesTheWorldNotTheInterface) {
  ScreenWorld w;
  ASSERT_TRUE(w.Open("Main", 576, 1024));
  const char* world[] = {"Thing", "BGImage", "PlayerAni"};
  const char* interface[] = {"TopBar",       "goldText",    "powerText",    "HpSlider",
                             "HandHpSlider", "FeverSlider", "SkillSpeedBtn"};
  auto firstX = [&](const char* name) {
    auto items = w.ItemsOf(w.scene().Find(name));
    return items.empty() ? -1e9f : items[0].dst.x + items[0].dst.y * 10000;
  };
  w.Layout();
  std::vector<float> still;
  for (const char* name : interface) still.push_back(firstX(name));
  float thing = firstX("Thing");
  tb::ClickScreen::clickScreen->ShakeAll(1);
  int moved = 0;
  for (int i = 0; i < 10; ++i) {
    w.Frame();
    for (std::size_t j = 0; j < std::size(interface); ++j)
      EXPECT_EQ(firstX(interface[j]), still[j]) << interface[j];
    moved += firstX("Thing") != thing;
    for (const char* name : world) EXPECT_FALSE(w.ItemsOf(w.scene().Find(name)).empty()) << name;
  }
  EXPECT_GT(moved, 5);
}

// At about 0.6 of the full size a label is a plain copy of letters rendered at 0.6 of the font,
// not the full-size letters scaled down.
TEST(PlayScreenTexts, TextsAreRenderedAtTheWindowsPixelSize) {
  float heights[2];
  int i = 0;
  for (Size size : {Size{576, 1024}, Size{346, 614}}) {
    ScreenWorld w;
    ASSERT_TRUE(w.Open("Main", size.w, size.h));
    w.Layout();
    auto items = w.ItemsOf(w.scene().Find("FeverLabel"));
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].dst.w, items[0].src.w);
    EXPECT_EQ(items[0].dst.h, items[0].src.h);
    heights[i++] = items[0].dst.h;
  }
  EXPECT_NEAR(heights[1], heights[0] * 614 / 1024, 2);
}

// On each title background (stages 1, 20 and 40), the white prompt and notice have dark pixels
// of their outline among their bright ones.
TEST(TitleTexts, OutlinedOnEveryBackground) {
  for (int stage : {1, 20, 40}) {
    SCOPED_TRACE(stage);
    WindowWorld w;
    w.store().SetInt(w.store().Intern("thingStage"), stage);
    ASSERT_TRUE(w.Open(576, 1024, "Title")) << w.error();
    w.Frames(3);
    SDL_Surface* picture = w.Picture(ShotPath("title_outline.png"));
    ASSERT_NE(picture, nullptr) << w.error();
    for (const char* name : {"SubTextText", "WarningText"}) {
      SCOPED_TRACE(name);
      pf::Object* o = w.engine().scene()->Find(name);
      pf::Vec3 p = o->WorldPosition(), s = o->WorldScale();
      int x0 = static_cast<int>(288 + p.x - o->size().x * s.x / 2),
          y0 = static_cast<int>(512 - p.y - o->size().y * s.y / 2);
      int bright = 0, dark = 0;
      for (int y = std::max(0, y0); y < std::min(1024, y0 + static_cast<int>(o->size().y * s.y));
           ++y)
        for (int x = std::max(0, x0); x < std::min(576, x0 + static_cast<int>(o->size().x * s.x));
             ++x) {
          Uint32 px = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture->pixels) +
                                                      y * picture->pitch)[x];
          int r = (px >> 16) & 0xff, g = (px >> 8) & 0xff, b = px & 0xff;
          bright += r >= 220 && g >= 220 && b >= 220;
          dark += r <= 70 && g <= 70 && b <= 70;
        }
      EXPECT_GT(bright, 100);
      EXPECT_GT(dark, bright / 2);
    }
    SDL_FreeSurface(picture);
  }
}

}  // namespace
}  // namespace tbtest
