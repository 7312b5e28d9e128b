/*
 * Builds the shop's wording in the current language and writes it into the widgets the pages hold.
 * Both pages work out their texts afresh on each update, so a change of worn item or language
 * needs no notice to them. The word table feeds the name and effect builders, these feed the rows,
 * and `Set` passes on only real changes. A `DataCtrl` must exist before a page updates.
 */
#include "growth/ShopPages.h"

#include <cmath>
#include <cstdint>

#include "play/UnitGroupText.h"
#include "state/DataCtrl.h"

namespace tb {

namespace {

bool English() { return DataCtrl::dataCtrl->LanguageSetting.Get() == 2; }

// A number given in tenths, with its one decimal only where it has one: 12 -> "1.2", 20 -> "2".
std::string TenthsText(double tenths) {
  // Rounding comes before the split, so a product such as 12.0000005 gives t = 12 and then "1" and
  // ".2". The number is expected to be zero or more.
  const long long t = std::llround(tenths);
  std::string text = std::to_string(t / 10);
  if (t % 10 != 0) text += "." + std::to_string(t % 10);
  return text;
}

struct SlotWords {
  const char *korean, *english;              // the item's noun
  const char *koreanEffect, *englishEffect;  // what its factor acts on
};
const SlotWords& Words(ItemSlot slot) {
  static const SlotWords gloves{"장갑", "Gloves", "파워", "Power"};
  static const SlotWords clothes{"의상", "Clothes", "최대 체력", "Max HP"};
  static const SlotWords healer{"트레이너", "Trainer", "체력 회복", "HP restore"};
  static const SlotWords teacher{"스승", "Master", "치명타", "Crit"};
  switch (slot) {
    case ItemSlot::Gloves: return gloves;
    case ItemSlot::Clothes: return clothes;
    case ItemSlot::Healer: return healer;
    case ItemSlot::Teacher: break;
  }
  return teacher;
}

void Set(pf::Text* text, const std::string& value) {
  // Comparing first keeps an unchanged text from being set again in every frame.
  if (text && text->text() != value) text->SetText(value);
}

}  // namespace

std::string ClassLabel(int itemClass, bool english) {
  if (itemClass == kItemClassCount - 1) return english ? "Legend" : "전설";
  // `at` throws for a class outside the table, where `ItemName` answers with its word for none.
  const std::string letter = kItemClasses.at(static_cast<std::size_t>(itemClass)).name;
  return english ? "Class " + letter : letter + " 등급";
}

std::string ItemName(ItemSlot slot, int itemClass, bool english) {
  const SlotWords& w = Words(slot);
  // The range is settled before the unchecked index below, so class 0, a negative class and one
  // past the table all read as none.
  if (itemClass <= 0 || itemClass >= kItemClassCount) return english ? "none" : "없음";
  if (itemClass == kItemClassCount - 1)
    return english ? std::string("Legendary ") + w.english : std::string("전설의 ") + w.korean;
  const std::string letter = kItemClasses[static_cast<std::size_t>(itemClass)].name;
  return english ? "Class " + letter + " " + w.english : letter + " 등급 " + w.korean;
}

std::string ItemEffect(ItemSlot slot, int itemClass, bool english) {
  const ItemClass& c = kItemClasses.at(static_cast<std::size_t>(itemClass));
  const SlotWords& w = Words(slot);
  const std::string what = english ? w.englishEffect : w.koreanEffect;
  switch (slot) {
    case ItemSlot::Gloves: return what + " x" + std::to_string(c.glovesBuff);
    case ItemSlot::Clothes: return what + " x" + std::to_string(c.clothesBuff);
    // Times ten to suit `TenthsText`: a factor of 1.2 becomes 12. The teacher's buff is already in
    // tenths, so 50 gives "+5%".
    case ItemSlot::Healer: return what + " x" + TenthsText(c.healerBuff * 10.0);
    case ItemSlot::Teacher: break;
  }
  return what + " +" + TenthsText(c.teacherBuff) + "%";  // tenths of a percent
}

void ItemShopPage::Update() {
  const bool english = English();
  const int worn = WornClass(slot);
  Set(heading, std::string(english ? Words(slot).english : Words(slot).korean) +
                   (english ? " - worn: " : " - 착용: ") + ItemName(slot, worn, english));
  // Row 0 is left alone, since class 0 means nothing worn; when `worn` is 0 no row matches and
  // none is marked.
  for (int k = 1; k < kItemClassCount; ++k) {
    const ShopRowTexts& row = rows[static_cast<std::size_t>(k)];
    const bool isWorn = k == worn;
    Set(row.label, ClassLabel(k, english) + " · " + ItemEffect(slot, k, english));
    Set(row.value, WholeNumberText(ItemPrice(k)) + (english ? " gold" : " 골드") +
                       (isWorn ? (english ? " · worn" : " · 착용중") : ""));
    Set(row.button, english ? "Buy" : "구매");
    // Both cases write a colour, so the row of the item worn before loses its mark.
    if (row.backing) row.backing->SetColor(isWorn ? wornColor : rowColor);
  }
  Set(takeOff, english ? "Take off" : "벗기");
}

void GachaPage::Update() {
  const bool english = English();
  Set(heading, english ? "Glove draws" : "장갑 뽑기");
  for (int n = 0; n < kGachaCount; ++n) {
    const GachaDraw& g = kGachaDraws[static_cast<std::size_t>(n)];
    const ShopRowTexts& row = rows[static_cast<std::size_t>(n)];
    // Korean takes the names stored with the draw, English builds them from the classes. The
    // percentages below are fixed text, not read from the draw table.
    const std::string higher = english ? ItemName(ItemSlot::Gloves, g.higherClass, true)
                                       : g.higherName;
    const std::string lower = english ? ItemName(ItemSlot::Gloves, g.lowerClass, true)
                                      : g.lowerName;
    Set(row.label, higher + " 20%");
    Set(row.value, lower + " 80%");
    const std::string price = std::to_string(g.price);
    Set(row.button, english ? price + " gems" : "보석 " + price);
  }
}

}  // namespace tb
