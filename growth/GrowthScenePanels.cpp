#include "growth/GrowthScenePanels.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "growth/CallIconManager.h"
#include "growth/MenuPanels.h"
#include "growth/PanelOnOffManager.h"
#include "growth/PlayerInfoManager.h"
#include "growth/ShopManager.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Ui.h"

// Every menu panel takes the menus' one rectangle (growth/MenuPanels.h), between the top bar
// and the bottom menu, so the gold and power counters stay in sight while the player buys.
// Captions are in the device's language until the language's own texts are written.
namespace tb {

namespace {

constexpr float kTabHeight = 60;
constexpr float kCallIconSide = 26;  // a call icon's side, in the corner of its menu button

// The item shop's tabs, each showing its page through `ShopManager`.
void AddShopTabs(pf::PanelKit& kit, pf::Scene& scene, pf::Object* content) {
  struct Tab {
    const char *name, *korean, *english;
  };
  constexpr Tab kTabs[] = {{"GlovesBtn", "장갑", "Gloves"},
                           {"ClothesBtn", "의상", "Clothes"},
                           {"HealerBtn", "트레이너", "Trainer"},
                           {"TeacherBtn", "스승", "Master"}};
  pf::Object* row = kit.AddSlot(content, "ShopTabs", kTabHeight);
  constexpr float kGap = 8;
  const float width = (row->size().x - kGap * 3) / 4;
  float x = -row->size().x / 2 + width / 2;
  for (const Tab& tab : kTabs) {
    kit.AddButton({.name = tab.name,
                   .parent = row,
                   .at = {x, 0, 0},
                   .size = {width, kTabHeight - 8},
                   .label = Pick(scene, tab.korean, tab.english),
                   .operation = std::string("ShopManager.") + tab.name});
    x += width + kGap;
  }
}

// A page built hidden at the screen's centre, moved into a slot of the shop's list.
pf::Object* AddPageSlot(pf::PanelKit& kit, pf::Object* content, const std::string& slotName,
                        std::initializer_list<pf::Object*> pages) {
  float height = 0;
  for (pf::Object* page : pages)
    if (page) height = std::max(height, page->size().y);
  pf::Object* slot = kit.AddSlot(content, slotName, height);
  for (pf::Object* page : pages) {
    if (!page) continue;
    page->SetParent(slot);
    page->SetLocalPosition({0, slot->size().y / 2 - page->size().y / 2, 0});
  }
  return slot;
}

// The gem exchange at the list's end: its heading, its note and the place of its buttons.
void AddGemExchange(pf::PanelKit& kit, pf::Scene& scene, pf::Object* content, float height) {
  pf::Object* section = kit.AddSlot(content, "GemExchange", height);
  const float w = section->size().x, top = height / 2;
  constexpr float kHeading = 50, kNote = 40;
  kit.AddText(kit.Place("GoldPurchaseText", section, {0, top - kHeading / 2, 0}, {w, kHeading}),
              Pick(scene, "<        구입>", "<        Buy>"), kit.look().captionSize - 4,
              kit.look().value, true);
  kit.AddText(kit.Place("GoldPurchaseSubText", section, {0, top - kHeading - kNote / 2, 0},
                        {w, kNote}),
              Pick(scene, "(Varnhelm 레벨이 오를수록 교환금액이 늘어납니다)",
                   "(The higher level of the Varnhelm, the greater the exchange amount)"),
              kit.look().valueSize - 4, kit.look().text);
  const float placeHeight = height - kHeading - kNote;
  kit.Place("GemToGoldPlace", section, {0, -height / 2 + placeHeight / 2, 0}, {w, placeHeight});
}

}  // namespace

const char* Pick(pf::Scene& scene, const char* korean, const char* english) {
  return scene.engine().app().deviceLanguage() == pf::Language::Korean ? korean : english;
}

pf::Object* BuildShopPanel(pf::PanelKit& kit, pf::Scene& scene) {
  const pf::PanelKit::Panel panel = kit.AddPanel({.name = "ShopPanel",
                                                  .at = kMenuPanelAt,
                                                  .size = kMenuPanelSize,
                                                  .caption = Pick(scene, "상점", "Shop"),
                                                  .captionName = "ShopText"});
  const pf::PanelKit::List list = kit.AddScrollView({.name = "shopScrollRect",
                                                     .parent = panel.root,
                                                     .at = panel.bodyAt,
                                                     .size = panel.bodySize,
                                                     .contentName = "ShopContent"});
  pf::Object* content = list.content;
  const float view = list.object->size().y, gap = kit.look().rowGap;

  // The item shop: its tabs over the page of the tab on show (the gloves' at first).
  auto* tabs = scene.Create("ShopManager")->Add<ShopManager>();
  tabs->GlovesPanel = scene.Find("GlovesPanel");
  tabs->ClothesPanel = scene.Find("ClothesPanel");
  tabs->HealerPanel = scene.Find("HealerPanel");
  tabs->TeacherPanel = scene.Find("TeacherPanel");
  AddShopTabs(kit, scene, content);
  AddPageSlot(kit, content, "ItemShop",
              {tabs->GlovesPanel, tabs->ClothesPanel, tabs->HealerPanel, tabs->TeacherPanel});
  if (tabs->GlovesPanel) tabs->GlovesPanel->SetActive(true);

  // The gem section: the draws. Then the gem exchange, as tall as the view less its gaps, so
  // that the bottom position shows it whole. Between them, the room that lets the position of
  // the gem section show the draws whole, their last row at the view's bottom:
  // (1 - kShopGemSection) x (list - view) = draws' end - view.
  pf::Object* gacha = scene.Find("GachaPanel");
  AddPageSlot(kit, content, "GemSection", {gacha});
  if (gacha) gacha->SetActive(true);
  const float drawsEnd = content->size().y;
  const float exchange = view - 2 * gap;
  const float whole = (drawsEnd - view) / (1 - PanelOnOffManager::kShopGemSection) + view;
  const float room = whole - drawsEnd - exchange - 2 * gap;
  if (room > 0) kit.AddSlot(content, "GemSectionEnd", room);
  AddGemExchange(kit, scene, content, exchange);
  list.view->SetVerticalPosition(PanelOnOffManager::kShopTop);
  return list.object;
}

pf::Object* BuildMenuPanel(pf::PanelKit& kit, pf::Scene& scene, const MenuPanelEntry& entry) {
  return kit
      .AddPanel({.name = entry.name,
                 .at = kMenuPanelAt,
                 .size = kMenuPanelSize,
                 .caption = Pick(scene, entry.korean, entry.english),
                 .captionName = entry.captionName})
      .root;
}

void AddMenuButtons(pf::PanelKit& kit, pf::Object* bottomUI) {
  struct MenuButton {
    BottomMenuSlot slot;
    const char *name, *icon;
  };
  constexpr MenuButton kButtons[] = {
      {BottomMenuSlot::PlayerInfo, "PlayerInfoBtn", "icon_info"},
      {BottomMenuSlot::HandUpgrade, "HandUpgradeBtn", "icon_power"},
      {BottomMenuSlot::BgSkin, "BgSkinBtn", "icon_background"},
      {BottomMenuSlot::Shop, "ShopBtn", "icon_shop"},
  };
  for (const MenuButton& b : kButtons) {
    pf::PanelKit::LabelledButton button = AddBottomMenuButton(
        kit, bottomUI, b.slot, b.name, b.icon, std::string("PanelOnOffManager.") + b.name);
    // The player info panel's worn items and break counts are written whenever its button is
    // pressed, the name checks first.
    if (b.slot == BottomMenuSlot::PlayerInfo)
      for (const char* op : PlayerInfoManager::kPanelControls) button.button->onClick.push_back(op);
  }
}

void BuildCallIcons(pf::PanelKit& kit, pf::Scene& scene) {
  auto* manager = scene.Create("CallIconManager")->Add<CallIconManager>();
  struct Icon {
    const char* button;
    const char* name;
    pf::Object* CallIconManager::*reference;
  };
  constexpr Icon kIcons[] = {
      {"AchieveBtn", "CallIconForAchieve", &CallIconManager::CallIconForAchieve},
      {"HandUpgradeBtn", "CallIconForUpgrade", &CallIconManager::CallIconForUpgrade},
      {"ThingUpgradeBtn", "CallIconForThing", &CallIconManager::CallIconForThing},
      {"BgSkinBtn", "CallIconForBgSkin", &CallIconManager::CallIconForBgSkin},
  };
  for (const Icon& icon : kIcons) {
    pf::Object* button = scene.Find(icon.button);
    if (!button) continue;
    const pf::Vec3 corner{(button->size().x - kCallIconSide) / 2,
                          (button->size().y - kCallIconSide) / 2, 0};
    pf::Object* o = kit.Place(icon.name, button, corner, {kCallIconSide, kCallIconSide});
    kit.AddImage(o, "icon_call", {1, 1, 1, 1});
    o->SetActive(false);
    manager->*icon.reference = o;
  }
}

}  // namespace tb
