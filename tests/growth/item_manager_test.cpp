// Equipment: purchases of every class into every slot (price boundary, the old factor out and
// the new one in, the worn class again, take-off), the gloves' one-frame lag, damaged slot and
// factor keys, and the stats' worn form.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "growth/ItemManager.h"
#include "tests/play/PlayWorld.h"

using tb::ItemManager;
using tb::ItemSlot;
using tb::kItemClasses;
using tbtest::PlayWorld;

namespace {

constexpr int kS = 8, kLegend = 9;
constexpr float kBaseHandHp = 100, kBaseRestore = 1.5f;
constexpr int kBaseCritical = 10;

// The stored stat of a slot as a float (gloves have none: their factor).
float Stat(PlayWorld& w, ItemSlot slot) {
  switch (slot) {
    case ItemSlot::Gloves: return static_cast<float>(w.d().glovesBuff.Get());
    case ItemSlot::Clothes: return w.d().maxHandHp.Get();
    case ItemSlot::Healer: return w.d().handHpRestore.Get();
    case ItemSlot::Teacher: break;
  }
  return static_cast<float>(w.d().criticalPercentage.Get());
}

float Base(ItemSlot slot) {
  switch (slot) {
    case ItemSlot::Gloves: return 1;
    case ItemSlot::Clothes: return kBaseHandHp;
    case ItemSlot::Healer: return kBaseRestore;
    case ItemSlot::Teacher: break;
  }
  return kBaseCritical;
}

// The slot's factor key as a float.
float Factor(PlayWorld& w, ItemSlot slot) {
  switch (slot) {
    case ItemSlot::Gloves: return static_cast<float>(w.d().glovesBuff.Get());
    case ItemSlot::Clothes: return static_cast<float>(w.d().clothesBuff.Get());
    case ItemSlot::Healer: return w.d().healerBuff.Get();
    case ItemSlot::Teacher: break;
  }
  return static_cast<float>(w.d().teacherBuff.Get());
}

// The table's factor of class k in a slot, as a float.
float TableFactor(int k, ItemSlot slot) {
  const tb::ItemClass& c = kItemClasses[static_cast<std::size_t>(k)];
  switch (slot) {
    case ItemSlot::Gloves: return static_cast<float>(c.glovesBuff);
    case ItemSlot::Clothes: return static_cast<float>(c.clothesBuff);
    case ItemSlot::Healer: return c.healerBuff;
    case ItemSlot::Teacher: break;
  }
  return static_cast<float>(c.teacherBuff);
}

// The stat after the factor of class `from` is taken out and that of `to` put in, computed
// in single precision as the game does.
float Swapped(float stat, int from, int to, ItemSlot slot) {
  if (slot == ItemSlot::Teacher)
    return stat - TableFactor(from, slot) + TableFactor(to, slot);
  return stat / TableFactor(from, slot) * TableFactor(to, slot);
}

void Call(PlayWorld& w, const std::string& op) {
  ASSERT_TRUE(w.engine().CallOperation("ItemManager." + op)) << op;
}

void Buy(PlayWorld& w, int k, ItemSlot slot, double gold) {
  w.d().gold.Set(gold);
  Call(w, ItemManager::PurchaseName(k, slot));
}

// A started play scene with the base stats and nothing worn.
void Begin(PlayWorld& w) {
  w.keys().maxHandHp.Set(kBaseHandHp);
  w.keys().handHpRestore.Set(kBaseRestore);
  w.keys().criticalPercentage.Set(kBaseCritical);
  w.Start();
}

}  // namespace

TEST(ItemManager, EveryClassAndSlot) {
  for (ItemSlot slot : tb::kItemSlots)
    for (int k = 1; k <= kLegend; ++k) {
      const std::string name = ItemManager::PurchaseName(k, slot);
      SCOPED_TRACE(name);
      PlayWorld w;
      Begin(w);
      const bool gloves = slot == ItemSlot::Gloves;
      const double price = tb::ItemPrice(k);
      // S worn first.
      Buy(w, kS, slot, tb::ItemPrice(kS));
      w.Frame();
      const float worn = Stat(w, slot);

      // One gold short: nothing at all.
      Buy(w, k, slot, price - 1);
      EXPECT_EQ(w.d().gold.Get(), price - 1);
      EXPECT_EQ(tb::WornClass(slot), kS);
      EXPECT_EQ(Stat(w, slot), worn);

      // The price exactly: paid; the old factor out, the new one in.
      Buy(w, k, slot, price);
      EXPECT_EQ(w.d().gold.Get(), 0.0);
      EXPECT_EQ(tb::WornClass(slot), k);
      const float bought = gloves ? worn : Swapped(worn, kS, k, slot);
      EXPECT_EQ(Stat(w, slot), bought);  // gloves: the factor still the S one
      EXPECT_EQ(Factor(w, slot), gloves ? TableFactor(kS, slot) : TableFactor(k, slot));
      w.Frame();
      EXPECT_EQ(Factor(w, slot), TableFactor(k, slot));
      const float afterFrame = Stat(w, slot);

      // The worn class again: the full price, nothing else.
      Buy(w, k, slot, price + 5);
      EXPECT_EQ(w.d().gold.Get(), 5.0);
      EXPECT_EQ(tb::WornClass(slot), k);
      EXPECT_EQ(Stat(w, slot), afterFrame);

      // Taken off: the stat gives its factor back, the factor its class-0 value.
      Call(w, std::string("TakeOff") + tb::SlotWord(slot));
      EXPECT_EQ(tb::WornClass(slot), 0);
      w.Frame();
      EXPECT_EQ(Factor(w, slot), TableFactor(0, slot));
      EXPECT_EQ(Stat(w, slot), gloves ? 1.0f : Swapped(afterFrame, k, 0, slot));
      if (!gloves) {
        EXPECT_NEAR(Stat(w, slot), Base(slot), 1e-4f);
      }
      EXPECT_EQ(w.d().gold.Get(), 5.0);
    }
}

TEST(ItemManager, ExamplesOfThePriceList) {
  PlayWorld w;
  Begin(w);
  // One price key for the four slots of a class.
  for (ItemSlot slot : tb::kItemSlots) {
    Buy(w, 1, slot, 100000);
    EXPECT_EQ(w.d().gold.Get(), 0.0) << tb::SlotWord(slot);
  }
  // Legend: one gold short of 1,000,000,000 buys nothing.
  Buy(w, kLegend, ItemSlot::Clothes, 999999999);
  EXPECT_EQ(w.d().myClothes.Get(), 1);

  // S clothes on 100: 3,000; legend clothes: 10,000; off: 100.
  Call(w, "TakeOffClothes");
  Buy(w, kS, ItemSlot::Clothes, 5e8);
  EXPECT_EQ(w.d().maxHandHp.Get(), 3000.0f);
  Buy(w, kLegend, ItemSlot::Clothes, 1e9);
  EXPECT_EQ(w.d().maxHandHp.Get(), 10000.0f);
  Call(w, "TakeOffClothes");
  EXPECT_EQ(w.d().maxHandHp.Get(), 100.0f);
  EXPECT_EQ(w.d().clothesBuff.Get(), 1);

  // The critical chance 10 with a legend teacher: 510; a G teacher: 60; off: 10.
  Call(w, "TakeOffTeacher");
  Buy(w, kLegend, ItemSlot::Teacher, 1e9);
  EXPECT_EQ(w.d().criticalPercentage.Get(), 510);
  Buy(w, 1, ItemSlot::Teacher, 1e5);
  EXPECT_EQ(w.d().criticalPercentage.Get(), 60);
  Call(w, "TakeOffTeacher");
  EXPECT_EQ(w.d().criticalPercentage.Get(), 10);

  // 990 with a legend teacher is 1,490; cut to 1,000 by a refresh, the take-off leaves 500.
  w.d().criticalPercentage.Set(990);
  Buy(w, kLegend, ItemSlot::Teacher, 1e9);
  EXPECT_EQ(w.d().criticalPercentage.Get(), 1490);
  w.d().criticalPercentage.Set(1000);
  Call(w, "TakeOffTeacher");
  EXPECT_EQ(w.d().criticalPercentage.Get(), 500);
}

TEST(ItemManager, GlovesReachTheirFactorAtTheNextFrame) {
  PlayWorld w;
  Begin(w);
  Buy(w, kLegend, ItemSlot::Gloves, 1e9);
  w.Frame();
  ASSERT_EQ(w.d().glovesBuff.Get(), 1000);
  // A lower class replaces a higher one; only the gold and the slot change at once.
  Buy(w, 4, ItemSlot::Gloves, 5e6);
  EXPECT_EQ(w.d().myGloves.Get(), 4);
  EXPECT_EQ(w.d().glovesBuff.Get(), 1000);
  EXPECT_EQ(w.d().maxHandHp.Get(), kBaseHandHp);
  EXPECT_EQ(w.d().criticalPercentage.Get(), kBaseCritical);
  w.Frame();
  EXPECT_EQ(w.d().glovesBuff.Get(), 10);
  Call(w, "TakeOffGloves");
  EXPECT_EQ(w.d().glovesBuff.Get(), 10);
  w.Frame();
  EXPECT_EQ(w.d().glovesBuff.Get(), 1);
}

TEST(ItemManager, SlotOutsideTheClasses) {
  for (int bad : {10, -1, std::numeric_limits<int>::max()}) {
    SCOPED_TRACE(bad);
    PlayWorld w;
    w.keys().myGloves.Set(bad);
    w.keys().glovesBuff.Set(30);
    w.keys().myClothes.Set(bad);
    w.keys().clothesBuff.Set(6);
    w.keys().maxHandHp.Set(600);
    w.Start();
    w.Frame(3);
    // The recompute leaves the factors as they are.
    EXPECT_EQ(w.d().glovesBuff.Get(), 30);
    EXPECT_EQ(w.d().clothesBuff.Get(), 6);
    // A purchase still takes the current factor out and puts the new one in.
    Buy(w, 1, ItemSlot::Clothes, 1e5);
    EXPECT_EQ(w.d().myClothes.Get(), 1);
    EXPECT_EQ(w.d().clothesBuff.Get(), 2);
    EXPECT_EQ(w.d().maxHandHp.Get(), 200.0f);
  }
}

TEST(ItemManager, DamagedFactorIsNeverDividedBy) {
  struct Case {
    const char* what;
    int clothesBuff;
    float healerBuff;
  };
  const Case cases[] = {{"zero", 0, 0.0f},
                        {"negative", -3, -2.0f},
                        {"NaN healer", 0, std::numeric_limits<float>::quiet_NaN()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayWorld w;
    w.keys().myClothes.Set(42);  // out of range: the frame does not repair the factors
    w.keys().myHealer.Set(42);
    w.keys().maxHandHp.Set(600);
    w.keys().handHpRestore.Set(3);
    w.keys().handHpLvLong.Set(51);  // the levels of those stats, which the start repairs from
    w.keys().handHpRestorLvLong.Set(3);
    w.Start();
    // Written behind the frame's back, as a damaged store holds them.
    w.store().SetInt(w.store().Intern("clothesBuff"), c.clothesBuff);
    w.store().SetFloat(w.store().Intern("healerBuff"), c.healerBuff);
    Call(w, "TakeOffClothes");
    Call(w, "TakeOffHealer");
    EXPECT_EQ(w.d().maxHandHp.Get(), 600.0f);
    EXPECT_EQ(w.d().handHpRestore.Get(), 3.0f);
    EXPECT_EQ(w.d().clothesBuff.Get(), 1);
    EXPECT_EQ(w.d().healerBuff.Get(), 1.0f);
    // Then a purchase puts the class's factor in.
    Buy(w, kS, ItemSlot::Healer, 5e8);
    EXPECT_EQ(w.d().handHpRestore.Get(), 21.0f);
    EXPECT_TRUE(std::isfinite(w.d().maxHandHp.Get()));
  }
}

TEST(ItemManager, NegativeGoldAndTheCriticalChanceAtTheIntLimit) {
  PlayWorld w;
  Begin(w);
  // A damaged price below the balance: a balance below zero never pays.
  w.store().SetInt(w.store().Intern("classGCost"), -100);
  Buy(w, 1, ItemSlot::Teacher, -1);
  EXPECT_EQ(w.d().gold.Get(), -1.0);
  EXPECT_EQ(w.d().myTeacher.Get(), 0);

  // The chance at the int limit: the teacher's tenths wrap as 32-bit arithmetic does and
  // come out again exactly.
  const int top = std::numeric_limits<int>::max() - 100;
  w.d().criticalPercentage.Set(top);
  Buy(w, kLegend, ItemSlot::Teacher, 1e9);
  EXPECT_EQ(w.d().criticalPercentage.Get(), std::numeric_limits<int>::min() + 399);
  Call(w, "TakeOffTeacher");
  EXPECT_EQ(w.d().criticalPercentage.Get(), top);
}

TEST(ItemManager, OperationsByName) {
  PlayWorld w;
  w.Start();
  const auto& ops = w.engine().operations();
  int purchases = 0;
  for (const std::string& name : ops.Names())
    if (name.rfind("ItemManager.Purchase", 0) == 0) ++purchases;
  EXPECT_EQ(purchases, 36);
  for (const char* name : {"ItemManager.PurchaseGGloves", "ItemManager.PurchaseLegendTeacher",
                           "ItemManager.PurchaseSHealer", "ItemManager.TakeOffGloves",
                           "ItemManager.CheckMyTeacher"})
    EXPECT_TRUE(ops.Has(name)) << name;
}
