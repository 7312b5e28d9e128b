#pragma once
// The hand's stats in the hand-upgrade panel, one level per purchase: hand HP and HP restore
// for gold on the cost series (growth/CostSeries.h), the skill-break level for gems. It sits on
// the hand-HP button `HandHpUpgradeBtn`; the hand-HP and HP-restore buttons repeat through
// `HandHpBtnClickContinue` and `HandHpRestoreBtnClickContinue`, the skill-break button buys once
// per click.
//
// The stored stats carry the worn equipment (growth/ItemManager.h): a hand-HP level adds
// 10 x `clothesBuff` to `maxHandHp`, an HP-restore level adds `healerBuff` to `handHpRestore`.
// Only the maximum changes: the current hand HP stays where it is. A negative balance never
// pays. Nothing is stored by a refusal.
//
// While the panel is shown its frame step rewrites the three price labels, the level and
// description texts and the three lock images from the stored values.
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ui.h"

namespace tb {

class HandUpgrade : public pf::Component {
 public:
  // The panel's price labels, level and description texts and lock images, for the panel's
  // per-frame texts.
  pf::Text* HandHPBtnText = nullptr;
  pf::Text* HandHPRestoreBtnText = nullptr;
  pf::Text* SkillUpgradeBtnText = nullptr;
  pf::Text* HandHpLvText = nullptr;
  pf::Text* HandHpInfoText = nullptr;
  pf::Text* HandHpRestoreLvText = nullptr;
  pf::Text* HandHpRestoreInfoText = nullptr;
  pf::Text* SkillLvText = nullptr;
  pf::Text* SkillInfoText = nullptr;
  pf::Object* HandHpText = nullptr;  // the hand-HP display that the label pop enlarges
  pf::Vec3 originalSize{1, 1, 1};    // its scale when the scene started
  pf::Object* LockImage02 = nullptr;
  pf::Object* LockImage03 = nullptr;
  pf::Object* LockImage04 = nullptr;

  // Registers "HandUpgrade.<Operation>" for the operations below.
  void Awake() override;
  void Start() override;  // remembers the scale of `HandHpText`
  // While shown: UpdateHandHpBtnUI, UpdateHandHpRestoreBtnUI, UpdateSkillUpgradeBtnUI,
  // UpdateText, LockImageOnOff.
  void Update() override;

  // One hand-HP level (price `handHpCostLong`, step increment 1000) with the label pop.
  // Refused: the gold message, the refusal cue, every held purchase stopped, the shop toggled at
  // its gem exchange.
  void PurchaseHandHp();
  // One HP-restore level (price `handHpRestoreCostLong`) with the label pop; refused as above.
  void PurchaseHandHpRestore();
  // One skill-break level for `skillUpgradeCost` gems, up to level 100, each level needing a
  // combo total of 100 x `skillLv`. Short of combos: the combo message and the refusal cue, no
  // shop; enough combos but short of gems: the gem message, every held purchase stopped, the
  // shop toggled at its gem section, then the refusal cue; at level 100 the cue alone.
  void PurchaseSkillBreak();
  // The hand-HP display grows by 0.05 on each axis; "ResetSize" puts it back 0.1 s later.
  void HandHpTextSizeUp();
  void ResetSize();

  // The hand-HP and HP-restore prices, "{0:#,###0}", whatever the language.
  void UpdateHandHpBtnUI();
  void UpdateHandHpRestoreBtnUI();
  // Language 1 or 2 only: at level 100 the language's maximum text, else the gem price.
  void UpdateSkillUpgradeBtnUI();
  // Language 1 or 2 only: the hand-HP, HP-restore and skill-break levels and descriptions. The
  // HP-restore preview adds one `healerBuff` to the current rate and keeps the background's
  // bonus of the current rate.
  void UpdateText();
  // `LockImage02` and `LockImage03` unless the gold pays the price; `LockImage04` unless a
  // skill-break level is for sale (below 100, the gems and the combos there).
  void LockImageOnOff();

 private:
  void RefuseForGold();
};

}  // namespace tb
