#pragma once
// Equipment: at most one item in each of the four slots (gloves, clothes, healer, teacher),
// bought with gold. The class of an item (G, the lowest, up to legend) fixes its price and its
// effect. Nothing is kept here: the slots `myGloves`, `myClothes`, `myHealer`, `myTeacher`
// hold the worn class (0 none, 1 G .. 9 legend), and every frame each slot's factor key
// (`glovesBuff`, `clothesBuff`, `healerBuff`, `teacherBuff`) is set from it.
//
// The stored stats carry the worn effect: `maxHandHp` is multiplied by `clothesBuff`,
// `handHpRestore` by `healerBuff`, and `teacherBuff` (tenths of a percent) is added to
// `criticalPercentage`. A change of item takes the old factor out of the stat before it puts
// the new one in. Gloves leave no trace in a stat: the damage is multiplied by `glovesBuff`.
#include <array>
#include <string>

#include "platform/Component.h"
#include "state/StateKeys.h"

namespace tb {

enum class ItemSlot { Gloves, Clothes, Healer, Teacher };

inline constexpr int kItemClassCount = 10;  // 0 none, 1 G .. 9 legend

// One item class: its name in operation names, its price key (gold; one key serves the four
// slots) and the four factors.
struct ItemClass {
  const char* name;                // "G" .. "S", "Legend"; empty for none
  IntProperty StateKeys::*price;   // null for none
  int glovesBuff;
  int clothesBuff;
  float healerBuff;
  int teacherBuff;    // tenths of a percent
};
extern const std::array<ItemClass, kItemClassCount> kItemClasses;
inline constexpr std::array<ItemSlot, 4> kItemSlots{ItemSlot::Gloves, ItemSlot::Clothes,
                                                    ItemSlot::Healer, ItemSlot::Teacher};
const char* SlotWord(ItemSlot slot);  // "Gloves", "Clothes", "Healer", "Teacher"

// The stored price of class 1 to 9.
int ItemPrice(int itemClass);
// The worn class of a slot as stored (0 to 9, or whatever a damaged store holds).
int WornClass(ItemSlot slot);

class ItemManager : public pf::Component {
 public:
  // Registers "ItemManager.Purchase<Class><Slot>" for the 36 pairs (`PurchaseGGloves` ..
  // `PurchaseLegendTeacher`), the four "ItemManager.TakeOff<Slot>" and the four
  // "ItemManager.CheckMy<Slot>".
  void Awake() override;
  // CheckMyGloves, CheckMyClothes, CheckMyHealer, CheckMyTeacher, in this order.
  void Update() override;

  // Buys class 1 to 9 for a slot with gold. Too little gold (or a balance below zero) does
  // nothing at all. Gloves only pay and set `myGloves`: `glovesBuff` follows at the next
  // frame. The others take the old factor out of the stat, set the slot, recompute the factor
  // and put it in. The worn class bought again pays and changes nothing else.
  void Purchase(int itemClass, ItemSlot slot);
  static std::string PurchaseName(int itemClass, ItemSlot slot);  // "PurchaseGGloves"

  // Empty the slot; a stat gives its factor back (the gloves' factor returns to 1 at the next
  // frame).
  void TakeOffGloves();
  void TakeOffClothes();
  void TakeOffHealer();
  void TakeOffTeacher();

  // The slot's factor key from the class in the slot, written on every run; a slot holding
  // anything but 0 to 9 leaves the factor as it is.
  void CheckMyGloves();
  void CheckMyClothes();
  void CheckMyHealer();
  void CheckMyTeacher();

 private:
  void CheckMy(ItemSlot slot);
  // Steps 4 to 7 of a purchase: the old factor out, the slot to `itemClass`, the new factor in.
  void Equip(int itemClass, ItemSlot slot);
};

}  // namespace tb
