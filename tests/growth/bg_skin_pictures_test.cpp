// The play screen's background pictures: the chosen background, and the planet things' space
// pictures on the background, the planet layer and the challenge's background by thing, level,
// view, break state, gold-bar mode and challenge; the draw order of the layers; the effects of
// the chosen background.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "growth/BgSkinPanelManager.h"
#include "platform/Ui.h"
#include "tests/play/PlayWorld.h"

using tbtest::PlayWorld;

namespace {

// Thing numbers, which index the flag and level keys in Is(n) and Lv(n).
constexpr int kAsteroid = 23, kPlanet = 24, kStar = 25, kBlackHole = 26;
constexpr const char* kUntouched = "bug";  // what each picture shows before a case

tb::BgSkinPanelManager& Bgs(PlayWorld& w) {
  return *w.scene().FindComponent<tb::BgSkinPanelManager>();
}

// Selects thing `n` alone (0: none) at level `lv`.
void Select(PlayWorld& w, int n, int lv) {
  // Flag 0 is part of the loop, so n = 0 leaves flag 0 at 1 and every numbered thing at 0.
  for (int t = 0; t <= tb::kThingCount; ++t) w.keys().Is(t).Set(t == n ? 1 : 0);
  // With n = 0 no level is written, so the levels stored earlier stay as they were.
  if (n > 0) w.keys().Lv(n).Set(lv);
}

// Rows fill this by position: the inputs first, then the pictures expected on PlanetBG, BgImage
// and ChallangeBgImage. A field inserted among the ints shifts the values after it in every row.
struct Case {
  const char* what;
  // isPlanet is an input of its own, not worked out from `selected`, so a row can pair a selected
  // planet with the flag value 2.
  int isPlanet, bg;
  std::vector<int> selected;  // the planet things whose flags are 1
  // One level serves all four planet things. In the rows, condition 1 is intact and 2 is broken.
  int lv, zoomOut, condition, goldBar, delay, challenge;
  const char* saved;  // `savedThingKind`
  const char *layer, *background, *challengeBg;
};

// Three results must be told apart: a picture's name, "empty" for a layer that was cleared, and
// the marker for a picture that was not written at all.
TEST(BgSkinPictures, ByThingLevelViewBreakModeAndChallenge) {
  const char* u = kUntouched;
  // Names are compared exactly, letter case included: the black hole is "Blackhall01zoomin" when
  // intact but "blackhall01zoomin" when broken in the gold-bar delay. That delay also overrides
  // the view: star 4 with zoomOut 1 expects "sun04zoomin". In a challenge BgImage is left alone;
  // planet 4 intact puts its sky on the challenge's background instead, and broken it writes
  // neither.
  const Case cases[] = {
      // isPlanet BG selected lv zoom cond gold delay chal saved -> layer, BgImage, challenge
      {"planet 3 zoomed in", 1, 1, {kPlanet}, 3, 0, 1, 0, 0, 0, "", "Planet03zoomin",
       "planet03zoominair", u},
      {"star 2 zoomed out", 1, 1, {kStar}, 2, 1, 1, 0, 0, 0, "", "sun02zoomout", "universebg02", u},
      {"just broken, outside the gold-bar delay", 1, 1, {kAsteroid}, 2, 0, 2, 0, 0, 0, "", "empty",
       "universebg", u},
      {"planet 3 broken outside a challenge keeps the sky", 1, 1, {kPlanet}, 3, 0, 2, 0, 0, 0, "",
       "empty", "planet03zoominair", u},
      {"challenge on an asteroid", 1, 1, {kAsteroid}, 1, 0, 1, 0, 0, 1, "", "astroid01zoomin", u,
       "universebg"},
      {"planet 4 zoomed in, challenge, broken", 1, 1, {kPlanet}, 4, 0, 2, 0, 0, 1, "", "empty", u,
       u},
      {"planet 4 zoomed in, challenge, intact", 1, 1, {kPlanet}, 4, 0, 1, 0, 0, 1, "",
       "Planet04zoomin", u, "planet04zoominair"},
      {"leaving the planet things", 0, 2, {}, 1, 0, 1, 0, 0, 0, "", "empty", "BgCrossway", u},
      {"an unknown background", 0, 9, {}, 1, 0, 1, 0, 0, 0, "", "empty", u, u},
      {"an unexpected planet flag", 2, 1, {kPlanet}, 3, 0, 1, 0, 0, 0, "", u, u, u},
      {"planet zoomed out", 1, 1, {kPlanet}, 3, 1, 1, 0, 0, 0, "", "planet03zoomout",
       "universebg02", u},
      {"planet 5: no layer", 1, 1, {kPlanet}, 5, 0, 1, 0, 0, 0, "", u, "universebg02", u},
      {"asteroid zoomed in at any level", 1, 1, {kAsteroid}, 7, 0, 1, 0, 0, 0, "",
       "astroid01zoomin", "universebg", u},
      {"asteroid 7 zoomed out: no layer", 1, 1, {kAsteroid}, 7, 1, 1, 0, 0, 0, "", u, "universebg",
       u},
      {"asteroid 4 zoomed out", 1, 1, {kAsteroid}, 4, 1, 1, 0, 0, 0, "", "astroid04zoomout",
       "universebg", u},
      {"black hole zoomed in", 1, 1, {kBlackHole}, 9, 0, 1, 0, 0, 0, "", "Blackhall01zoomin",
       "universebg02", u},
      {"black hole zoomed out", 1, 1, {kBlackHole}, 1, 1, 1, 0, 0, 0, "", "blackhall01zoomout",
       "universebg02", u},
      {"the first flag wins", 1, 1, {kStar, kAsteroid}, 1, 0, 1, 0, 0, 0, "", "astroid01zoomin",
       "universebg", u},
      {"broken in the gold-bar delay", 1, 1, {kPlanet}, 2, 0, 2, 0, 1, 0, "", "planet02zoomin",
       "universebg02", u},
      {"star broken in the delay", 1, 1, {kStar}, 4, 1, 2, 0, 1, 0, "", "sun04zoomin",
       "universebg02", u},
      {"black hole broken in the delay", 1, 1, {kBlackHole}, 1, 0, 2, 0, 1, 0, "",
       "blackhall01zoomin", "universebg02", u},
      {"gold bar for the planet at 3", 1, 1, {}, 3, 0, 1, 1, 0, 0, "행성", "Planet03zoomin",
       "planet03zoominair", u},
      {"gold bar for the star", 1, 1, {}, 1, 0, 1, 1, 0, 0, "별", "Sun01zoomin", u, u},
      {"gold bar for the black hole", 1, 1, {}, 1, 0, 1, 1, 0, 0, "블랙홀", "Blackhall01zoomin", u,
       u},
      {"gold bar for an earth thing", 1, 1, {}, 1, 0, 1, 1, 0, 0, "나무젓가락", u, u, u},
      {"gold bar zoomed out", 1, 1, {kStar}, 3, 1, 1, 1, 0, 0, "", "Sun03zoomin", "universebg02", u},
      {"an unexpected break state", 1, 1, {kStar}, 3, 0, 3, 0, 0, 0, "", u, "universebg02", u},
      {"an unexpected challenge flag", 1, 1, {kStar}, 3, 0, 1, 0, 0, 2, "", "Sun03zoomin", u, u},
  };
  // One world serves all the rows, so each row has to write every key and picture it depends on,
  // or the row before would leak into it.
  PlayWorld w;
  w.Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tb::BgSkinPanelManager& bgs = Bgs(w);
    for (pf::Image* image : {bgs.BgImage, bgs.PlanetBG, bgs.ChallangeBgImage})
      image->SetSprite(kUntouched);
    // Clears the planet flags left by the row before.
    Select(w, 0, 0);
    // Flags are set directly because Select allows one thing only, and a row may need two: with 23
    // and 25 both set, the asteroid's picture is expected.
    for (int n : c.selected) w.keys().Is(n).Set(1);
    // All four levels are set because gold-bar rows may have no flag on: the saved planet kind at
    // level 3 must still give "Planet03zoomin".
    for (int n : {kAsteroid, kPlanet, kStar, kBlackHole}) w.keys().Lv(n).Set(c.lv);
    auto& k = w.keys();
    k.isPlanet.Set(c.isPlanet);
    k.BG.Set(c.bg);
    k.zoomOut.Set(c.zoomOut);
    k.thingCondition.Set(c.condition);
    k.isGoldBar.Set(c.goldBar);
    k.goldbardelay.Set(c.delay);
    k.isChallange.Set(c.challenge);
    k.savedThingKind.Set(c.saved);
    // Called directly, without a frame, because the frame step works out isPlanet from the
    // selection and would replace the value set by hand.
    w.engine().CallOperation("BgSkinPanelManager.BGCondition");
    EXPECT_EQ(bgs.PlanetBG->sprite(), c.layer);
    EXPECT_EQ(bgs.BgImage->sprite(), c.background);
    EXPECT_EQ(bgs.ChallangeBgImage->sprite(), c.challengeBg);
  }
}

// The frame step: a planet thing's pictures show in the next frame, with the thing picture
// empty, and leaving the planet things brings the chosen background back.
TEST(BgSkinPictures, FollowTheSelectionFrameByFrame) {
  PlayWorld w;
  // Set before Start, since the first expectations are checked before this test runs a frame of
  // its own.
  w.keys().BG.Set(3);
  w.Start();
  tb::BgSkinPanelManager& bgs = Bgs(w);
  EXPECT_EQ(bgs.BgImage, w.scene().Find("BGImage")->Get<pf::Image>());
  EXPECT_EQ(bgs.ChallangeBgImage, w.scene().Find("ChallangeBGImage")->Get<pf::Image>());
  EXPECT_EQ(bgs.BgImage->sprite(), "BgTowercrane");
  EXPECT_EQ(bgs.PlanetBG->sprite(), "empty");

  // Only the flag and level change here; a single frame has to derive isPlanet and then show the
  // pictures that depend on it.
  Select(w, kPlanet, 4);
  w.Frame();
  EXPECT_EQ(w.keys().isPlanet.Get(), 1);
  EXPECT_EQ(bgs.PlanetBG->sprite(), "Planet04zoomin");
  EXPECT_EQ(bgs.BgImage->sprite(), "planet04zoominair");
  EXPECT_EQ(w.cs().Thing->sprite(), "empty");

  // BG has stayed 3 while the planet's sky covered its picture, so the tower crane returns without
  // being chosen again.
  Select(w, 1, 1);
  w.Frame();
  EXPECT_EQ(bgs.BgImage->sprite(), "BgTowercrane");
  EXPECT_EQ(bgs.PlanetBG->sprite(), "empty");
}

// The planet layer lies over both backgrounds and under the thing and its crack overlay.
TEST(BgSkinPictures, PlanetLayerDrawsBetweenBackgroundsAndThing) {
  PlayWorld w;
  w.Start();
  // The walk below visits shown objects only, so the challenge's background must be active to have
  // a place in the order.
  w.cs().ChallangeBGImage->SetActive(true);
  std::vector<std::string> order;
  // A lower index is drawn earlier and so lies underneath.
  w.scene().ForEachShownInDrawOrder([&](pf::Object& o) { order.push_back(o.name()); });
  auto at = [&](const char* name) {
    for (std::size_t i = 0; i < order.size(); ++i)
      if (order[i] == name) return static_cast<int>(i);
    // The failure is recorded here because -1 alone would satisfy a "less than" check when the
    // missing name is on the left. ASSERT macros cannot be used in a lambda that returns a value.
    ADD_FAILURE() << name << " is not drawn";
    return -1;
  };
  EXPECT_LT(at("BGImage"), at("ChallangeBGImage"));
  EXPECT_LT(at("ChallangeBGImage"), at("PlanetBG"));
  EXPECT_LT(at("PlanetBG"), at("Thing"));
  EXPECT_LT(at("PlanetBG"), at("PlanetCrack"));
  EXPECT_EQ(w.scene().Find("PlanetBG")->size(), (pf::Vec2{576, 1024}));
}

TEST(BgSkinEffects, ByChosenBackground) {
  struct Case {
    int bg, chance;
    float restore;
  };
  // Background 5 shares chance 3 with background 3 but restores nothing.
  const Case cases[] = {{1, 1, 0}, {2, 2, 0.1f}, {3, 3, 0.2f}, {4, 1, 0}, {5, 3, 0},
                        {0, 7, 0.5f}, {6, 7, 0.5f}};  // other backgrounds leave both
  PlayWorld w;
  w.Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bg);
    // 7 and 0.5 belong to no background, so finding them afterwards proves nothing was written.
    // They are set again for each row; otherwise background 0 would start from the 3 and 0 left by
    // background 5.
    w.keys().randomBoxProbability.Set(7);
    w.keys().RestoreHpBgBuff.Set(0.5f);
    w.keys().BG.Set(c.bg);
    // Called directly because the frame step writes the effects only while the backgrounds panel
    // is open.
    w.engine().CallOperation("BgSkinPanelManager.EffectByBG");
    EXPECT_EQ(w.keys().randomBoxProbability.Get(), c.chance);
    EXPECT_EQ(w.keys().RestoreHpBgBuff.Get(), c.restore);
  }
}

// Every picture the backgrounds can show is a registered sprite, so none is dropped.
TEST(BgSkinPictures, EveryNameIsRegistered) {
  PlayWorld w;
  // Covers just the names in this list, so a new picture has to be added there to be checked.
  for (const std::string& name : tb::BgSkinSpriteNames())
    EXPECT_TRUE(w.engine().sprites().Known(name)) << name;
}

}  // namespace
