#pragma once
// The texts of the item shop's pages, rewritten in every frame while a page is shown, in
// Korean, or in English when `LanguageSetting` is 2. A tab page (`GlovesPanel`,
// `ClothesPanel`, `HealerPanel`, `TeacherPanel`) lists the nine classes of its slot with
// effect and price, marks the worn one and has a take-off button; the draw page lists the five
// draws with their two outcomes and, on their buttons, their gem prices. The components of
// equipment and draws write none of these.
#include <array>
#include <string>

#include "growth/GachaManager.h"
#include "growth/ItemManager.h"
#include "platform/Component.h"
#include "platform/Ui.h"

namespace tb {

// The class in a row: "G 등급" .. "S 등급", "전설"; English "Class G" .. "Legend".
std::string ClassLabel(int itemClass, bool english);
// The item's name: "G 등급 장갑" .. "전설의 장갑" (class 0: "없음"); English "Class G Gloves" ..
// "Legendary Gloves" ("none").
std::string ItemName(ItemSlot slot, int itemClass, bool english);
// What the class does in the slot: "파워 x2", "최대 체력 x100", "체력 회복 x1.2", "치명타 +5%"
// (English "Power x2", "Max HP x100", "HP restore x1.2", "Crit +5%").
std::string ItemEffect(ItemSlot slot, int itemClass, bool english);

struct ShopRowTexts {
  pf::Image* backing = nullptr;
  pf::Text* label = nullptr;
  pf::Text* value = nullptr;
  pf::Text* button = nullptr;
};

class ItemShopPage : public pf::Component {
 public:
  ItemSlot slot = ItemSlot::Gloves;
  pf::Text* heading = nullptr;                        // the slot and the worn item
  std::array<ShopRowTexts, kItemClassCount> rows{};  // classes 1 to 9 (0 unused)
  pf::Text* takeOff = nullptr;                        // the take-off button's label
  pf::Color rowColor{}, wornColor{};                  // a row's backing, the worn row's

  void OnEnable() override { Update(); }  // the texts are right from the frame it shows
  void Update() override;  // the texts and the worn mark from the stored slot and prices
};

class GachaPage : public pf::Component {
 public:
  pf::Text* heading = nullptr;
  std::array<ShopRowTexts, kGachaCount> rows{};  // Gacha01 .. Gacha05

  void OnEnable() override { Update(); }
  void Update() override;  // the texts in the language of the moment
};

}  // namespace tb
