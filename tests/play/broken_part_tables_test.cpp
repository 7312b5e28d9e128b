// The broken-part pair by thing, level, background and view; the throws; the removal times;
// the crack bands at their boundaries.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "play/BrokenPartTables.h"

using tb::BrokenPair;
using tb::BrokenPairFor;

namespace {

constexpr int kNone = -1;

struct PairCase {
  int thing, level, bg, zoom;
  const char* first;   // nullptr: the pair is kept
  const char* second;
};

TEST(BrokenPairTest, ByThingLevelBackgroundAndView) {
  const PairCase cases[] = {
      // Gold bar by background; kept on the land of god.
      {0, 1, 1, 0, "GoldBar01", "GoldBar02"},
      {0, 7, 2, 0, "GoldBarUni01", "GoldBarUni02"},
      {0, 1, 3, 0, nullptr, nullptr},
      {0, 1, 0, 0, nullptr, nullptr},
      // Earth things: one template for four of them, pairs for the others, at every level.
      {1, 3, 1, 0, "Chopstick", "Chopstick"},
      {4, 1, 1, 0, "Tile", "Tile"},
      {11, 9, 1, 0, "Titanium", "Titanium"},
      {12, 1, 1, 0, "Chromsteel", "Chromsteel"},
      {2, 0, 1, 0, "Lumber01", "Lumber02"},
      {6, 5, 3, 1, "Marble01", "Marble02"},
      {10, 12, 2, 0, "Diamond01", "Diamond02"},
      {13, 1, 1, 0, "Enemitanium01", "Enemitanium02"},
      // Universe things 01..09: the level part 01..03, 04 from level 4 on, kept below 1.
      {14, 1, 2, 0, "BegaStone0101", "BegaStone0102"},
      {15, 3, 2, 0, "AlienSkull0301", "AlienSkull0302"},
      {20, 4, 2, 0, "Marble0401", "Marble0402"},
      {22, 9, 2, 0, "Plimvato0401", "Plimvato0402"},
      {18, 0, 2, 0, nullptr, nullptr},
      // Asteroid: one pair in the normal view, a pair by level zoomed out.
      {23, 3, 2, 0, "AstroidZoomin0101", "AstroidZoomin0102"},
      {23, 0, 2, 0, "AstroidZoomin0101", "AstroidZoomin0102"},
      {23, 2, 2, 1, "AstroidZoomout0201", "AstroidZoomout0202"},
      {23, 0, 2, 1, nullptr, nullptr},
      {23, 1, 2, 2, nullptr, nullptr},
      // Planet and star by view and level.
      {24, 1, 2, 0, "PlanetZoomin0101", "PlanetZoomin0102"},
      {24, 6, 2, 1, "PlanetZoomout0401", "PlanetZoomout0402"},
      {25, 2, 2, 0, "SunZoomin0201", "SunZoomin0202"},
      {25, 4, 2, 1, "SunZoomout0401", "SunZoomout0402"},
      {25, 0, 2, 0, nullptr, nullptr},
      {24, 1, 2, -1, nullptr, nullptr},
      // Black hole: kept.
      {26, 1, 2, 0, nullptr, nullptr},
      {26, 1, 2, 1, nullptr, nullptr},
      // God things 01..10: plain at level 1, big at level 2, kept otherwise.
      {27, 1, 3, 0, "DorvikShose01", "DorvikShose02"},
      {36, 2, 3, 0, "ChickenWingBig01", "ChickenWingBig02"},
      {30, 3, 3, 0, nullptr, nullptr},
      {30, 0, 3, 0, nullptr, nullptr},
      // God things 11..20 at every level, 21 kept, 22..30 by number.
      {37, 1, 3, 0, "DionysusCup01", "DionysusCup02"},
      {46, 9, 3, 0, "LightningofZeus01", "LightningofZeus02"},
      {47, 1, 3, 0, nullptr, nullptr},
      {48, 1, 3, 0, "GodThing2201", "GodThing2202"},
      {56, 5, 3, 0, "GodThing3001", "GodThing3002"},
      // No selection.
      {kNone, 1, 1, 0, nullptr, nullptr},
  };
  for (const PairCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "thing " << c.thing << " lv " << c.level << " bg " << c.bg
                                      << " zoom " << c.zoom);
    auto pair = BrokenPairFor(c.thing, c.level, c.bg, c.zoom);
    if (!c.first) {
      EXPECT_FALSE(pair.has_value());
    } else {
      ASSERT_TRUE(pair.has_value());
      EXPECT_EQ(*pair, (BrokenPair{c.first, c.second}));
    }
  }
}

TEST(BrokenPairTest, EveryTemplateIsListedOnceWithItsThing) {
  std::map<std::string, tb::BrokenPartTemplate> byName;
  for (const auto& t : tb::BrokenPartTemplateList()) EXPECT_TRUE(byName.emplace(t.name, t).second) << t.name;
  // Gold bar 4, one-template earth things 4, other earth things 9 x 2, universe 01..09
  // 9 x 4 x 2, asteroid 2 + 8, planet and star 16 each, god 10 x 4 + 10 x 2 + 9 x 2.
  EXPECT_EQ(byName.size(), 4u + 4 + 18 + 72 + 10 + 16 + 16 + 40 + 20 + 18);
  struct Expect {
    const char* name;
    int thing, bg, zoom;
  };
  for (const Expect& e : {Expect{"GoldBarUni02", 0, 2, 0}, Expect{"Chromsteel", 12, 1, 0},
                          Expect{"Marble01", 6, 1, 0}, Expect{"Marble0401", 20, 1, 0},
                          Expect{"AstroidZoomin0102", 23, 1, 0},
                          Expect{"AstroidZoomout0401", 23, 1, 1},
                          Expect{"TesmonShaverBig02", 33, 1, 0}, Expect{"GodThing3002", 56, 1, 0}}) {
    SCOPED_TRACE(e.name);
    ASSERT_TRUE(byName.count(e.name));
    EXPECT_EQ(byName[e.name].thing, e.thing);
    EXPECT_EQ(byName[e.name].bgLv, e.bg);
    EXPECT_EQ(byName[e.name].zoomOut, e.zoom);
  }
}

TEST(BrokenThrowTest, ImpulseAndSpinByView) {
  using tb::BrokenSide;
  struct Case {
    int goldBar, planet, zoom;
    float x, y, spin;  // the right part's; the left part mirrors x and spin
    bool empties;
  };
  const Case cases[] = {
      {1, 1, 1, 1.5f, 6, 1000000, true},  // gold bar first, even over a planet
      {0, 0, 1, 1.5f, 6, 1000000, false},
      {0, 1, 1, 7, 0, -1, false},       // zoomed out: sideways, slow spin
      {0, 1, 0, 10, 0, -0.2f, false},  // normal view: faster, slower spin
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.goldBar << c.planet << c.zoom);
    auto right = tb::BrokenThrowFor(BrokenSide::Right, c.goldBar, c.planet, c.zoom, 1.5f, 6);
    auto left = tb::BrokenThrowFor(BrokenSide::Left, c.goldBar, c.planet, c.zoom, 1.5f, 6);
    ASSERT_TRUE(right && left);
    EXPECT_EQ(right->impulse, (pf::Vec2{c.x, c.y}));
    EXPECT_EQ(left->impulse, (pf::Vec2{-c.x, c.y}));
    EXPECT_FLOAT_EQ(right->spin, c.spin);
    EXPECT_FLOAT_EQ(left->spin, -c.spin);
    EXPECT_EQ(right->emptiesGoldBar, c.empties);
    EXPECT_EQ(left->emptiesGoldBar, c.empties);
  }
  EXPECT_FALSE(tb::BrokenThrowFor(BrokenSide::Right, 0, 2, 0, 1, 1));
  EXPECT_FALSE(tb::BrokenThrowFor(BrokenSide::Left, 0, 1, 2, 1, 1));
  EXPECT_FALSE(tb::BrokenThrowFor(BrokenSide::Left, 2, 1, 2, 1, 1));
}

TEST(BrokenPartsRemainTest, SecondsByLevel) {
  const int expected[] = {10, 9, 8, 8, 7, 7, 6, 5, 4, 3};
  for (int lv = 1; lv <= 10; ++lv) EXPECT_EQ(tb::BrokenPartsRemainSeconds(lv), expected[lv - 1]);
  EXPECT_FALSE(tb::BrokenPartsRemainSeconds(0));
  EXPECT_FALSE(tb::BrokenPartsRemainSeconds(11));
}

// ---- crack overlay -------------------------------------------------------------------------

tb::CrackState Planet(int zoomOut, float hp, float maxHp = 1000, int blackHole = 0,
                      int condition = 1) {
  tb::CrackState s;
  s.isPlanet = 1;
  s.zoomOut = zoomOut;
  s.hp = hp;
  s.maxHp = maxHp;
  s.isUniThing13 = blackHole;
  s.thingCondition = condition;
  return s;
}

std::string Crack(const tb::CrackState& s) { return tb::CrackSprite(s).value_or("<unchanged>"); }

float Below(float v) { return std::nextafter(v, 0.0f); }

TEST(CrackTest, CloseUpBandsAtTheirBoundaries) {
  const float max = 3e11f;  // a large maximum, as the asteroid's
  EXPECT_EQ(Crack(Planet(0, 0, max)), "empty");
  EXPECT_EQ(Crack(Planet(0, Below(0.02f * max), max)), "empty");
  EXPECT_EQ(Crack(Planet(0, 0.02f * max, max)), "zoomin02");
  EXPECT_EQ(Crack(Planet(0, Below(0.1f * max), max)), "zoomin08");
  EXPECT_EQ(Crack(Planet(0, 0.1f * max, max)), "zoomin10");
  EXPECT_EQ(Crack(Planet(0, 0.18f * max, max)), "zoomin18");
  EXPECT_EQ(Crack(Planet(0, Below(0.2f * max), max)), "zoomin18");
  EXPECT_EQ(Crack(Planet(0, 0.2f * max, max)), "zoomin20");
  EXPECT_EQ(Crack(Planet(0, max, max)), "zoomin20");  // a full bar, broken or not
  EXPECT_EQ(Crack(Planet(0, max, max, 0, 2)), "zoomin20");
  // The black hole shows no close-up crack.
  EXPECT_EQ(Crack(Planet(0, 0.5f * max, max, 1)), "empty");
}

TEST(CrackTest, ZoomedOutBandsAtTheirBoundaries) {
  const float max = 1000;
  EXPECT_EQ(Crack(Planet(1, Below(0.1f * max), max)), "empty");
  EXPECT_EQ(Crack(Planet(1, 0.1f * max, max)), "zoomout10");
  EXPECT_EQ(Crack(Planet(1, 0.5f * max, max)), "zoomout50");
  EXPECT_EQ(Crack(Planet(1, Below(0.5f * max), max)), "zoomout40");
  EXPECT_EQ(Crack(Planet(1, Below(max), max)), "zoomout90");
  EXPECT_EQ(Crack(Planet(1, max, max)), "empty");
  EXPECT_EQ(Crack(Planet(1, max, max, 0, 2)), "empty");
  // The black hole: its own column while intact, the last crack while broken.
  EXPECT_EQ(Crack(Planet(1, 0, max, 1)), "blackhallcrack0");
  EXPECT_EQ(Crack(Planet(1, 0.9f * max, max, 1)), "blackhallcrack90");
  EXPECT_EQ(Crack(Planet(1, Below(0.3f * max), max, 1)), "blackhallcrack20");
  EXPECT_EQ(Crack(Planet(1, max, max, 1)), "empty");
  EXPECT_EQ(Crack(Planet(1, max, max, 1, 2)), "blackhallcrack90");
  EXPECT_EQ(Crack(Planet(1, 0, max, 1, 2)), "blackhallcrack90");
  EXPECT_EQ(Crack(Planet(1, 0, max, 1, 0)), "<unchanged>");
}

TEST(CrackTest, GoldBarFromTheSnapshotOnTheAsteroidsScale) {
  tb::CrackState s;
  s.isPlanet = 1;
  s.isGoldBar = 1;
  s.hp = 999;  // the gold bar's own bar is not read
  s.maxHp = 1000;
  s.savedUniThing10MaxHp = 3e11;
  s.savedThingHp = 0.11f * 3e11f;
  EXPECT_EQ(Crack(s), "zoomin10");
  s.zoomOut = 1;  // the view does not matter in gold-bar mode
  EXPECT_EQ(Crack(s), "zoomin10");
  s.savedThingHp = 0;
  EXPECT_EQ(Crack(s), "empty");
  s.savedThingHp = 0.021f * 3e11f;
  EXPECT_EQ(Crack(s), "zoomin02");
  s.savedThingHp = 1e12f;
  EXPECT_EQ(Crack(s), "zoomin20");
  s.isUniThing13 = 1;
  EXPECT_EQ(Crack(s), "empty");
}

TEST(CrackTest, OffPlanetAndOddFlags) {
  tb::CrackState s = Planet(0, 500);
  s.isPlanet = 0;
  EXPECT_EQ(Crack(s), "empty");
  s.isGoldBar = 1;
  EXPECT_EQ(Crack(s), "empty");
  s.isPlanet = 2;
  EXPECT_EQ(Crack(s), "<unchanged>");
  s = Planet(0, 500);
  s.isGoldBar = 3;
  EXPECT_EQ(Crack(s), "<unchanged>");
  s = Planet(2, 500);
  EXPECT_EQ(Crack(s), "<unchanged>");
}

TEST(CrackTest, SpriteNames) {
  auto names = tb::CrackSpriteNames();
  EXPECT_EQ(names.size(), 10u + 9 + 10);
}

}  // namespace
