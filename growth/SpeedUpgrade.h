#pragma once
// The destroy delay in the hand-upgrade panel: `speed` seconds after a break before the next
// tap counts, 0.1 s shorter per level, bought for `speedCost` gems while `speed` is above
// 0.11 (nine levels from 1.0, in single precision). It sits on the destroy-delay button
// `SpeedUpgradeBtn`, which repeats every 0.1 s through `SpeedUpgradeBtnClickContinue`. While
// the panel is shown its frame step rewrites the price label, the level and description texts
// and the lock image from the stored values.
#include "platform/Component.h"
#include "platform/Ui.h"

namespace tb {

class SpeedUpgrade : public pf::Component {
 public:
  // The panel's price label, level and description texts and lock image, for the panel's
  // per-frame texts.
  pf::Text* SpeedBtnText = nullptr;
  pf::Text* SpeedLvText = nullptr;
  pf::Text* SpeedInfoText = nullptr;
  pf::Object* LockImage06 = nullptr;

  // Registers "SpeedUpgrade.<Operation>" for the operations below.
  void Awake() override;
  void Update() override;  // while shown: UpdateSpeedBtnUI, UpdateText, LockImageOnOff
  // One level: `gem` - `speedCost`, `speed` - 0.1, `speedLv` + 1, the confirm cue. Short of gems
  // (a negative balance never pays) below level 10: the gem message, the refusal cue, every held
  // purchase stopped, the shop toggled at its gem section. Otherwise (level 10 on, the delay at
  // its minimum, a NaN delay) the refusal cue alone.
  void PurchaseSpeed();

  // The gem price ("{0:#,###0}", whatever the language) while a level is for sale; at the
  // minimum the language's minimum text (another language leaves it).
  void UpdateSpeedBtnUI();
  // Language 1 or 2 only: the level, and the description with the delay now and next up to
  // level 9, without them from level 10.
  void UpdateText();
  // `LockImage06` unless the gems pay the price above the minimum.
  void LockImageOnOff();
};

}  // namespace tb
