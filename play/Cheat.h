#pragma once
// The developer panel's operations; built only with the TAPBREAK_DEV_CHEATS build option, and
// called by nothing but the panel's buttons.
#if defined(TAPBREAK_DEV_CHEATS)
#include "platform/Component.h"

namespace tb {

class Cheat : public pf::Component {
 public:
  // The destroy delay `speed` never goes below this (seconds).
  static constexpr float kLowestSpeed = 0.1f;

  void Awake() override;  // registers the operations

  void CheatGold();     // `gold` += 100,000,000,000
  void CheatPower();    // `addPowerLvLong` += 100,000,000
  void CheatHp();       // `maxHandHp` += 100,000,000; `handHpLvLong` += 10,000,000
  void CheatRestore();  // `handHpRestore` += 100,000,000
  void CheatDelay();    // `speed` lowered by a tenth, not below kLowestSpeed
};

}  // namespace tb
#endif
