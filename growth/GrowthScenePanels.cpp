#include "growth/GrowthScenePanels.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "growth/AddPower.h"
#include "growth/CriticalPercentageBtnClickContinue.h"
#include "growth/CriticalPercentageUpgradeManager.h"
#include "growth/CriticalPowerBtnClickContinue.h"
#include "growth/HandHpBtnClickContinue.h"
#include "growth/HandHpRestoreBtnClickContinue.h"
#include "growth/HandUpgrade.h"
#include "growth/MenuPanels.h"
#include "growth/PanelOnOffManager.h"
#include "growth/ShopManager.h"
#include "growth/SpeedUpgrade.h"
#include "growth/SpeedUpgradeBtnClickContinue.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Ui.h"

// Every menu panel takes the menus' one rectangle (growth/MenuPanels.h), between the top bar
// and the bottom menu, so the gold and power counters stay in sight while the player buys.
// Captions are in the device's language until the language's own texts are written.
namespace tb {

namespace {

// The rows leave room below them for the skill break's hint of three lines.
constexpr float kStatRowHeight = 62, kHintHeight = 36, kSkillHintHeight = 60;
constexpr float kTabHeight = 60;

bool KoreanDevice(pf::Scene& scene) {
  return scene.engine().app().deviceLanguage() == pf::Language::Korean;
}
const char* Pick(pf::Scene& scene, const char* korean, const char* english) {
  return KoreanDevice(scene) ? korean : english;
}

// A stat's row: its level text (label), its description (value), its buy button and lock.
struct StatRow {
  const char* name;
  const char* korean;   // the stat's name, shown until the panel's texts are written
  const char* english;
  const char* lvText;
  const char* infoText;
  const char* button;
  const char* buttonText;
  const char* lock;
};

pf::PanelKit::Row AddStatRow(pf::PanelKit& kit, pf::Scene& scene, pf::Object* body,
                             const StatRow& row, const std::string& operation = {}) {
  return kit.AddRow(body, {.name = row.name,
                           .height = kStatRowHeight,
                           .label = Pick(scene, row.korean, row.english),
                           .labelName = row.lvText,
                           .valueName = row.infoText,
                           .buttonName = row.button,
                           .buttonLabel = Pick(scene, "구매", "Buy"),
                           .buttonTextName = row.buttonText,
                           .operation = operation,
                           .lockName = row.lock});
}

// The critical texts are also found by their tags (their names).
pf::Text* Tagged(pf::Text* text) {
  text->object().SetTag(text->object().name());
  return text;
}

// A body object under the caption band, growing with its slots; put its top edge back at the
// band once they are in.
void AlignTop(pf::Object* body, const pf::PanelKit::Panel& panel) {
  const float top = panel.bodyAt.y + panel.bodySize.y / 2;
  body->SetLocalPosition({panel.bodyAt.x, top - body->size().y / 2, 0});
}

// Power, critical power, critical chance: `AddPower` on the power button, and the second
// critical-chance button.
void AddDamageRows(pf::PanelKit& kit, pf::Scene& scene, pf::Object* body) {
  const auto power = AddStatRow(kit, scene, body,
                                {"PowerRow", "파워", "Power", "PowerLvText", "PowerInfoText",
                                 "AddPowerBtn", "AddPowerBtnText", "LockImage01"});
  const auto critPower = AddStatRow(
      kit, scene, body,
      {"CriticalPowerRow", "치명타 파워", "Critical Power", "CriticalPowerLvText",
       "CriticalPowerInfoText", "CriticalPowerUpgradeBtn", "CriticalPowerUpgradeText",
       "LockImage04"});
  const auto critChance = AddStatRow(
      kit, scene, body,
      {"CriticalPercentageRow", "치명타 확률", "Critical Chance", "CriticalPercentageLvText",
       "CriticalPercentageInfoText", "CriticalPercentageUpgradeBtn",
       "CriticalPercentageUpgradeText", "LockImage05"});
  auto* addPower = power.button.object->Add<AddPower>();
  addPower->PowerText = scene.Find("powerText");
  addPower->PowerLvText = power.label;
  addPower->PowerInfoText = power.value;
  addPower->LockImage01 = power.lock;
  addPower->CriticalPowerUpgradeText = Tagged(critPower.button.text);
  addPower->CriticalPowerLvText = Tagged(critPower.label);
  addPower->CriticalPowerInfoText = Tagged(critPower.value);
  addPower->LockImage04 = critPower.lock;
  addPower->CriticalPercentageUpgradeText = Tagged(critChance.button.text);
  addPower->CriticalPercentageLvText = Tagged(critChance.label);
  addPower->CriticalPercentageInfoText = Tagged(critChance.value);
  addPower->LockImage05 = critChance.lock;
  critPower.button.object->Add<CriticalPowerBtnClickContinue>()->AddPowerBtn = power.button.object;
  critChance.button.object->Add<CriticalPercentageBtnClickContinue>()->AddPowerBtn =
      power.button.object;

  // The same critical-chance purchase, a level per click, never repeating.
  const auto once = kit.AddRow(
      body, {.name = "CriticalPercentageOnceRow",
             .height = kStatRowHeight,
             .label = Pick(scene, "치명타 확률 (한 번에 1레벨)", "Critical Chance (1 per tap)"),
             .buttonName = "CriticalPercentageOnceBtn",
             .buttonLabel = Pick(scene, "구매", "Buy"),
             .buttonTextName = "CriticalPercentageOnceText",
             .operation = "CriticalPercentageUpgradeManager.PurchaseCriticalPercentageUpgrade"});
  once.button.object->Add<CriticalPercentageUpgradeManager>()->CriticalPercentageUpgradeText =
      once.button.text;
}

// Hand HP, HP restore, skill break: `HandUpgrade` on the hand-HP button.
void AddHandRows(pf::PanelKit& kit, pf::Scene& scene, pf::Object* body) {
  const auto handHp = AddStatRow(kit, scene, body,
                                 {"HandHpRow", "체력", "HP", "HandHpLvText", "HandHpInfoText",
                                  "HandHpUpgradeBtn", "HandHPBtnText", "LockImage02"});
  const auto restore = AddStatRow(
      kit, scene, body,
      {"HandHpRestoreRow", "회복력", "Restore HP", "HandHpRestoreLvText", "HandHpRestoreInfoText",
       "HandHpRestoreUpgradeBtn", "HandHPRestoreBtnText", "LockImage03"});
  const auto skill = AddStatRow(kit, scene, body,
                                {"SkillRow", "필살격파", "Skill Power", "SkillLvText",
                                 "SkillInfoText", "SkillUpgradeBtn", "SkillUpgradeBtnText",
                                 "LockImage04"},
                                "HandUpgrade.PurchaseSkillBreak");
  auto* hand = handHp.button.object->Add<HandUpgrade>();
  hand->HandHpText = scene.Find("HandHpText");
  hand->HandHPBtnText = handHp.button.text;
  hand->HandHpLvText = handHp.label;
  hand->HandHpInfoText = handHp.value;
  hand->LockImage02 = handHp.lock;
  hand->HandHPRestoreBtnText = restore.button.text;
  hand->HandHpRestoreLvText = restore.label;
  hand->HandHpRestoreInfoText = restore.value;
  hand->LockImage03 = restore.lock;
  hand->SkillUpgradeBtnText = skill.button.text;
  hand->SkillLvText = skill.label;
  hand->SkillInfoText = skill.value;
  hand->LockImage04 = skill.lock;
  handHp.button.object->Add<HandHpBtnClickContinue>()->HandHpUpgradeBtn = handHp.button.object;
  restore.button.object->Add<HandHpRestoreBtnClickContinue>()->HandHpUpgradeBtn =
      handHp.button.object;
}

// The destroy delay: `SpeedUpgrade` on its button.
void AddSpeedRow(pf::PanelKit& kit, pf::Scene& scene, pf::Object* body) {
  const auto speed = AddStatRow(kit, scene, body,
                                {"SpeedRow", "격파 딜레이", "Destroy Delay", "SpeedLvText",
                                 "SpeedInfoText", "SpeedUpgradeBtn", "SpeedBtnText",
                                 "LockImage06"});
  auto* upgrade = speed.button.object->Add<SpeedUpgrade>();
  upgrade->SpeedBtnText = speed.button.text;
  upgrade->SpeedLvText = speed.label;
  upgrade->SpeedInfoText = speed.value;
  upgrade->LockImage06 = speed.lock;
  speed.button.object->Add<SpeedUpgradeBtnClickContinue>()->SpeedUpgradeBtn = speed.button.object;
}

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

pf::Object* BuildMenuPanel(pf::PanelKit& kit, pf::Scene& scene, const MenuPanelSpec& spec) {
  return kit
      .AddPanel({.name = spec.name,
                 .at = kMenuPanelAt,
                 .size = kMenuPanelSize,
                 .caption = Pick(scene, spec.korean, spec.english),
                 .captionName = spec.captionName})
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
  for (const MenuButton& b : kButtons)
    AddBottomMenuButton(kit, bottomUI, b.slot, b.name, b.icon,
                        std::string("PanelOnOffManager.") + b.name);
}

pf::Object* BuildHandUpgradePanel(pf::PanelKit& kit, pf::Scene& scene) {
  const pf::PanelKit::Panel panel = kit.AddPanel({.name = "HandUpgradePanel",
                                                  .at = kMenuPanelAt,
                                                  .size = kMenuPanelSize,
                                                  .caption = Pick(scene, "업그레이드", "Upgrade"),
                                                  .captionName = "HandUpgradeText",
                                                  .hidden = false});
  pf::Object* body =
      kit.Place("HandUpgradeRows", panel.root, panel.bodyAt, {panel.bodySize.x, kit.look().rowGap});
  pf::Object* hint = kit.AddSlot(body, "InfoTextSlot", kHintHeight);
  kit.AddText(kit.Place("InfoText", hint, {0, 0, 0}, hint->size()),
              Pick(scene, "*버튼을 누르고 있으면 연속으로 업그레이드가 됩니다.",
                   "*Press and hold the button to upgrade continuously."),
              kit.look().valueSize - 2, kit.look().text);
  AddDamageRows(kit, scene, body);
  AddHandRows(kit, scene, body);
  AddSpeedRow(kit, scene, body);
  // The skill break's hint (LanguageManager writes it): another object than the skill row's
  // own `SkillInfoText`, told apart by its slot.
  pf::Object* skillHint = kit.AddSlot(body, "SkillInfoTextSlot", kSkillHintHeight);
  kit.AddText(kit.Place("SkillInfoText", skillHint, {0, 0, 0}, skillHint->size()), "",
              kit.look().valueSize - 8, kit.look().text);
  AlignTop(body, panel);
  return panel.root;
}

}  // namespace tb
