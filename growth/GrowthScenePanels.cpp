#include "growth/GrowthScenePanels.h"

#include <string>

#include "growth/AddPower.h"
#include "growth/CriticalPercentageBtnClickContinue.h"
#include "growth/CriticalPercentageUpgradeManager.h"
#include "growth/CriticalPowerBtnClickContinue.h"
#include "growth/HandHpBtnClickContinue.h"
#include "growth/HandHpRestoreBtnClickContinue.h"
#include "growth/HandUpgrade.h"
#include "growth/SpeedUpgrade.h"
#include "growth/SpeedUpgradeBtnClickContinue.h"
#include "platform/Object.h"

// The menu panels sit between the top bar (gold and power counters, y above 390) and the bottom
// menu (y below -452), so the counters stay in sight while the player buys.
namespace tb {

namespace {

constexpr pf::Vec3 kPanelAt{0, -31, 0};
constexpr pf::Vec2 kPanelSize{540, 842};
constexpr float kStatRowHeight = 76, kHintHeight = 36;

// A stat's row: its level text (label), its description (value), its buy button and lock.
struct StatRow {
  const char* name;
  const char* caption;  // shown until the panel's texts are written
  const char* lvText;
  const char* infoText;
  const char* button;
  const char* buttonText;
  const char* lock;
};

pf::PanelKit::Row AddStatRow(pf::PanelKit& kit, pf::Object* body, const StatRow& row,
                             const std::string& operation = {}) {
  return kit.AddRow(body, {.name = row.name,
                           .height = kStatRowHeight,
                           .label = row.caption,
                           .labelName = row.lvText,
                           .valueName = row.infoText,
                           .buttonName = row.button,
                           .buttonLabel = "구매",
                           .buttonTextName = row.buttonText,
                           .operation = operation,
                           .lockName = row.lock});
}

// The critical texts are also found by their tags (their names).
pf::Text* Tagged(pf::Text* text) {
  text->object().SetTag(text->object().name());
  return text;
}

// The body object under the caption band, growing with its rows; its top edge is put back at
// the band once the rows are in.
void AlignTop(pf::Object* body, const pf::PanelKit::Panel& panel) {
  const float top = panel.bodyAt.y + panel.bodySize.y / 2;
  body->SetLocalPosition({panel.bodyAt.x, top - body->size().y / 2, 0});
}

}  // namespace

pf::Object* BuildHandUpgradePanel(pf::PanelKit& kit, pf::Scene& scene) {
  const pf::PanelKit::Panel panel = kit.AddPanel({.name = "HandUpgradePanel",
                                                  .at = kPanelAt,
                                                  .size = kPanelSize,
                                                  .caption = "업그레이드",
                                                  .captionName = "HandUpgradeText",
                                                  .hidden = false});
  pf::Object* body =
      kit.Place("HandUpgradeRows", panel.root, panel.bodyAt, {panel.bodySize.x, kit.look().rowGap});
  pf::Object* hint = kit.AddSlot(body, "InfoTextSlot", kHintHeight);
  kit.AddText(kit.Place("InfoText", hint, {0, 0, 0}, hint->size()),
              "*버튼을 누르고 있으면 연속으로 업그레이드가 됩니다.", kit.look().valueSize - 2,
              kit.look().text);

  // Power, critical power, critical chance: `AddPower` on the power button.
  const auto power = AddStatRow(kit, body,
                                {"PowerRow", "파워", "PowerLvText", "PowerInfoText", "AddPowerBtn",
                                 "AddPowerBtnText", "LockImage01"});
  const auto critPower = AddStatRow(
      kit, body,
      {"CriticalPowerRow", "치명타 파워", "CriticalPowerLvText", "CriticalPowerInfoText",
       "CriticalPowerUpgradeBtn", "CriticalPowerUpgradeText", "LockImage04"});
  const auto critChance = AddStatRow(
      kit, body,
      {"CriticalPercentageRow", "치명타 확률", "CriticalPercentageLvText",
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
  // The second critical-chance button: the same purchase, a level per click, never repeating.
  const auto once = kit.AddRow(body, {.name = "CriticalPercentageOnceRow",
                                      .height = kStatRowHeight,
                                      .label = "치명타 확률 1레벨씩 구매",
                                      .buttonName = "CriticalPercentageOnceBtn",
                                      .buttonLabel = "구매",
                                      .buttonTextName = "CriticalPercentageOnceText",
                                      .operation = "CriticalPercentageUpgradeManager."
                                                   "PurchaseCriticalPercentageUpgrade"});
  once.button.object->Add<CriticalPercentageUpgradeManager>()->CriticalPercentageUpgradeText =
      once.button.text;

  // Hand HP, HP restore, skill break: `HandUpgrade` on the hand-HP button.
  const auto handHp = AddStatRow(kit, body,
                                 {"HandHpRow", "체력", "HandHpLvText", "HandHpInfoText",
                                  "HandHpUpgradeBtn", "HandHPBtnText", "LockImage02"});
  const auto restore = AddStatRow(
      kit, body,
      {"HandHpRestoreRow", "회복력", "HandHpRestoreLvText", "HandHpRestoreInfoText",
       "HandHpRestoreUpgradeBtn", "HandHPRestoreBtnText", "LockImage03"});
  const auto skill = AddStatRow(kit, body,
                                {"SkillRow", "필살격파", "SkillLvText", "SkillInfoText",
                                 "SkillUpgradeBtn", "SkillUpgradeBtnText", "LockImage04"},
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

  // The destroy delay: `SpeedUpgrade` on its button.
  const auto speed = AddStatRow(kit, body,
                                {"SpeedRow", "격파 딜레이", "SpeedLvText", "SpeedInfoText",
                                 "SpeedUpgradeBtn", "SpeedBtnText", "LockImage06"});
  auto* speedUpgrade = speed.button.object->Add<SpeedUpgrade>();
  speedUpgrade->SpeedBtnText = speed.button.text;
  speedUpgrade->SpeedLvText = speed.label;
  speedUpgrade->SpeedInfoText = speed.value;
  speedUpgrade->LockImage06 = speed.lock;
  speed.button.object->Add<SpeedUpgradeBtnClickContinue>()->SpeedUpgradeBtn = speed.button.object;

  AlignTop(body, panel);
  return panel.root;
}

}  // namespace tb
