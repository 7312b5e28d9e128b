#pragma once
// The floating reward text of a settlement or of a gold-bar tap: a copy of the template
// `RewardText` under the anchor `RewardTextSpawnPos`, given this component when it is created.
// At its start it rises once, schedules its removal 2 s later and writes "+" and the amount
// that the stored mode flags choose; every frame it fades at 0.7 alpha per second. Nothing
// refers to it afterwards. The template carries a pf::Text and a pf::Body.
#include "platform/Component.h"
#include "platform/Physics.h"
#include "platform/Ui.h"

namespace tb {

class RewardTextMove : public pf::Component {
 public:
  pf::Body* rb = nullptr;  // its own object's body, looked up at start

  void Awake() override;   // a flying text never catches a tap
  void Start() override;   // rb, AddForce, Destroy, UpdateRewardText
  void Update() override;  // the fade

  void AddForce();  // the force (0, 10) units for one physics step
  void Destroy();   // removes its own object 2 s later
  // By `LanguageSetting` (1 Korean, 2 English; any other: nothing): in gold-bar mode
  // (`goldBarMode` 1) the touch reward; right after the gold bar broke (`goldBarRewardActive`
  // 1) the gold-bar reward, with the coins cue, clearing the flag; otherwise the break reward.
  // Any other flag value writes nothing.
  void UpdateRewardText();

 private:
  pf::Text* text_ = nullptr;
};

}  // namespace tb
