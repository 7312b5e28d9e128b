// Earth pieces, universe steps and god steps: the buttons by name, over each kind's things.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "state/StateKeys.h"
#include "tests/things/CatalogueWorld.h"
#include "things/ThingMaxHpRewardDamageSetting.h"

namespace {

using tb::ThingUpgrade;
using tbtest::CatalogueWorld;

// These are whole sound logs, not single entries: a press that equals one of them played that
// sound once and nothing else.
const std::vector<std::string> kOk{"btnOKEffect play"};
const std::vector<std::string> kNo{"btnNoEffect play"};
const std::vector<std::string> kSilent{};
constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();

// Everything a step writes, for "a refusal changes nothing".
struct ThingState {
  // State fills this struct by position, so the order of the fields here and the order of the
  // values there must change together. The break count and the stage are not part of it, which
  // lets a test change either one between two snapshots.
  int lv, addCount, damage;
  double maxHp, reward;
  int selected, thingCount;
  float hpBar;
  // Compares member by member, with the doubles and the float exact, so even a tiny change by a
  // refused step shows up.
  bool operator==(const ThingState&) const = default;
};

// A loaded game with the universe background bought and a selection elsewhere.
struct StepWorld : CatalogueWorld {
  // thingAddCountNum is static and outlives a world, so each new world resets it; otherwise a
  // number set by an earlier case could satisfy a later check.
  StepWorld() {
    Load();
    data().Bg04Purchased.Set(1);
    ThingUpgrade::thingAddCountNum = 0;
  }
  ThingState State(int n) {
    auto& d = data();
    // A thing without an add-count key reports 0 in each snapshot, so that field compares equal
    // for it.
    bool hasAddCount = d.HasKey(tb::ThingFamily::AddCount, n);
    return {d.Lv(n).Get(),       hasAddCount ? d.AddCount(n).Get() : 0,
            d.Damage(n).Get(),   d.MaxHp(n).Get(),
            d.Reward(n).Get(),   d.Is(n).Get(),
            d.ThingCount.Get(),  hpBar().value()};
  }
  // Selects another thing, fills the HP bar and sets a combo, as play would leave them.
  void PlayElsewhere(int n) {
    // Clears the chopstick's flag, which is up in a loaded game. Thing n's own flag is left alone:
    // if an earlier step selected n, two flags are now up, and the next step has to bring them
    // back to one.
    data().isChopstick.Set(0);
    data().Is(n == 2 ? 3 : 2).Set(1);
    hpBar().SetValue(500);
    data().comboCount.Set(7);
    // No break count in these tests is -1, so a ThingCount that matches the thing's count
    // afterwards must have been written by the step. The 500 in the bar and the combo of 7 serve
    // the same way.
    data().ThingCount.Set(-1);
  }
  // Presses the button and returns the sounds it played.
  std::vector<std::string> Up(int n) {
    // The message and the earlier sounds are dropped before the press, so what is read afterwards
    // belongs to this press alone. A refusal without a message can then be told by an empty text.
    ClearMessage();
    Sounds();
    Call(ThingUpgrade::UpgradeOperation(n));
    return Sounds();
  }
  std::vector<std::string> Down(int n) {
    ClearMessage();
    Sounds();
    Call(ThingUpgrade::DowngradeOperation(n));
    return Sounds();
  }
  // The caption after `Update<Thing>BtnUI`, starting from "-" (left as it was).
  std::string Caption(int n, int language) {
    pf::Text* text = engine.scene()->Find(ThingUpgrade::TextName(n))->Get<pf::Text>();
    // The dash stands for an untouched caption: it comes back for a locked thing and for language
    // values 0 and 3, while 1 gives Korean and 2 gives English.
    text->SetText("-");
    std::int32_t playing = data().LanguageSetting.Get();
    data().LanguageSetting.Set(language);
    Call(ThingUpgrade::BtnUIOperation(n));
    // Puts the playing language back, because the step messages depend on it too. EarthPieces
    // reads an English caption and then expects a Korean message from the next press.
    data().LanguageSetting.Set(playing);
    return text->text();
  }
  // After a step: the thing is the selected thing alone with its own break count, the HP
  // bar is empty and the combo runs on.
  void ExpectSelectedByStep(int n) {
    // The flag and the count work together: the first shows that n is selected, the second that
    // nothing else is.
    EXPECT_EQ(data().Is(n).Get(), 1);
    EXPECT_EQ(SelectedCount(), 1);
    EXPECT_EQ(data().ThingCount.Get(), data().Count(n).Get());
    EXPECT_EQ(hpBar().value(), 0);
    // The 7 comes from PlayElsewhere, so that must have run earlier in the same world. Picking a
    // thing by its selection button, unlike a step, sets the combo to 0.
    EXPECT_EQ(data().comboCount.Get(), 7);
  }
};

TEST(ThingSteps, EveryButtonIsRegisteredUnderItsOwnName) {
  StepWorld w;
  int registered = 0;
  for (int n = 1; n <= ThingUpgrade::kLastSteppedThing; ++n) {
    for (const std::string& op : {ThingUpgrade::UpgradeOperation(n),
                                  ThingUpgrade::DowngradeOperation(n),
                                  ThingUpgrade::BtnUIOperation(n)})
      if (!op.empty()) registered += w.Call(op) ? 1 : 0;
    EXPECT_NE(w.engine.scene()->Find(ThingUpgrade::TextName(n)), nullptr) << n;
  }
  // Earth things have two operations each, as their downgrade name is empty, and universe and god
  // things have three: 26 + 39 + 30 = 95.
  EXPECT_EQ(registered, 13 * 2 + 13 * 3 + 10 * 3);
  for (const char* name : {"PurchaseChopStickUpgrade", "UpdateChopStickBtnUI",
                           "PurchaseChromSteelUpgrade", "UpdateChromSteelBtnUI",
                           "PurchaseUniThing13Downgrade", "PurchaseGodThing10Downgrade",
                           "UpdateGodThing10BtnUI"})
    EXPECT_TRUE(w.Call(name)) << name;
  // Near misses: operation names are matched with their exact capitals, an earth thing has no way
  // down, and the god steps end at the tenth thing. The text objects below do spell Chopstick with
  // a small s.
  for (const char* name : {"PurchaseChopstickUpgrade", "PurchaseLumberDowngrade",
                           "PurchaseGodThing11Upgrade", "UpdateGodThing11BtnUI"})
    EXPECT_FALSE(w.Call(name)) << name;
  for (const char* name : {"ChopstickText", "ChromSteelText", "UniThing13Text", "GodThing10Text"})
    EXPECT_NE(w.engine.scene()->Find(name), nullptr) << name;
}

// Earth things: from the last level but one to the highest, at each boundary of stage and
// break count. The last-level values are the stats table's.
TEST(EarthPieces, EachThingAtItsBoundaries) {
  struct Case {
    int n, top, lastMaxHp, lastReward, lastDamage;
  };
  const Case cases[] = {
      {1, 10, 100, 1000, 10},           {2, 10, 1000, 10000, 19},
      {3, 10, 2000, 20000, 29},         {4, 10, 3000, 30000, 39},
      {5, 4, 4000, 40000, 43},          {6, 7, 14000, 140000, 51},
      {7, 3, 21000, 210000, 57},        {8, 4, 80000, 800000, 63},
      {9, 4, 280000, 2800000, 68},      {10, 2, 500000, 5000000, 71},
      {11, 10, 4000000, 40000000, 84},  {12, 5, 10000000, 100000000, 89},
      {13, 2, 30000000, 300000000, 91},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    StepWorld w;
    auto& d = w.data();
    // The level alone is not enough. A step adds to the stored values, so they must first be
    // brought to the row of this level, or the result would miss the last row.
    d.Lv(c.n).Set(c.top - 1);
    tb::ThingMaxHpRewardDamageSetting::WriteThingStats(c.n);  // as the next start would
    // Each piece asks for 100 breaks per level already reached. For the chopstick, top is 10, so
    // it starts at level 9 with 900 needed, and the step leads to level 10 with 1000 stored as the
    // next need.
    int need = 100 * (c.top - 1);
    d.AddCount(c.n).Set(need);
    d.Count(c.n).Set(need);
    w.PlayElsewhere(c.n);
    ThingState before = w.State(c.n);

    // The chopstick is left out because it has no stage lock; the next test adds a piece to it at
    // stage 0.
    if (c.n > 1) {  // locked: the refusal cue alone
      d.thingStage.Set(c.n - 1);
      EXPECT_EQ(w.Up(c.n), kNo);
      EXPECT_EQ(w.Message(), "");
      EXPECT_EQ(w.Caption(c.n, 2), "-");
    }
    d.thingStage.Set(c.n);
    d.Count(c.n).Set(need - 1);  // one break short
    EXPECT_EQ(w.Up(c.n), kNo);
    // A refusal for missing breaks records which thing asked, besides showing the message. Neither
    // this number nor the message is part of ThingState, so the comparison with the snapshot still
    // holds.
    EXPECT_EQ(ThingUpgrade::thingAddCountNum, c.n);
    EXPECT_EQ(w.Message(), std::to_string(need) + "개 격파시 추가가능");
    EXPECT_EQ(w.State(c.n), before);
    EXPECT_EQ(w.Caption(c.n, 1), "1개 추가");
    EXPECT_EQ(w.Caption(c.n, 2), "ADD 1");

    d.Count(c.n).Set(need);
    EXPECT_EQ(w.Up(c.n), kOk);
    EXPECT_EQ(d.Lv(c.n).Get(), c.top);
    EXPECT_EQ(d.AddCount(c.n).Get(), need + 100);
    // The breaks are a running total that a step tests but does not spend.
    EXPECT_EQ(d.Count(c.n).Get(), need);
    EXPECT_EQ(d.MaxHp(c.n).Get(), c.lastMaxHp);
    EXPECT_EQ(d.Reward(c.n).Get(), c.lastReward);
    EXPECT_EQ(d.Damage(c.n).Get(), c.lastDamage);
    w.ExpectSelectedByStep(c.n);
    EXPECT_EQ(w.Message(), "");

    // This equals the add count stored by the last step, so the breaks would pass and the level is
    // left as the reason to refuse.
    d.Count(c.n).Set(need + 100);  // breaks enough, but the stack is full
    ThingState full = w.State(c.n);
    EXPECT_EQ(w.Up(c.n), kNo);
    EXPECT_EQ(w.Message(), "");
    EXPECT_EQ(w.State(c.n), full);
    EXPECT_EQ(w.Caption(c.n, 1), "최대수량!");
    EXPECT_EQ(w.Caption(c.n, 2), "MAX");
    EXPECT_EQ(w.Caption(c.n, 3), "-");
  }
}

TEST(EarthPieces, ChopstickFirstPieceAndOddLevels) {
  {  // A new game: 100 breaks make the second piece, at any stage.
    StepWorld w;
    auto& d = w.data();
    EXPECT_EQ(w.Up(1), kNo);
    EXPECT_EQ(w.Message(), "100개 격파시 추가가능");
    d.LanguageSetting.Set(2);
    EXPECT_EQ(w.Up(1), kNo);
    EXPECT_EQ(w.Message(), "Add after 100 breaks");
    // Stage 0 is below the chopstick's own number, which would lock any other earth thing.
    d.thingStage.Set(0);
    d.chopstickCount.Set(100);
    EXPECT_EQ(w.Up(1), kOk);
    EXPECT_EQ(d.ChopstickLv.Get(), 2);
    EXPECT_EQ(d.chopstickAddCount.Get(), 200);
    EXPECT_EQ(d.ChopstickDamage.Get(), 2);
    EXPECT_EQ(d.chopstickMaxHp.Get(), 20);
    EXPECT_EQ(d.chopstickReward.Get(), 200);
    EXPECT_EQ(d.isChopstick.Get(), 1);
    // The step copies the chopstick's own break count here, and that count stays at 100. The next
    // press therefore falls short of the 200 now stored.
    EXPECT_EQ(d.ThingCount.Get(), 100);
    EXPECT_EQ(w.Up(1), kNo);
    EXPECT_EQ(w.Message(), "Add after 200 breaks");
    EXPECT_EQ(d.ChopstickLv.Get(), 2);
  }
  // A level of 0 or below gains a piece; only the chopstick then raises its values. A level
  // above the highest is a full stack.
  struct Case {
    int n, level;
    bool adds, raisesValues;
  };
  for (const Case& c : {Case{1, 0, true, true}, Case{2, 0, true, false},
                        Case{3, -5, true, false}, Case{5, 6, false, false}}) {
    SCOPED_TRACE(c.n);
    StepWorld w;
    auto& d = w.data();
    d.thingStage.Set(13);
    d.Lv(c.n).Set(c.level);
    // 100 is the need a new game stores, so the breaks are just enough and the level decides the
    // outcome.
    d.Count(c.n).Set(100);
    ThingState before = w.State(c.n);
    EXPECT_EQ(w.Up(c.n), c.adds ? kOk : kNo);
    EXPECT_EQ(d.Lv(c.n).Get(), c.adds ? c.level + 1 : c.level);
    EXPECT_EQ(d.AddCount(c.n).Get(), c.adds ? 200 : 100);
    EXPECT_EQ(d.Damage(c.n).Get(), before.damage + (c.raisesValues ? 1 : 0));
    // Each chopstick piece is worth 10 hit points and 1 damage. From the first row, the step goes
    // from 10 to 20 hit points, which is the doubling tested here, and from 1 to 2 damage.
    EXPECT_EQ(d.MaxHp(c.n).Get(), before.maxHp * (c.raisesValues ? 2 : 1));
    if (!c.adds) {
      EXPECT_EQ(w.Caption(c.n, 2), "MAX");
    }
  }
}

// Universe things 01-12: up from step 1 to 4 and back down, at each boundary. The level-1
// and level-4 values are the stats table's.
TEST(UniverseSteps, EachThingUpAndDown) {
  struct Case {
    int n, damage1;
    double maxHp1;
    int damage4;
    double maxHp4;
  };
  const Case cases[] = {
      {14, 100, 1e8, 130, 4e8},       {15, 140, 2e8, 170, 8e8},
      {16, 180, 5e8, 210, 2e9},       {17, 220, 1e9, 250, 4e9},
      {18, 260, 2.5e9, 290, 1e10},    {19, 300, 5e9, 330, 2e10},
      {20, 340, 1e10, 370, 4e10},     {21, 380, 2e10, 410, 8e10},
      {22, 420, 5e10, 450, 2e11},     {23, 500, 3e11, 650, 1.2e12},
      {24, 700, 2.5e12, 850, 1e13},   {25, 900, 5e13, 1200, 2e14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    StepWorld w;
    auto& d = w.data();
    w.PlayElsewhere(c.n);
    d.Count(c.n).Set(100);
    ThingState before = w.State(c.n);

    // A thing opens when the stage reaches its own number, so one below is the last locked stage.
    d.thingStage.Set(c.n - 1);  // locked
    EXPECT_EQ(w.Up(c.n), kNo);
    EXPECT_EQ(w.Message(), "");
    EXPECT_EQ(w.Caption(c.n, 1), "-");
    d.thingStage.Set(c.n);
    d.Count(c.n).Set(99);
    EXPECT_EQ(w.Up(c.n), kNo);
    EXPECT_EQ(ThingUpgrade::thingAddCountNum, c.n);
    EXPECT_EQ(w.Message(), "100개 격파시 이용가능");
    d.LanguageSetting.Set(2);
    EXPECT_EQ(w.Up(c.n), kNo);
    EXPECT_EQ(w.Message(), "Available after 100 breaks");
    d.LanguageSetting.Set(1);
    EXPECT_EQ(w.Down(c.n), kNo);  // at step 1
    EXPECT_EQ(w.Message(), "");
    EXPECT_EQ(w.State(c.n), before);
    EXPECT_EQ(w.Caption(c.n, 1), "다음 단계");

    d.Count(c.n).Set(100);
    EXPECT_EQ(w.Up(c.n), kOk);
    EXPECT_EQ(d.Lv(c.n).Get(), 2);
    EXPECT_EQ(d.AddCount(c.n).Get(), 200);
    EXPECT_EQ(d.MaxHp(c.n).Get(), 2 * c.maxHp1);
    EXPECT_EQ(d.Reward(c.n).Get(), 20 * c.maxHp1);
    // The steps are even, so one step is a third of the way from level 1 to level 4. Thing 14 goes
    // from 100 to 130 in tens and has 110 at level 2; thing 25 goes from 900 to 1200 and has 1000.
    EXPECT_EQ(d.Damage(c.n).Get(), c.damage1 + (c.damage4 - c.damage1) / 3);
    w.ExpectSelectedByStep(c.n);
    // 300 breaks cover both of the next steps, which need 200 and then 300, so two presses in a
    // row succeed.
    d.Count(c.n).Set(300);
    EXPECT_EQ(w.Up(c.n), kOk);
    EXPECT_EQ(w.Caption(c.n, 2), "Next");
    EXPECT_EQ(w.Up(c.n), kOk);
    EXPECT_EQ(d.Lv(c.n).Get(), 4);
    EXPECT_EQ(d.AddCount(c.n).Get(), 400);
    EXPECT_EQ(d.MaxHp(c.n).Get(), c.maxHp4);
    EXPECT_EQ(d.Reward(c.n).Get(), 10 * c.maxHp4);
    EXPECT_EQ(d.Damage(c.n).Get(), c.damage4);
    EXPECT_EQ(w.Caption(c.n, 1), "최대 단계");
    EXPECT_EQ(w.Caption(c.n, 2), "Final");
    EXPECT_EQ(w.Caption(c.n, 0), "-");

    // With 300 breaks against a need of 400, the press below would show the breaks message if
    // breaks were tested before the last step.
    ThingState top = w.State(c.n);
    EXPECT_EQ(w.Up(c.n), kNo);  // the last step, breaks short or not: no message
    EXPECT_EQ(w.Message(), "");
    d.thingStage.Set(c.n - 1);
    EXPECT_EQ(w.Down(c.n), kNo);
    EXPECT_EQ(w.State(c.n), top);

    d.thingStage.Set(c.n);
    // Thing n is still selected from the way up, so another flag now stands beside it and the
    // steps down must clear that flag.
    w.PlayElsewhere(c.n);
    // Each step down also takes 100 off the need, from 400 back to 100, so a later climb asks for
    // the same breaks as before.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(w.Down(c.n), kOk);
    w.ExpectSelectedByStep(c.n);
    EXPECT_EQ(d.Lv(c.n).Get(), 1);
    EXPECT_EQ(d.AddCount(c.n).Get(), 100);
    EXPECT_EQ(d.MaxHp(c.n).Get(), c.maxHp1);
    EXPECT_EQ(d.Reward(c.n).Get(), 10 * c.maxHp1);
    EXPECT_EQ(d.Damage(c.n).Get(), c.damage1);
    EXPECT_EQ(w.Down(c.n), kNo);
    EXPECT_EQ(d.Lv(c.n).Get(), 1);
  }
}

TEST(UniverseSteps, BreaksAreTestedOnlyOnTheWayUp) {
  StepWorld w;
  auto& d = w.data();
  d.thingStage.Set(15);
  d.UniThing02Lv.Set(2);
  d.UniThing02AddCount.Set(200);
  // 250 breaks lie between two needs: they pass the 200 of level 2 and fail the 300 of level 3.
  // After the step down the need is 200 again and the same 250 pass.
  d.UniThing02Count.Set(250);
  EXPECT_EQ(w.Up(15), kOk);
  EXPECT_EQ(d.UniThing02Lv.Get(), 3);
  EXPECT_EQ(d.UniThing02AddCount.Get(), 300);
  EXPECT_EQ(w.Up(15), kNo);
  EXPECT_EQ(ThingUpgrade::thingAddCountNum, 15);
  EXPECT_EQ(w.Message(), "300개 격파시 이용가능");
  EXPECT_EQ(w.Down(15), kOk);
  EXPECT_EQ(d.UniThing02AddCount.Get(), 200);
  EXPECT_EQ(w.Up(15), kOk);  // no new break needed
  EXPECT_EQ(d.UniThing02Lv.Get(), 3);
  EXPECT_EQ(d.UniThing02Count.Get(), 250);

  // Levels off the steps move by one and keep the values.
  for (auto [level, up] : {std::pair{0, true}, std::pair{6, false}}) {
    SCOPED_TRACE(level);
    d.UniThing03Lv.Set(level);
    // Need and breaks are equal, so the way up from level 0 is not stopped by breaks. The need
    // still moves by 100 either way, to 600 or to 400, though the values stay.
    d.UniThing03AddCount.Set(500);
    d.UniThing03Count.Set(500);
    d.thingStage.Set(16);
    ThingState before = w.State(16);
    EXPECT_EQ(up ? w.Up(16) : w.Down(16), kOk);
    EXPECT_EQ(d.UniThing03Lv.Get(), up ? 1 : 5);
    EXPECT_EQ(d.UniThing03AddCount.Get(), up ? 600 : 400);
    EXPECT_EQ(d.UniThing03Damage.Get(), before.damage);
    EXPECT_EQ(d.UniThing03MaxHp.Get(), before.maxHp);
    EXPECT_EQ(d.UniThing03Reward.Get(), before.reward);
  }
}

// Refusals before any test of stage, breaks or level, over the kinds.
TEST(ThingSteps, RefusalsOfBackgroundGoldBarAndBlackHole) {
  struct Case {
    const char* what;
    int n;
    int bg04, goldBarMode;
    const char* message;  // for both buttons
    bool silent;
  };
  // The order of the checks shows in the rows with two reasons: a missing background is reported
  // before gold-bar mode, gold-bar mode before a stage lock, and the black hole refuses without a
  // message even in gold-bar mode.
  const Case cases[] = {
      {"no universe background", 14, 0, 0, "먼저 우주배경을 구입하세요", false},
      {"background before gold-bar mode", 14, 0, 1, "먼저 우주배경을 구입하세요", false},
      {"background flag 2", 14, 2, 0, "", true},
      {"earth in gold-bar mode", 1, 1, 1, "골드바 모드중에는 이용할 수 없습니다", false},
      {"earth locked in gold-bar mode", 13, 1, 1, "골드바 모드중에는 이용할 수 없습니다", false},
      {"universe in gold-bar mode", 14, 1, 1, "골드바 모드중에는 이용할 수 없습니다", false},
      {"god in gold-bar mode", 36, 1, 1, "골드바 모드중에는 이용할 수 없습니다", false},
      {"the black hole", 26, 1, 0, "", false},
      {"the black hole in gold-bar mode", 26, 1, 1, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StepWorld w;
    auto& d = w.data();
    // Replaces the 1 that StepWorld stored. Both 0 and 2 stop a universe thing, but 0 brings a
    // message and a sound, and 2 brings neither.
    d.Bg04Purchased.Set(c.bg04);
    d.goldBarMode.Set(c.goldBarMode);
    // Every other condition of both directions holds.
    d.thingStage.Set(c.n == 13 ? 1 : 57);
    d.Lv(c.n).Set(2);
    d.Count(c.n).Set(1000);
    w.PlayElsewhere(c.n);
    ThingState before = w.State(c.n);
    EXPECT_EQ(w.Up(c.n), c.silent ? kSilent : kNo);
    EXPECT_EQ(w.Message(), c.message);
    // Earth things have an empty downgrade name, so there is no second button to press for them.
    if (!ThingUpgrade::DowngradeOperation(c.n).empty()) {
      EXPECT_EQ(w.Down(c.n), c.silent ? kSilent : kNo);
      EXPECT_EQ(w.Message(), c.message);
    }
    EXPECT_EQ(w.State(c.n), before);
    // Still the 0 from the constructor: these refusals come before the breaks or title test that
    // would record a thing.
    EXPECT_EQ(ThingUpgrade::thingAddCountNum, 0);
  }
}

// No stage is set here, yet the caption is written, while a locked thing elsewhere in these tests
// keeps its dash. Language 3 leaves the text alone as usual.
TEST(UniverseSteps, BlackHoleCaptionIsAlwaysFinal) {
  StepWorld w;
  EXPECT_EQ(w.Caption(26, 1), "최대 단계");
  EXPECT_EQ(w.Caption(26, 2), "Final");
  EXPECT_EQ(w.Caption(26, 3), "-");
}

// God things 01-10: the rank title (stage above the number) opens both steps. The two rows
// are the stats table's.
TEST(GodSteps, EachThingAroundItsRankTitle) {
  struct Case {
    int n, damage1;
    double maxHp1;
    int damage2;
    double maxHp2;
  };
  const Case cases[] = {
      {27, 2000, 5e15, 2500, 1e16},       {28, 3000, 2e16, 4000, 3e16},
      {29, 5000, 5e16, 7000, 8e16},       {30, 9000, 1e17, 12000, 1.5e17},
      {31, 15000, 2e17, 20000, 3e17},     {32, 25000, 4e17, 32000, 6e17},
      {33, 40000, 7e17, 50000, 1e18},     {34, 60000, 1.5e18, 80000, 2e18},
      {35, 100000, 3e18, 130000, 4e18},   {36, 150000, 5e18, 200000, 1e19},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    StepWorld w;
    auto& d = w.data();
    w.PlayElsewhere(c.n);
    ThingState before = w.State(c.n);
    // The message starts with the thing's Korean name, taken from the table entry whose index is
    // the thing's number.
    const std::string korean(tb::kThings[c.n].korean);

    d.thingStage.Set(c.n - 1);
    EXPECT_EQ(w.Caption(c.n, 1), "-");
    d.thingStage.Set(c.n);  // unlocked, the title not yet held
    EXPECT_EQ(w.Caption(c.n, 1), "다음 단계");
    EXPECT_EQ(w.Caption(c.n, 2), "Next");
    EXPECT_EQ(w.Up(c.n), kNo);
    EXPECT_EQ(ThingUpgrade::thingAddCountNum, c.n);
    EXPECT_EQ(w.Message(), korean + " Varnhelm 칭호 획득시 이용가능");
    EXPECT_EQ(w.Down(c.n), kNo);
    EXPECT_EQ(w.Message(), "");
    EXPECT_EQ(w.State(c.n), before);

    // One stage above the thing's own number means the title is held. For thing 27, stage 27
    // unlocks it and stage 28 opens the step.
    d.thingStage.Set(c.n + 1);
    EXPECT_EQ(w.Up(c.n), kOk);
    EXPECT_EQ(d.Lv(c.n).Get(), 2);
    EXPECT_EQ(d.Damage(c.n).Get(), c.damage2);
    EXPECT_EQ(d.MaxHp(c.n).Get(), c.maxHp2);
    EXPECT_EQ(d.Reward(c.n).Get(), 10 * c.maxHp2);
    w.ExpectSelectedByStep(c.n);
    EXPECT_EQ(w.Caption(c.n, 1), "최대 단계");
    EXPECT_EQ(w.Caption(c.n, 2), "Final");
    ThingState top = w.State(c.n);
    EXPECT_EQ(w.Up(c.n), kNo);
    EXPECT_EQ(w.Message(), "");
    EXPECT_EQ(w.State(c.n), top);

    w.PlayElsewhere(c.n);
    EXPECT_EQ(w.Down(c.n), kOk);
    w.ExpectSelectedByStep(c.n);
    EXPECT_EQ(d.Lv(c.n).Get(), 1);
    EXPECT_EQ(d.Damage(c.n).Get(), c.damage1);
    EXPECT_EQ(d.MaxHp(c.n).Get(), c.maxHp1);
    EXPECT_EQ(d.Reward(c.n).Get(), 10 * c.maxHp1);
    EXPECT_EQ(w.Down(c.n), kNo);
    EXPECT_EQ(w.Up(c.n), kOk);  // again, without limit
    EXPECT_EQ(d.Lv(c.n).Get(), 2);
  }
}

TEST(GodSteps, LevelOffTheStepsOnlyRefuses) {
  StepWorld w;
  auto& d = w.data();
  // Thing 31 has two levels, so 3 matches neither end. Without the title the refusal still names
  // the title, which shows that the title is tested before the level.
  d.GodThing05Lv.Set(3);
  d.thingStage.Set(31);
  d.LanguageSetting.Set(2);
  EXPECT_EQ(w.Up(31), kNo);
  EXPECT_EQ(ThingUpgrade::thingAddCountNum, 31);
  EXPECT_EQ(w.Message(), "Available when Pitcher God's Glove Varnhelm");
  d.thingStage.Set(32);
  // Cleared so that a second write would be seen: with the title held, an unknown level refuses
  // with the sound alone and records no thing.
  ThingUpgrade::thingAddCountNum = 0;
  ThingState before = w.State(31);
  EXPECT_EQ(w.Up(31), kNo);
  EXPECT_EQ(w.Down(31), kNo);
  EXPECT_EQ(w.Message(), "");
  EXPECT_EQ(ThingUpgrade::thingAddCountNum, 0);
  EXPECT_EQ(w.State(31), before);
  EXPECT_EQ(w.Caption(31, 1), "-");
}

// Whatever the stored values, a step wraps in 32 bits, and the step down undoes it exactly.
TEST(ThingSteps, StoredLimitsWrapAndStepBack) {
  StepWorld w;
  auto& d = w.data();
  // Stage 57 is above every thing's number, so it unlocks them all and also counts as holding each
  // god thing's title.
  d.thingStage.Set(57);
  // The chopstick adds 1 damage, 10 hit points and 100 to the need. Damage goes from the maximum
  // to the minimum; hit points pass the maximum by 5 and land on minimum + 4; the need passes it
  // by 50 and lands on minimum + 49.
  d.ChopstickDamage.Set(kIntMax);
  d.chopstickMaxHp.Set(kIntMax - 5);
  d.chopstickAddCount.Set(kIntMax - 50);
  d.chopstickCount.Set(kIntMax);
  EXPECT_EQ(w.Up(1), kOk);
  EXPECT_EQ(d.ChopstickDamage.Get(), kIntMin);
  EXPECT_EQ(d.chopstickMaxHp.Get(), kIntMin + 4);
  EXPECT_EQ(d.chopstickAddCount.Get(), kIntMin + 49);

  for (int n : {14, 27}) {
    SCOPED_TRACE(n);
    // Three below the maximum is close enough for either thing to wrap: thing 14 adds 10 damage
    // and thing 27 adds 500, so both end up negative.
    d.Damage(n).Set(kIntMax - 3);
    if (n == 14) {
      // With the need at the 32-bit minimum, 0 breaks are enough. The step up adds 100 and the
      // step down must return to the minimum exactly.
      d.UniThing01AddCount.Set(kIntMin);
      d.UniThing01Count.Set(0);
    }
    ThingState before = w.State(n);
    EXPECT_EQ(w.Up(n), kOk);
    EXPECT_LT(d.Damage(n).Get(), 0);
    EXPECT_EQ(w.Down(n), kOk);
    EXPECT_EQ(w.State(n).damage, before.damage);
    EXPECT_EQ(w.State(n).addCount, before.addCount);
    EXPECT_EQ(w.State(n).maxHp, before.maxHp);
  }
}

}  // namespace
