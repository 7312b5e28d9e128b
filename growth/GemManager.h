#pragma once
// The gems and the gem exchange: the gem counter in the top bar, and three buttons of the shop
// that trade 10, 100 or 1,000 gems for 1, 13 or 150 times `gemToGoldReward`, the gold that 10
// gems buy at the current `thingStage`. The amount is looked up from its table in every frame,
// and the buttons' labels show the three amounts for the stage in Korean or English. The
// gold-bar mode reads the amount through `gemManager` (its reward per break, and / 200 per tap).
#include <cstdint>

#include "platform/Component.h"
#include "platform/Ui.h"
#include "play/UnitGroupText.h"

namespace tb {

// The exchange labels' number text: Korean in groups of four digits (만 .. 양, at most two
// groups, then "원"), English with M, B and T (at most two groups, none below 10^6).
extern const UnitGroupDisplay kGemToGoldTextFormat;

class GemManager : public pf::Component {
 public:
  // The registered instance: set at wake-up, cleared when this one is destroyed.
  static GemManager* gemManager;

  // Scene references (a null one is skipped).
  pf::Text* GemText = nullptr;            // the gem counter
  pf::Text* GemToGold10text = nullptr;    // label of the 10-gem exchange
  pf::Text* GemToGold100text = nullptr;   // label of the 100-gem exchange
  pf::Text* GemToGold1000text = nullptr;  // label of the 1,000-gem exchange

  // Gold for 10 gems at the current stage; 0 until the first frame step has set it.
  double gemToGoldReward = 0;

  void Awake() override;   // registers the instance and every operation "GemManager.X"
  void OnDestroy() override;
  // UpdateGemText, GemToGoldRewardCalculrate, GemToGoldInfoTextUpdate.
  void Update() override;

  // `GemText` := the stored `gem` as "{0:#,###0}".
  void UpdateGemText();
  // `gemToGoldReward` from the table by `thingStage` (1..57); any other stage keeps it.
  void GemToGoldRewardCalculrate();
  // The three labels for the stage's amount x1, x13 and x150 while `LanguageSetting` is 1 or 2
  // and `thingStage` is 1..57; otherwise the labels stay as they are.
  void GemToGoldInfoTextUpdate();

  // The exchange buttons: 10 gems for `gemToGoldReward`, 100 for 13 times it, 1,000 for 150
  // times it. Refused with the cue alone while gold plus the amount is not above 0, then with
  // the lack-of-gems message and the shop's gem section while the gems are too few.
  void GemToGold100();
  void GemToGold1000();
  void GemToGold10000();

 private:
  void Exchange(std::int32_t gems, double times);
};

}  // namespace tb
