// The draws: each draw at both outcomes with a fixed roll, the wait to the frame, equip and
// discard, too few gems, and the refused second draw while a result is pending.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "growth/GachaManager.h"
#include "platform/Random.h"
#include "tests/play/PlayWorld.h"

using tb::GachaManager;
using tbtest::PlayWorld;

namespace {

constexpr const char* kWaiting = "뽑는중...";
constexpr int kResultFrames = 120;  // 2 s

GachaManager& Gacha(PlayWorld& w) { return *w.scene().FindComponent<GachaManager>(); }

// Seeds the game's random source so that its next draw from 1 to 10 is `roll`.
void FixRoll(PlayWorld& w, int roll) {
  for (std::uint64_t seed = 1;; ++seed)
    if (pf::Random(seed).Range(1, 11) == roll) return w.engine().random().Seed(seed);
}

void Call(PlayWorld& w, const std::string& op) {
  ASSERT_TRUE(w.engine().CallOperation("GachaManager." + op)) << op;
}

std::string Purchase(int draw) { return "PurchaseGacha0" + std::to_string(draw); }

bool Shown(PlayWorld& w, const char* name) { return w.scene().Find(name)->ActiveInHierarchy(); }
std::string PopUpText(PlayWorld& w) { return Gacha(w).GachaText->text(); }

// Every stored value as text, in key-table order.
std::vector<std::string> StoredValues(PlayWorld& w) {
  std::vector<std::string> values;
  for (std::size_t i = 0; i < tb::kKeyCount; ++i) values.push_back(w.keys().At(i).GetAsText());
  return values;
}

}  // namespace

TEST(GachaManager, EachDrawAtBothOutcomes) {
  struct Case {
    int draw, price;
    int higher, lower;
    const char *higherText, *lowerText;
  };
  const Case cases[] = {
      {1, 200, 9, 8, "LEGEND를 뽑았다!", "S 클래스를 뽑았다!"},
      {2, 100, 8, 7, "S 클래스를 뽑았다!", "A 클래스를 뽑았다!"},
      {3, 50, 7, 6, "A 클래스를 뽑았다!", "B 클래스를 뽑았다!"},
      {4, 25, 6, 5, "B 클래스를 뽑았다!", "C 클래스를 뽑았다!"},
      {5, 10, 5, 4, "C 클래스를 뽑았다!", "D 클래스를 뽑았다!"},
  };
  for (const Case& c : cases)
    for (int roll : {1, 2, 3, 10}) {
      SCOPED_TRACE("draw " + std::to_string(c.draw) + ", roll " + std::to_string(roll));
      PlayWorld w;
      w.keys().gem.Set(c.price);
      w.engine().app().SetDeviceLanguage(pf::Language::English);  // Korean texts all the same
      w.Start();
      w.Sounds();
      FixRoll(w, roll);
      Call(w, Purchase(c.draw));
      const bool higher = roll < 3;
      EXPECT_EQ(w.d().gem.Get(), 0);
      EXPECT_EQ(Gacha(w).gachaNum, roll);
      EXPECT_EQ(Gacha(w).gachaGloves, higher ? c.higher : c.lower);
      EXPECT_TRUE(Shown(w, "GachaBlack"));
      EXPECT_FALSE(Shown(w, "EquibBtn"));
      EXPECT_FALSE(Shown(w, "TrashBtn"));
      EXPECT_EQ(PopUpText(w), kWaiting);
      // The result on the frame 2 s later, not before.
      w.Frame(kResultFrames - 1);
      EXPECT_EQ(PopUpText(w), kWaiting);
      EXPECT_FALSE(Shown(w, "EquibBtn"));
      w.Frame();
      EXPECT_EQ(PopUpText(w), higher ? c.higherText : c.lowerText);
      EXPECT_TRUE(Shown(w, "EquibBtn"));
      EXPECT_TRUE(Shown(w, "TrashBtn"));
      EXPECT_TRUE(w.Sounds().empty());
    }
}

TEST(GachaManager, EquipReplacesBetterGlovesAtTheNextFrame) {
  PlayWorld w;
  w.keys().gem.Set(10);
  w.keys().myGloves.Set(9);
  w.Start();
  ASSERT_EQ(w.d().glovesBuff.Get(), 1000);
  FixRoll(w, 7);
  Call(w, "PurchaseGacha05");
  w.Frame(kResultFrames);
  // The button in the pop-up, as a player presses it.
  w.engine().PostPointerDown({0, 0});
  pf::Vec3 at = w.scene().Find("EquibBtn")->WorldPosition();
  w.engine().PostPointerUp({at.x, at.y});  // a release elsewhere than the press: no click
  w.Frame();
  ASSERT_TRUE(Shown(w, "GachaBlack"));
  w.engine().PostPointerDown({at.x, at.y});
  w.engine().PostPointerUp({at.x, at.y});
  w.Frame();
  EXPECT_FALSE(Shown(w, "GachaBlack"));
  EXPECT_EQ(w.d().myGloves.Get(), 4);
  // Equipment's recompute ran in the same frame, after the press.
  EXPECT_EQ(w.d().glovesBuff.Get(), 10);
  EXPECT_EQ(w.d().gem.Get(), 0);
}

TEST(GachaManager, EquipWritesTheSlotAloneAndDiscardNothing) {
  for (bool equip : {true, false}) {
    SCOPED_TRACE(equip ? "equip" : "discard");
    PlayWorld w;
    w.keys().gem.Set(250);
    w.keys().myGloves.Set(3);
    w.Start();
    FixRoll(w, 1);
    Call(w, "PurchaseGacha01");
    w.Frame(kResultFrames);
    const std::vector<std::string> before = StoredValues(w);
    Call(w, equip ? "EquibBtnClick" : "TrashBtnClick");
    std::vector<std::string> after = StoredValues(w);
    EXPECT_FALSE(Shown(w, "GachaBlack"));
    EXPECT_EQ(w.d().gem.Get(), 50);  // the gems stay spent
    EXPECT_EQ(w.d().myGloves.Get(), equip ? 9 : 3);
    EXPECT_EQ(w.d().glovesBuff.Get(), 5);  // until the next frame
    after[w.d().myGloves.index()] = before[w.d().myGloves.index()];
    EXPECT_EQ(after, before);
  }
}

TEST(GachaManager, TooFewGemsDoNothing) {
  for (int gems : {199, 0, -5}) {
    SCOPED_TRACE(gems);
    PlayWorld w;
    w.keys().gem.Set(gems);
    w.Start();
    Call(w, "PurchaseGacha01");
    EXPECT_EQ(w.d().gem.Get(), gems);
    EXPECT_FALSE(Shown(w, "GachaBlack"));
    EXPECT_FALSE(Gacha(w).IsInvoking("Result"));
    EXPECT_EQ(Gacha(w).gachaNum, 0);
  }
}

TEST(GachaManager, SecondDrawRefusedWhileAResultIsPending) {
  PlayWorld w;
  w.keys().gem.Set(1000);
  w.Start();
  FixRoll(w, 1);
  Call(w, "PurchaseGacha01");  // legend
  ASSERT_EQ(w.d().gem.Get(), 800);
  w.Frame(60);
  // Halfway through the wait, and again once the result shows: refused with nothing taken.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    FixRoll(w, 10);
    Call(w, "PurchaseGacha05");
    Call(w, "Gacha02");
    Call(w, "GachaProsess");
    EXPECT_EQ(w.d().gem.Get(), 800);
    EXPECT_EQ(Gacha(w).gachaGloves, 9);
    EXPECT_TRUE(Gacha(w).resultPending());
    w.Frame(60);
  }
  EXPECT_EQ(PopUpText(w), "LEGEND를 뽑았다!");
  Call(w, "EquibBtnClick");
  EXPECT_EQ(w.d().myGloves.Get(), 9);
  EXPECT_FALSE(Gacha(w).resultPending());

  // Free again: a new draw waits its own full 2 s (no stray timer of a refused draw).
  w.Frame(30);
  FixRoll(w, 10);
  Call(w, "PurchaseGacha05");
  EXPECT_EQ(w.d().gem.Get(), 790);
  w.Frame(kResultFrames - 1);
  EXPECT_EQ(PopUpText(w), kWaiting);
  EXPECT_FALSE(Shown(w, "TrashBtn"));
  w.Frame();
  EXPECT_EQ(PopUpText(w), "D 클래스를 뽑았다!");
}

TEST(GachaManager, ClosedBeforeItsResultEndsTheWait) {
  // Only a script can press the hidden buttons: the timer goes with the pop-up.
  PlayWorld w;
  w.keys().gem.Set(20);
  w.Start();
  Call(w, "PurchaseGacha05");
  w.Frame(30);
  Call(w, "TrashBtnClick");
  EXPECT_FALSE(Gacha(w).IsInvoking("Result"));
  w.Frame(60);
  Call(w, "PurchaseGacha05");
  w.Frame(kResultFrames - 1);
  EXPECT_EQ(PopUpText(w), kWaiting);
}

TEST(GachaManager, HigherClassInAboutTwoOfTen) {
  PlayWorld w;
  w.keys().gem.Set(10000);
  w.Start();
  int higher = 0;
  for (int i = 0; i < 1000; ++i) {
    Call(w, "PurchaseGacha05");
    if (Gacha(w).gachaGloves == 5) ++higher;
    Call(w, "TrashBtnClick");
  }
  EXPECT_EQ(w.d().gem.Get(), 0);
  EXPECT_GT(higher, 150);
  EXPECT_LT(higher, 250);
}
