#pragma once
// The buffs: the power buff's countdown and auto breaking, as routines started and stopped by
// name ("BuffPowerTimeMinus", "AutoClick"). Its object carries the scene tag "buffBtnManager".
#include "platform/Component.h"
#include "platform/Routine.h"

namespace tb {

class BuffBtnManager : public pf::Component {
 public:
  // The registered instance: set at wake-up, cleared when this one is destroyed.
  static BuffBtnManager* buffBtnManager;

  bool isBuffPower = false;  // a power buff runs
  bool isBuffAuto = false;   // auto breaking runs
  int buffAutoNum = 0;       // 1 once "AutoClick" has finished a pass

  void Awake() override;  // registers the instance and the operations
  void OnDestroy() override;

  // The automatic box-picking toggle: `buffAutoBoxPicking` 0 becomes 1 and 1 becomes 0 (other
  // values stay); plays the click cue. Boxes read it once, at launch.
  void BuffAutoBoxPicking();

  // One pass each; a pass restarts its routine by name and ends; a pass that begins while its
  // buff is off ends the routine.
  pf::Routine BuffPowerTimeMinus();  // `buffPowerTime` - 1, then 1 s
  pf::Routine AutoClick();           // four taps of the play screen, 0.25 s apart
};

}  // namespace tb
