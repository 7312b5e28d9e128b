/*
 * Sells, equips and removes items by keeping three stored values in step in the shared `DataCtrl`:
 * a slot's worn class, the factor that follows from it, and the stat that already contains this
 * factor. A purchase takes the gold first and then changes the slot through `Equip`, which also
 * serves the take-off operations; gloves skip it because they touch no stat. The frame step
 * rewrites only factors, never stats. Any other change of a worn class therefore has to go through
 * `Equip`, or stat and factor part ways.
 */
#include "growth/ItemManager.h"

#include "state/DataCtrl.h"
#include "state/IntMath.h"

namespace tb {

namespace {

DataCtrl& D() { return *DataCtrl::dataCtrl; }

bool InRange(int itemClass) { return itemClass >= 0 && itemClass < kItemClassCount; }

// A worn factor divided out of a single-precision stat; a factor of 0 or less (only a damaged
// store holds one) is never divided by, and the stat stays as it is.
void DivideOut(const FloatProperty& stat, float factor) {
  if (factor > 0) stat.Set(stat.Get() / factor);
}

IntProperty& SlotKey(ItemSlot slot) {
  switch (slot) {
    case ItemSlot::Gloves: return D().myGloves;
    case ItemSlot::Clothes: return D().myClothes;
    case ItemSlot::Healer: return D().myHealer;
    case ItemSlot::Teacher: break;
  }
  return D().myTeacher;
}

// Step 4: the old factor out of the slot's stat.
void TakeOut(ItemSlot slot) {
  // Divides by the stored factor key, not by a table entry, so it has to run while that key still
  // holds the factor last put into the stat.
  DataCtrl& d = D();
  switch (slot) {
    case ItemSlot::Gloves: return;
    case ItemSlot::Clothes: return DivideOut(d.maxHandHp, static_cast<float>(d.clothesBuff.Get()));
    case ItemSlot::Healer: return DivideOut(d.handHpRestore, d.healerBuff.Get());
    case ItemSlot::Teacher:
      // The teacher's share is a sum, so it is subtracted instead of divided out: going from G to
      // F takes 50 out and adds 100, a net 5 percentage points.
      return d.criticalPercentage.Set(SubWrap(d.criticalPercentage.Get(), d.teacherBuff.Get()));
  }
}

// Step 7: the new factor into the slot's stat.
void PutIn(ItemSlot slot) {
  DataCtrl& d = D();
  switch (slot) {
    case ItemSlot::Gloves: return;
    case ItemSlot::Clothes:
      return d.maxHandHp.Set(d.maxHandHp.Get() * static_cast<float>(d.clothesBuff.Get()));
    case ItemSlot::Healer: return d.handHpRestore.Set(d.handHpRestore.Get() * d.healerBuff.Get());
    case ItemSlot::Teacher:
      return d.criticalPercentage.Set(AddWrap(d.criticalPercentage.Get(), d.teacherBuff.Get()));
  }
}

}  // namespace

// Prices in gold; `glovesBuff`, `clothesBuff` and `healerBuff` multiply, `teacherBuff` adds.
const std::array<ItemClass, kItemClassCount> kItemClasses{{
    {"", nullptr, 1, 1, 1.0f, 0},
    {"G", &StateKeys::classGCost, 2, 2, 1.2f, 50},
    {"F", &StateKeys::classFCost, 3, 3, 2.0f, 100},
    {"E", &StateKeys::classECost, 5, 4, 2.5f, 150},
    {"D", &StateKeys::classDCost, 10, 6, 3.0f, 200},
    {"C", &StateKeys::classCCost, 30, 7, 3.5f, 250},
    {"B", &StateKeys::classBCost, 50, 8, 4.0f, 300},
    {"A", &StateKeys::classACost, 100, 10, 5.0f, 350},
    {"S", &StateKeys::classSCost, 500, 30, 7.0f, 400},
    {"Legend", &StateKeys::classLegendCost, 1000, 100, 10.0f, 500},
}};

const char* SlotWord(ItemSlot slot) {
  switch (slot) {
    case ItemSlot::Gloves: return "Gloves";
    case ItemSlot::Clothes: return "Clothes";
    case ItemSlot::Healer: return "Healer";
    case ItemSlot::Teacher: break;
  }
  return "Teacher";
}

int ItemPrice(int itemClass) {
  // `at` throws for a class outside 0 to 9, negative ones included. Class 0 passes that check but
  // has a null price pointer, so callers must keep to 1 to 9.
  return (D().*kItemClasses.at(static_cast<std::size_t>(itemClass)).price).Get();
}

int WornClass(ItemSlot slot) { return SlotKey(slot).Get(); }

std::string ItemManager::PurchaseName(int itemClass, ItemSlot slot) {
  return std::string("Purchase") + kItemClasses.at(static_cast<std::size_t>(itemClass)).name +
         SlotWord(slot);
}

void ItemManager::Awake() {
  // Starts at 1 because class 0 has no price. The lambda copies `k` and `slot`, since both loop
  // variables are gone when the operation runs.
  for (int k = 1; k < kItemClassCount; ++k)
    for (ItemSlot slot : kItemSlots)
      Expose("ItemManager." + PurchaseName(k, slot), [this, k, slot] { Purchase(k, slot); });
  Expose("ItemManager.TakeOffGloves", [this] { TakeOffGloves(); });
  Expose("ItemManager.TakeOffClothes", [this] { TakeOffClothes(); });
  Expose("ItemManager.TakeOffHealer", [this] { TakeOffHealer(); });
  Expose("ItemManager.TakeOffTeacher", [this] { TakeOffTeacher(); });
  Expose("ItemManager.CheckMyGloves", [this] { CheckMyGloves(); });
  Expose("ItemManager.CheckMyClothes", [this] { CheckMyClothes(); });
  Expose("ItemManager.CheckMyHealer", [this] { CheckMyHealer(); });
  Expose("ItemManager.CheckMyTeacher", [this] { CheckMyTeacher(); });
}

void ItemManager::Update() {
  CheckMyGloves();
  CheckMyClothes();
  CheckMyHealer();
  CheckMyTeacher();
}

void ItemManager::Purchase(int itemClass, ItemSlot slot) {
  // Must come before `ItemPrice`, which would follow the null price pointer of class 0.
  if (itemClass < 1 || itemClass >= kItemClassCount) return;
  DataCtrl& d = D();
  const double gold = d.gold.Get();
  const double price = ItemPrice(itemClass);
  // Gold equal to the price is enough and leaves 0. The first test matters only when the stored
  // price is negative too: a balance of -5 against a price of -10 would pass the second.
  if (gold < 0 || gold < price) return;
  d.gold.Set(gold - price);
  if (slot == ItemSlot::Gloves) {
    d.myGloves.Set(itemClass);
    return;
  }
  Equip(itemClass, slot);
}

// The order is what keeps the stat right. With a maximum HP of 200 under G clothes (factor 2),
// buying E gives 200 / 2 = 100, then the slot becomes 3, `CheckMy` sets the factor to 4, and 100 *
// 4 = 400 is stored. Running `CheckMy` first would divide by the new factor.
void ItemManager::Equip(int itemClass, ItemSlot slot) {
  TakeOut(slot);
  SlotKey(slot).Set(itemClass);
  CheckMy(slot);
  PutIn(slot);
}

void ItemManager::TakeOffGloves() { D().myGloves.Set(0); }
// Class 0 carries the neutral factors 1, 1 and 0, so the last step of `Equip` leaves the bare
// stat.
void ItemManager::TakeOffClothes() { Equip(0, ItemSlot::Clothes); }
void ItemManager::TakeOffHealer() { Equip(0, ItemSlot::Healer); }
void ItemManager::TakeOffTeacher() { Equip(0, ItemSlot::Teacher); }

void ItemManager::CheckMyGloves() { CheckMy(ItemSlot::Gloves); }
void ItemManager::CheckMyClothes() { CheckMy(ItemSlot::Clothes); }
void ItemManager::CheckMyHealer() { CheckMy(ItemSlot::Healer); }
void ItemManager::CheckMyTeacher() { CheckMy(ItemSlot::Teacher); }

void ItemManager::CheckMy(ItemSlot slot) {
  const int worn = SlotKey(slot).Get();
  // Keeping the old factor means a later `TakeOut` still removes the amount the stat was given.
  if (!InRange(worn)) return;
  const ItemClass& c = kItemClasses[static_cast<std::size_t>(worn)];
  DataCtrl& d = D();
  switch (slot) {
    case ItemSlot::Gloves: return d.glovesBuff.Set(c.glovesBuff);
    case ItemSlot::Clothes: return d.clothesBuff.Set(c.clothesBuff);
    case ItemSlot::Healer: return d.healerBuff.Set(c.healerBuff);
    case ItemSlot::Teacher: return d.teacherBuff.Set(c.teacherBuff);
  }
}

}  // namespace tb
