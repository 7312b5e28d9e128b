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

 private:
  void RefuseForGold();
};

}  // namespace tb
