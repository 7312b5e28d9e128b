#include <string>

#include "growth/AddPower.h"
#include "growth/CriticalPercentageBtnClickContinue.h"
#include "growth/CriticalPercentageUpgradeManager.h"
#include "growth/CriticalPowerBtnClickContinue.h"
#include "growth/GrowthScenePanels.h"
#include "growth/HandHpBtnClickContinue.h"
#include "growth/HandHpRestoreBtnClickContinue.h"
#include "growth/HandUpgrade.h"
#include "growth/MenuPanels.h"
#include "growth/SpeedUpgrade.h"
#include "growth/SpeedUpgradeBtnClickContinue.h"
#include "growth/x10x100Upgrade.h"
#include "platform/Object.h"
#include "platform/Ui.h"

// The hand-upgrade panel, in the menus' rectangle (growth/MenuPanels.h): a list that scrolls
// under the caption band, holding from its top the hold hint, the power, critical power and
// critical chance rows, the row of the 100 % critical-chance button, the second critical-chance
// button, the hand-HP, HP-restore, skill-break and destroy-delay rows. A row holds its level
// text over its description at the left and its buy button at the right; a gold stat's buy
// button sits at the top of that column over its two bulk buttons (the smaller bulk left).
//
// Lock images are dim covers over the buttons they lock, drawn over them but taking no taps: a
// press on a locked button still reaches it and its refusal says why (the gold message, and for
// a single level the shop at its gem exchange), as a held button's refusal does.
namespace tb {

namespace {

constexpr float kGoldRowHeight = 120, kGemRowHeight = 96, kOnceRowHeight = 70;
constexpr float kTempRowHeight = 96, kHintHeight = 36;
constexpr float kPad = 8;  // between a row's edge and its buttons, and between the buttons
constexpr float kBuyHeight = 50, kBulkHeight = 40;
constexpr float kToggleWidth = 96, kToggleHeight = 64;
constexpr int kLevelSize = 22, kInfoSize = 18, kTempLabelSize = 18;

// A stat's row: its level text (label), its description (value), its buy button and its lock.
struct StatRow {
  const char* name;
  const char* korean;  // the stat's name, shown until the panel's texts are written
  const char* english;
  const char* lvText;
  const char* infoText;
  const char* button;
  const char* buttonText;
  const char* lock;
};

// A bulk button: named as its purchase of `x10x100Upgrade`, with its label and lock image.
struct BulkButton {
  const char* name;
  const char* textName;
  const char* label;  // the label the scene gives it; "": the bulk size, written by the refresh
  const char* lockName;
  pf::Object* x10x100Upgrade::*lock;
  pf::Text* x10x100Upgrade::*text;  // null: the label stays the scene's
};

using U = x10x100Upgrade;
constexpr BulkButton kPowerBulks[] = {
    {"Powerx100Btn", "PowerBtn01Text", "", "Powerx100LockImage", &U::Powerx100LockImage,
     &U::PowerBtn01Text},
    {"Powerx1000Btn", "PowerBtn02Text", "", "Powerx10LockImage", &U::Powerx10LockImage,
     &U::PowerBtn02Text}};
constexpr BulkButton kCriticalPowerBulks[] = {
    {"CriticalPowerx100Btn", "CriticalPowerBtn01Text", "", "CriticalPowerx100LockImage",
     &U::CriticalPowerx100LockImage, &U::CriticalPowerBtn01Text},
    {"CriticalPowerx1000Btn", "CriticalPowerBtn02Text", "", "CriticalPowerx10LockImage",
     &U::CriticalPowerx10LockImage, &U::CriticalPowerBtn02Text}};
constexpr BulkButton kCriticalPercentageBulks[] = {
    {"CriticalPercentagex10Btn", "CriticalPercentagex10BtnText", "x10",
     "CriticalPercentagex10LockImage", &U::CriticalPercentagex10LockImage, nullptr},
    {"CriticalPercentagex100Btn", "CriticalPercentagex100BtnText", "x100",
     "CriticalPercentagex100LockImage", &U::CriticalPercentagex100LockImage, nullptr}};
constexpr BulkButton kHandHpBulks[] = {
    {"HPx100Btn", "HPBtn01Text", "", "HPx100LockImage", &U::HPx100LockImage, &U::HPBtn01Text},
    {"HPx1000Btn", "HPBtn02Text", "", "HPx10LockImage", &U::HPx10LockImage, &U::HPBtn02Text}};
constexpr BulkButton kRestoreBulks[] = {
    {"Restorex100Btn", "RestoreBtn01Text", "", "Restorex100LockImage", &U::Restorex100LockImage,
     &U::RestoreBtn01Text},
    {"Restorex1000Btn", "RestoreBtn02Text", "", "Restorex10LockImage", &U::Restorex10LockImage,
     &U::RestoreBtn02Text}};

// A lock image over `button`, drawn over it (a later child of the row), shown by the refresh.
pf::Object* AddLock(pf::PanelKit& kit, pf::Object* row, pf::Object* button,
                    const std::string& name) {
  pf::Object* lock = kit.Place(name, row, button->localPosition(), button->size());
  kit.AddImage(lock, "", kit.look().lock);
  lock->SetActive(false);
  return lock;
}

void Reshape(const pf::PanelKit::LabelledButton& button, pf::Vec3 at, pf::Vec2 size) {
  button.object->SetLocalPosition(at);
  button.object->SetSize(size);
  button.text->object().SetSize(size);
}

// The level keeps to one line; the description keeps its line break and wraps.
pf::PanelKit::Row AddStatRow(pf::PanelKit& kit, pf::Scene& scene, pf::Object* content,
                             const StatRow& row, float height, const std::string& operation = {}) {
  pf::PanelKit::Row r = kit.AddRow(content, {.name = row.name,
                                             .height = height,
                                             .label = Pick(scene, row.korean, row.english),
                                             .labelName = row.lvText,
                                             .valueName = row.infoText,
                                             .buttonName = row.button,
                                             .buttonLabel = Pick(scene, "구매", "Buy"),
                                             .buttonTextName = row.buttonText,
                                             .operation = operation});
  r.label->SetFontSize(kLevelSize);
  r.label->SetBestFit(true);
  r.value->SetFontSize(kInfoSize);
  r.value->SetBestFit(false);
  r.lock = AddLock(kit, r.object, r.button.object, row.lock);
  return r;
}

// A gold stat's row: the buy button at the top of its column, the smaller and the larger bulk
// below it, each with its lock image.
pf::PanelKit::Row AddGoldRow(pf::PanelKit& kit, pf::Scene& scene, pf::Object* content,
                             const StatRow& row, const BulkButton (&bulks)[2], U& upgrade) {
  pf::PanelKit::Row r = AddStatRow(kit, scene, content, row, kGoldRowHeight);
  const float column = r.button.object->size().x, x = r.button.object->localPosition().x;
  const float top = kGoldRowHeight / 2 - kPad, bottom = -kGoldRowHeight / 2 + kPad;
  Reshape(r.button, {x, top - kBuyHeight / 2, 0}, {column, kBuyHeight});
  r.lock->SetLocalPosition(r.button.object->localPosition());
  r.lock->SetSize(r.button.object->size());
  const float width = (column - kPad) / 2;
  for (int i = 0; i < 2; ++i) {
    const BulkButton& b = bulks[i];
    const float bx = x + (i == 0 ? -1.0f : 1.0f) * (width + kPad) / 2;
    const pf::PanelKit::LabelledButton button =
        kit.AddButton({.name = b.name,
                       .parent = r.object,
                       .at = {bx, bottom + kBulkHeight / 2, 0},
                       .size = {width, kBulkHeight},
                       .label = b.label,
                       .operation = std::string("x10x100Upgrade.") + b.name,
                       .textName = b.textName});
    if (b.text) upgrade.*b.text = button.text;
    upgrade.*b.lock = AddLock(kit, r.object, button.object, b.lockName);
  }
  return r;
}

// The critical texts are also found by their tags (their names).
pf::Text* Tagged(pf::Text* text) {
  text->object().SetTag(text->object().name());
  return text;
}

// The row of the 100 % critical-chance button: the button that shows and hides it, then its
// place (PlaceCriticalPerTempBtn moves it there once the repairs' objects exist).
void AddCriticalPerTempRow(pf::PanelKit& kit, pf::Object* content) {
  pf::Object* row = kit.AddSlot(content, "CriticalPerTempRow", kTempRowHeight);
  kit.AddImage(row, "", kit.look().row);
  kit.AddButton({.name = "TempBtnOnOffBtn",
                 .parent = row,
                 .at = {-row->size().x / 2 + kPad + kToggleWidth / 2, 0, 0},
                 .size = {kToggleWidth, kToggleHeight},
                 .label = "100%",
                 .operation = "AddPower.TempBtnOnOff"});
}

// Power, critical power, critical chance: `AddPower` on the power button, the 100 % row and
// the second critical-chance button.
void AddDamageRows(pf::PanelKit& kit, pf::Scene& scene, pf::Object* content, U& bulk) {
  const auto power = AddGoldRow(kit, scene, content,
                                {"PowerRow", "파워", "Power", "PowerLvText", "PowerInfoText",
                                 "AddPowerBtn", "AddPowerBtnText", "LockImage01"},
                                kPowerBulks, bulk);
  const auto critPower = AddGoldRow(
      kit, scene, content,
      {"CriticalPowerRow", "치명타 파워", "Critical Power", "CriticalPowerLvText",
       "CriticalPowerInfoText", "CriticalPowerUpgradeBtn", "CriticalPowerUpgradeText",
       "LockImage04"},
      kCriticalPowerBulks, bulk);
  const auto critChance = AddGoldRow(
      kit, scene, content,
      {"CriticalPercentageRow", "치명타 확률", "Critical Chance", "CriticalPercentageLvText",
       "CriticalPercentageInfoText", "CriticalPercentageUpgradeBtn",
       "CriticalPercentageUpgradeText", "LockImage05"},
      kCriticalPercentageBulks, bulk);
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

  AddCriticalPerTempRow(kit, content);
  // The same critical-chance purchase, a level per click, never repeating.
  const auto once = kit.AddRow(
      content,
      {.name = "CriticalPercentageOnceRow",
       .height = kOnceRowHeight,
       .label = Pick(scene, "치명타 확률 (한 번에 1레벨)", "Critical Chance (1 per tap)"),
       .buttonName = "CriticalPercentageOnceBtn",
       .buttonLabel = Pick(scene, "구매", "Buy"),
       .buttonTextName = "CriticalPercentageOnceText",
       .operation = "CriticalPercentageUpgradeManager.PurchaseCriticalPercentageUpgrade"});
  once.label->SetFontSize(kLevelSize);
  once.label->SetBestFit(true);
  once.button.object->Add<CriticalPercentageUpgradeManager>()->CriticalPercentageUpgradeText =
      once.button.text;
}

// Hand HP, HP restore, skill break: `HandUpgrade` on the hand-HP button.
void AddHandRows(pf::PanelKit& kit, pf::Scene& scene, pf::Object* content, U& bulk) {
  const auto handHp = AddGoldRow(kit, scene, content,
                                 {"HandHpRow", "체력", "HP", "HandHpLvText", "HandHpInfoText",
                                  "HandHpUpgradeBtn", "HandHPBtnText", "LockImage02"},
                                 kHandHpBulks, bulk);
  const auto restore = AddGoldRow(
      kit, scene, content,
      {"HandHpRestoreRow", "회복력", "Restore HP", "HandHpRestoreLvText", "HandHpRestoreInfoText",
       "HandHpRestoreUpgradeBtn", "HandHPRestoreBtnText", "LockImage03"},
      kRestoreBulks, bulk);
  const auto skill = AddStatRow(kit, scene, content,
                                {"SkillRow", "필살격파", "Skill Power", "SkillLvText",
                                 "SkillInfoText", "SkillUpgradeBtn", "SkillUpgradeBtnText",
                                 "LockImage04"},
                                kGemRowHeight, "HandUpgrade.PurchaseSkillBreak");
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
void AddSpeedRow(pf::PanelKit& kit, pf::Scene& scene, pf::Object* content) {
  const auto speed = AddStatRow(kit, scene, content,
                                {"SpeedRow", "격파 딜레이", "Destroy Delay", "SpeedLvText",
                                 "SpeedInfoText", "SpeedUpgradeBtn", "SpeedBtnText",
                                 "LockImage06"},
                                kGemRowHeight);
  auto* upgrade = speed.button.object->Add<SpeedUpgrade>();
  upgrade->SpeedBtnText = speed.button.text;
  upgrade->SpeedLvText = speed.label;
  upgrade->SpeedInfoText = speed.value;
  upgrade->LockImage06 = speed.lock;
  speed.button.object->Add<SpeedUpgradeBtnClickContinue>()->SpeedUpgradeBtn = speed.button.object;
}

}  // namespace

pf::Object* BuildHandUpgradePanel(pf::PanelKit& kit, pf::Scene& scene) {
  const pf::PanelKit::Panel panel = kit.AddPanel({.name = "HandUpgradePanel",
                                                  .at = kMenuPanelAt,
                                                  .size = kMenuPanelSize,
                                                  .caption = Pick(scene, "업그레이드", "Upgrade"),
                                                  .captionName = "HandUpgradeText",
                                                  .hidden = false});
  const pf::PanelKit::List list = kit.AddScrollView({.name = "HandUpgradeScroll",
                                                     .parent = panel.root,
                                                     .at = panel.bodyAt,
                                                     .size = panel.bodySize,
                                                     .contentName = "HandUpgradeRows"});
  pf::Object* hint = kit.AddSlot(list.content, "InfoTextSlot", kHintHeight);
  kit.AddText(kit.Place("InfoText", hint, {0, 0, 0}, hint->size()),
              Pick(scene, "*버튼을 누르고 있으면 연속으로 업그레이드가 됩니다.",
                   "*Press and hold the button to upgrade continuously."),
              kit.look().valueSize - 2, kit.look().text);
  auto* bulk = scene.Create("x10x100Upgrade")->Add<x10x100Upgrade>();
  AddDamageRows(kit, scene, list.content, *bulk);
  AddHandRows(kit, scene, list.content, *bulk);
  AddSpeedRow(kit, scene, list.content);
  // The skill break's hint (LanguageManager writes it): another object than the skill row's
  // own `SkillInfoText`, told apart by its slot.
  // Up to four lines in English.
  pf::Object* skillHint = kit.AddSlot(list.content, "SkillInfoTextSlot", 3 * kHintHeight);
  kit.AddText(kit.Place("SkillInfoText", skillHint, {0, 0, 0}, skillHint->size()), "",
              kit.look().valueSize - 6, kit.look().text);
  return panel.root;
}

void PlaceCriticalPerTempBtn(pf::Scene& scene) {
  pf::Object* button = scene.Find("CriticalPerTempBtn");
  pf::Object* row = scene.Find("CriticalPerTempRow");
  pf::Object* powerButton = scene.Find("AddPowerBtn");
  if (!button || !row || !powerButton) return;
  const pf::Vec2 size{row->size().x - 3 * kPad - kToggleWidth, row->size().y - 2 * kPad};
  button->SetParent(row);
  button->SetLocalPosition({row->size().x / 2 - kPad - size.x / 2, 0, 0});
  button->SetSize(size);
  // Its label's two lines, shrunk to fit the button's width.
  if (pf::Text* label = button->GetInChildren<pf::Text>()) {
    label->object().SetSize(size);
    label->SetFontSize(kTempLabelSize);
  }
  if (auto* power = powerButton->Get<AddPower>()) power->CriticalPerTempBtn = button;
}

}  // namespace tb
