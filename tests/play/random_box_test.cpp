// The random box: the drop at the settlement, the flight and the box's life, the tap and the
// automatic pick, the reward panel's payments and texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cmath>
#include <utility>
#include <string>
#include <vector>

#include "growth/BuffBtnManager.h"
#include "platform/Physics.h"
#include "platform/Ui.h"
#include "play/RandomBoxMoveManager.h"
#include "play/RandomBoxRewards.h"
#include "tests/play/PlayWorld.h"

using tb::RandomBoxMoveManager;
using tbtest::PlayWorld;

namespace {

constexpr int kChopstick = 1;
constexpr int kDiamond = 10;

// A started play screen whose settlements drop a box every time, with nothing rolled yet.
void Ready(PlayWorld& w) {
  w.Start();
  w.d().randomBoxProbability.Set(100);
  RandomBoxMoveManager::randomBoxStaticGoldReward = 0;
  RandomBoxMoveManager::randomBoxStaticGemReward = 0;
  w.Sounds();
}

void Select(PlayWorld& w, int n) {
  for (int t = 0; t <= tb::kThingCount; ++t) w.d().Is(t).Set(t == n ? 1 : 0);
}

// The settlement of one break, at the next frame step.
void Settle(PlayWorld& w) {
  w.d().maxHp.Set(1);
  w.cs().HpSlider->SetMax(1);
  w.cs().HpSlider->SetValue(1);
  w.Frame();
}

// The boxes in flight, oldest first.
std::vector<pf::Object*> Boxes(PlayWorld& w) {
  std::vector<pf::Object*> boxes;
  for (pf::Object* o : w.scene().objects())
    if (o && o->Get<RandomBoxMoveManager>() && !o->destroyPending()) boxes.push_back(o);
  return boxes;
}

// One box dropped now (between frames); it launches in the next frame.
pf::Object* Drop(PlayWorld& w) {
  std::size_t before = Boxes(w).size();
  w.engine().CallOperation("ClickScreen.RanadomBoxAppear");
  std::vector<pf::Object*> boxes = Boxes(w);
  EXPECT_EQ(boxes.size(), before + 1);
  return boxes.back();
}

// Whether the object of that id is still in the scene (a removed box's pointer dangles).
bool Live(PlayWorld& w, std::uint64_t id) { return w.scene().ById(id) != nullptr; }

// A player's click on an object where it is now, delivered in the next frame.
void Click(PlayWorld& w, pf::Object* o) {
  pf::Vec3 p = o->WorldPosition();
  w.engine().PostPointerDown({p.x, p.y});
  w.engine().PostPointerUp({p.x, p.y});
  w.Frame();
}

// What the play screen holds: gold and gems.
struct Purse {
  double gold;
  int gem;
};
Purse PurseOf(PlayWorld& w) { return {w.d().gold.Get(), w.d().gem.Get()}; }

// The reward of the box rolled last and the panel's kind, as they stand now.
struct Reward {
  int kind;
  double gold;
  int gem;
};
Reward Pending(PlayWorld& w) {
  return {w.cs().randomBoxRewardKind, RandomBoxMoveManager::randomBoxStaticGoldReward,
          RandomBoxMoveManager::randomBoxStaticGemReward};
}
// The purse after `reward` was paid `times` over.
Purse Paid(Purse p, const Reward& reward, int times = 1) {
  if (reward.kind >= 2) p.gold += times * reward.gold;
  if (reward.kind == 1) p.gem += times * reward.gem;
  return p;
}
void ExpectPurse(PlayWorld& w, Purse expected) {
  EXPECT_DOUBLE_EQ(w.d().gold.Get(), expected.gold);
  EXPECT_EQ(w.d().gem.Get(), expected.gem);
}

// A chopstick box's reward: 100 to 9,990 gold or 2 gems, by a kind from 1 to `kinds`.
void ExpectChopstickReward(const Reward& r, int kinds) {
  EXPECT_GE(r.kind, 1);
  EXPECT_LE(r.kind, kinds);
  EXPECT_GE(r.gold, 100);
  EXPECT_LE(r.gold, 9990);
  EXPECT_EQ(r.gem, 2);
}

bool PanelShown(PlayWorld& w) { return w.cs().RandomBoxRewardPanel->activeSelf(); }

}  // namespace

TEST(RandomBoxDrop, GateAtTheSettlement) {
  struct Case {
    const char* what;
    int challenge;
    int planet;
    int probability;
    int settlements;
    int least, most;  // boxes dropped
  };
  const Case cases[] = {
      {"a box at every settlement", 0, 0, 100, 6, 6, 6},
      {"above 100 drops always", 0, 0, INT_MAX, 6, 6, 6},
      {"probability 0 never drops", 0, 0, 0, 200, 0, 0},
      {"negative never drops", 0, 0, -5, 200, 0, 0},
      {"the default 1 in 100", 0, 0, 1, 300, 1, 9},
      {"none in a challenge", 1, 0, 100, 6, 0, 0},
      {"none on a planet thing", 0, 1, 100, 6, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayWorld w;
    Ready(w);
    w.d().randomBoxProbability.Set(c.probability);
    w.d().isChallange.Set(c.challenge);
    if (c.planet) Select(w, 23);  // the asteroid, a planet thing
    w.d().isPlanet.Set(c.planet);
    int dropped = 0;
    for (int i = 0; i < c.settlements; ++i) {
      std::size_t before = Boxes(w).size();
      Settle(w);
      dropped += static_cast<int>(Boxes(w).size() - before);
    }
    EXPECT_GE(dropped, c.least);
    EXPECT_LE(dropped, c.most);
  }
}

TEST(RandomBoxDrop, LabelNamesTheSelectedThingAtEverySettlement) {
  PlayWorld w;
  Ready(w);
  EXPECT_EQ(w.cs().ThingKindText->text(), "");  // nothing written before the first drop
  w.d().randomBoxProbability.Set(0);
  Select(w, kDiamond);
  Settle(w);
  EXPECT_EQ(w.cs().ThingKindText->text(), "다이아몬드");  // rewritten though no box drops
  Select(w, -1);  // no selection flag at 1: the last name stays
  Settle(w);
  EXPECT_EQ(w.cs().RandomBoxKind, "다이아몬드");
  EXPECT_EQ(w.cs().ThingKindText->text(), "다이아몬드");
  w.d().randomBoxProbability.Set(100);
  Select(w, 56);
  Settle(w);
  ASSERT_EQ(Boxes(w).size(), 1u);
  EXPECT_EQ(Boxes(w)[0]->GetInChildren<pf::Text>()->text(), "Zelkovind");
  // In a challenge the drop is skipped, label and all.
  w.d().isChallange.Set(1);
  Select(w, kChopstick);
  Settle(w);
  EXPECT_EQ(w.cs().ThingKindText->text(), "Zelkovind");
}

TEST(RandomBoxFlight, LaunchesFromTheAnchorWithOneImpulse) {
  PlayWorld w;
  Ready(w);
  pf::Vec3 anchor = w.cs().RandomBoxPos->WorldPosition();
  for (int i = 0; i < 20; ++i) {
    pf::Object* box = Drop(w);
    EXPECT_EQ(box->parent(), w.cs().RandomBoxPos);
    EXPECT_FLOAT_EQ(box->WorldPosition().x, anchor.x);
    EXPECT_FLOAT_EQ(box->WorldPosition().y, anchor.y);
    w.Frame();
    auto* m = box->Get<RandomBoxMoveManager>();
    EXPECT_GE(m->xPos, -1.3f);
    EXPECT_LE(m->xPos, 1.3f);
    EXPECT_GE(m->yPos, 5.0f);
    EXPECT_LE(m->yPos, 6.0f);
    ASSERT_NE(m->rb, nullptr);
    // The impulse's velocity, less what one step of gravity and drag took off.
    pf::Vec2 v = m->rb->velocity();
    float scale = RandomBoxMoveManager::kImpulseScale / m->rb->def().mass;
    EXPECT_NEAR(v.x, m->xPos * scale, std::abs(m->xPos * scale) * 0.05f + 0.01f);
    EXPECT_NEAR(v.y, m->yPos * scale, 30);
  }
}

// The template's flight under the extreme launch impulses: on screen, clear of the top bar,
// for at least 3.5 s, then down past the bottom edge.
TEST(RandomBoxFlight, ExtremeLaunchesStayInThePlayAreaLongEnough) {
  for (float x : {-1.3f, 0.0f, 1.3f}) {
    for (float y : {5.0f, 6.0f}) {
      SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
      PlayWorld w;
      Ready(w);
      pf::Object* box = w.scene().Instantiate(*w.cs().RandomBox, w.cs().RandomBoxPos);
      box->SetWorldPosition(w.cs().RandomBoxPos->WorldPosition());
      float scale = RandomBoxMoveManager::kImpulseScale;
      box->Get<pf::Body>()->AddImpulse({x * scale, y * scale});
      const float half = box->size().x / 2;
      int frame = 0;
      for (; frame < 210; ++frame) {  // 3.5 s
        w.Frame();
        pf::Vec3 p = box->WorldPosition();
        ASSERT_GT(p.x - half, -288.0f) << frame;
        ASSERT_LT(p.x + half, 288.0f) << frame;
        ASSERT_GT(p.y - half, -512.0f) << frame;
        ASSERT_LT(p.y + half, 390.0f) << frame;  // below the top bar
      }
      while (box->WorldPosition().y > -560 && frame < 60 * 20) {
        w.Frame();
        ++frame;
      }
      EXPECT_LT(frame, 60 * 12);  // down within 12 s, long before the 60 s removal
    }
  }
}

TEST(RandomBoxLife, TheCatcherRemovesABoxAndNothingIsPaid) {
  PlayWorld w;
  Ready(w);
  pf::Object* box = Drop(w);
  const std::uint64_t boxId = box->id();
  Purse before = PurseOf(w);
  int frames = 0;
  while (Live(w, boxId) && frames < 60 * 20) {
    w.Frame();
    ++frames;
  }
  EXPECT_FALSE(Live(w, boxId));
  EXPECT_GT(frames, 60 * 3.5);
  EXPECT_LT(frames, 60 * 12);
  ExpectPurse(w, before);
  EXPECT_FALSE(PanelShown(w));
  EXPECT_EQ(w.cs().btnClickNum, 0);
  EXPECT_TRUE(w.Sounds().empty());
}

TEST(RandomBoxLife, RemovedAfterSixtySeconds) {
  PlayWorld w;
  Ready(w);
  w.scene().physics().SetGravity({0, 0});  // it never comes down
  pf::Object* box = Drop(w);
  const std::uint64_t boxId = box->id();
  Purse before = PurseOf(w);
  w.Frame(60 * 60);
  EXPECT_TRUE(Live(w, boxId));
  w.Frame();
  EXPECT_FALSE(Live(w, boxId));
  ExpectPurse(w, before);
  EXPECT_FALSE(PanelShown(w));
}

TEST(RandomBoxPick, AutomaticPickByTheFlagAtLaunch) {
  struct Case {
    const char* what;
    int atLaunch;       // buffAutoBoxPicking when the box launches
    int afterLaunch;    // and from the next frame on
    bool picked;
  };
  const Case cases[] = {
      {"on at launch", 1, 1, true},
      {"off", 0, 0, false},
      {"switched on in flight", 0, 1, false},
      {"switched off in flight", 1, 0, true},
      {"another value", 2, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayWorld w;
    Ready(w);
    w.scene().physics().SetGravity({0, 0});  // stays in the air whatever happens
    Select(w, kChopstick);
    w.d().buffAutoBoxPicking.Set(c.atLaunch);
    pf::Object* box = Drop(w);
    const std::uint64_t boxId = box->id();
    w.Frame();
    w.d().buffAutoBoxPicking.Set(c.afterLaunch);
    Purse before = PurseOf(w);
    w.Frame(179);  // 3 s after launch, less one frame
    EXPECT_TRUE(Live(w, boxId));
    w.Frame();
    EXPECT_EQ(Live(w, boxId), !c.picked);
    std::vector<std::string> sounds = w.Sounds();
    if (c.picked) {
      Reward r = Pending(w);
      ExpectChopstickReward(r, 19);
      ExpectPurse(w, Paid(before, r));
      EXPECT_EQ(w.cs().btnClickNum, 0);
      EXPECT_EQ(sounds, std::vector<std::string>{"btnGemEffect play"});  // no click cue
    } else {
      ExpectPurse(w, before);
      EXPECT_TRUE(sounds.empty());
    }
    EXPECT_FALSE(PanelShown(w));
  }
}

TEST(RandomBoxPick, TheNextBoxIsPickedOnceTheFlagIsOn) {
  PlayWorld w;
  Ready(w);
  w.scene().physics().SetGravity({0, 0});
  pf::Object* first = Drop(w);
  const std::uint64_t firstId = first->id();
  w.Frame();
  w.engine().CallOperation("BuffBtnManager.BuffAutoBoxPicking");
  pf::Object* second = Drop(w);
  const std::uint64_t secondId = second->id();
  w.Frame(181);
  EXPECT_TRUE(Live(w, firstId));
  EXPECT_FALSE(Live(w, secondId));
}

TEST(RandomBoxPick, CaughtBeforeThreeSecondsIsNeverPicked) {
  PlayWorld w;
  Ready(w);
  w.scene().physics().SetGravity({0, -40000});  // straight down into the catcher
  w.d().buffAutoBoxPicking.Set(1);
  pf::Object* box = Drop(w);
  const std::uint64_t boxId = box->id();
  Purse before = PurseOf(w);
  w.Frame(60);
  EXPECT_FALSE(Live(w, boxId));
  w.Frame(180);
  ExpectPurse(w, before);
  EXPECT_EQ(w.cs().btnClickNum, 0);
  EXPECT_TRUE(w.Sounds().empty());
}

TEST(RandomBoxPick, TapOpensThePanelAndNoAutomaticPickFollows) {
  PlayWorld w;
  Ready(w);
  w.d().buffAutoBoxPicking.Set(1);
  Select(w, kChopstick);
  pf::Object* box = Drop(w);
  const std::uint64_t boxId = box->id();
  w.Frame(60);  // 1 s after launch
  Select(w, kDiamond);  // the reward is the box's own, whatever is selected now
  Purse before = PurseOf(w);
  Click(w, box);
  EXPECT_FALSE(Live(w, boxId));
  EXPECT_TRUE(PanelShown(w));
  EXPECT_EQ(w.cs().btnClickNum, 1);
  Reward r = Pending(w);
  ExpectChopstickReward(r, 14);
  EXPECT_TRUE(w.Played(w.Sounds(), "btnClick02Effect play"));
  ExpectPurse(w, before);  // nothing paid until a button is pressed
  w.Frame(180);
  EXPECT_TRUE(PanelShown(w));
  EXPECT_EQ(w.cs().btnClickNum, 1);
  ExpectPurse(w, before);
}

TEST(RandomBoxPick, ALabelThatMatchesNoNamePaysThePreviousRoll) {
  PlayWorld w;
  Ready(w);
  RandomBoxMoveManager::randomBoxStaticGoldReward = 777;
  RandomBoxMoveManager::randomBoxStaticGemReward = 4;
  pf::Object* box = Drop(w);
  box->GetInChildren<pf::Text>()->SetText("no such thing");
  w.Frame(30);
  Purse before = PurseOf(w);
  Click(w, box);
  Reward r = Pending(w);
  EXPECT_EQ(r.gold, 777);
  EXPECT_EQ(r.gem, 4);
  w.engine().CallOperation("ClickScreen.GetRandomBoxReward");
  ExpectPurse(w, Paid(before, r));
}

// x1 and x3 by their buttons: each armed reward is paid once, by its kind.
TEST(RandomBoxPanel, OneTimeAndThreeTimesOnceOnly) {
  struct Case {
    const char* what;
    int kind;
    std::vector<std::string> buttons;  // pressed in order
    double gold;                       // added in all
    int gem;
    int cues;  // gem cues played
  };
  const Case cases[] = {
      {"x1 gold", 2, {"RandomBoxRewardX1Btn"}, 1234500, 0, 1},
      {"x3 gold", 14, {"RandomBoxRewardX3Btn"}, 3703500, 0, 1},
      {"x3 twice", 5, {"RandomBoxRewardX3Btn", "RandomBoxRewardX3Btn"}, 3703500, 0, 1},
      {"x1 after x3", 5, {"RandomBoxRewardX3Btn", "RandomBoxRewardX1Btn"}, 3703500, 0, 1},
      {"x3 after x1", 5, {"RandomBoxRewardX1Btn", "RandomBoxRewardX3Btn"}, 1234500, 0, 1},
      {"x1 gems", 1, {"RandomBoxRewardX1Btn", "RandomBoxRewardX1Btn"}, 0, 5, 1},
      {"x3 gems", 1, {"RandomBoxRewardX3Btn"}, 0, 15, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayWorld w;
    Ready(w);
    w.d().gold.Set(100);
    w.d().gem.Set(7);
    RandomBoxMoveManager::randomBoxStaticGoldReward = 1234500;
    RandomBoxMoveManager::randomBoxStaticGemReward = 5;
    w.engine().CallOperation("ClickScreen.RandomBoxRewardPanelOn");
    w.cs().randomBoxRewardKind = c.kind;
    w.Sounds();
    for (const std::string& button : c.buttons) {
      pf::Object* b = w.scene().Find(button);
      ASSERT_NE(b, nullptr);
      if (b->ActiveInHierarchy()) Click(w, b);
      else w.engine().CallOperation(button == "RandomBoxRewardX1Btn" ? "ClickScreen.GetRandomBoxReward"
                                                                   : "ClickScreen.ShowRewardAds");
    }
    EXPECT_DOUBLE_EQ(w.d().gold.Get(), 100 + c.gold);
    EXPECT_EQ(w.d().gem.Get(), 7 + c.gem);
    std::vector<std::string> sounds = w.Sounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "btnGemEffect play"), c.cues);
    EXPECT_FALSE(PanelShown(w));
    EXPECT_EQ(w.cs().btnClickNum, 0);
  }
}

TEST(RandomBoxPanel, GemsStopAtTheIntRange) {
  PlayWorld w;
  Ready(w);
  w.d().gem.Set(INT_MAX - 3);
  RandomBoxMoveManager::randomBoxStaticGemReward = 65;
  w.cs().btnClickNum = 1;
  w.cs().randomBoxRewardKind = 1;
  w.engine().CallOperation("ClickScreen.ShowRewardAds");
  EXPECT_EQ(w.d().gem.Get(), INT_MAX);
}

TEST(RandomBoxPanel, TextsInBothLanguages) {
  struct Case {
    int language;
    const char* gold;  // null: left as it was
    const char* gem;
  };
  const Case cases[] = {
      {1, "1억 2,345원", "65개"},
      {2, "100M 2,345", "x 65"},
      {3, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    PlayWorld w;
    Ready(w);
    w.d().LanguageSetting.Set(c.language);
    RandomBoxMoveManager::randomBoxStaticGoldReward = 100002345;
    RandomBoxMoveManager::randomBoxStaticGemReward = 65;
    bool sawGold = false, sawGem = false;
    for (int i = 0; i < 200 && !(sawGold && sawGem); ++i) {
      w.cs().GoldRewardText->SetText("before");
      w.cs().GemRewardText->SetText("before");
      w.engine().CallOperation("ClickScreen.RandomBoxRewardPanelOn");
      bool gems = w.cs().randomBoxRewardKind == 1;
      (gems ? sawGem : sawGold) = true;
      EXPECT_TRUE(PanelShown(w));
      EXPECT_EQ(w.cs().GemReward->activeSelf(), gems);
      EXPECT_EQ(w.cs().GoldReward->activeSelf(), !gems);
      const char* expected = gems ? c.gem : c.gold;
      EXPECT_EQ((gems ? w.cs().GemRewardText : w.cs().GoldRewardText)->text(),
                expected ? expected : "before");
      EXPECT_EQ((gems ? w.cs().GoldRewardText : w.cs().GemRewardText)->text(), "before");
    }
    EXPECT_TRUE(sawGold);
    EXPECT_TRUE(sawGem);
  }
}

// A started play screen, its draws shifted by `round` for other kinds and amounts, with the
// reward of a tapped chopstick box pending on the open panel.
Reward TapAChopstickBox(PlayWorld& w, int round) {
  Ready(w);
  for (int i = 0; i < round; ++i) w.engine().random().NextU64();
  Select(w, kChopstick);
  pf::Object* box = Drop(w);
  w.Frame(30);
  Click(w, box);
  EXPECT_TRUE(PanelShown(w));
  EXPECT_EQ(w.cs().btnClickNum, 1);
  Reward pending = Pending(w);
  ExpectChopstickReward(pending, 14);
  return pending;
}

// The second tap pays the first panel's reward at the first box's own amounts before
// it rolls the second box; the second box's reward is paid once, at its own amounts.
TEST(RandomBoxMends, SecondTapPaysThePendingRewardAtItsOwnAmounts) {
  for (int round = 0; round < 8; ++round) {
    SCOPED_TRACE(round);
    PlayWorld w;
    Reward a = TapAChopstickBox(w, round);
    Purse start = PurseOf(w);

    Select(w, kDiamond);
    pf::Object* second = Drop(w);
    w.Frame(30);
    w.Sounds();
    Click(w, second);
    Purse afterA = Paid(start, a);
    ExpectPurse(w, afterA);  // the first box's reward, at its own amounts
    Reward b = Pending(w);
    EXPECT_GE(b.gold, 2500000);  // the panel now holds the diamond box
    EXPECT_EQ(b.gem, 5);
    EXPECT_TRUE(PanelShown(w));
    EXPECT_EQ(w.cs().btnClickNum, 1);
    std::vector<std::string> sounds = w.Sounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "btnGemEffect play"), 1);

    w.engine().CallOperation("ClickScreen.GetRandomBoxReward");
    w.engine().CallOperation("ClickScreen.GetRandomBoxReward");
    ExpectPurse(w, Paid(afterA, b));  // and the second once
  }
}

// An automatic pick while a tapped box's panel is open first pays that pending reward,
// then pays its own.
TEST(RandomBoxMends, AutomaticPickKeepsThePendingPanelReward) {
  for (int round = 0; round < 8; ++round) {
    SCOPED_TRACE(round);
    PlayWorld w;
    Reward a = TapAChopstickBox(w, round);
    Purse start = PurseOf(w);

    w.d().buffAutoBoxPicking.Set(1);
    Select(w, kDiamond);
    pf::Object* picked = Drop(w);
    const std::uint64_t pickedId = picked->id();
    w.Frame(181);
    ASSERT_FALSE(Live(w, pickedId));
    Reward b = Pending(w);
    EXPECT_GE(b.gold, 2500000);
    EXPECT_EQ(b.gem, 5);
    EXPECT_LE(b.kind, 19);
    ExpectPurse(w, Paid(Paid(start, a), b));
    EXPECT_FALSE(PanelShown(w));
    EXPECT_EQ(w.cs().btnClickNum, 0);
    // Nothing is left to pay.
    w.engine().CallOperation("ClickScreen.ShowRewardAds");
    ExpectPurse(w, Paid(Paid(start, a), b));
  }
}

TEST(RandomBoxPick, PickingToggle) {
  PlayWorld w;
  Ready(w);
  for (auto [before, after] : {std::pair{0, 1}, {1, 0}, {2, 2}, {-1, -1}}) {
    w.d().buffAutoBoxPicking.Set(before);
    w.engine().CallOperation("BuffBtnManager.BuffAutoBoxPicking");
    EXPECT_EQ(w.d().buffAutoBoxPicking.Get(), after);
    EXPECT_EQ(w.Sounds(), std::vector<std::string>{"btnClick02Effect play"});
  }
}
