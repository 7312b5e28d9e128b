#pragma once
// The game state: one component of the play scene with one typed property per stored key
// (state/StateKeys.h), bound to the engine's store. Every other component reads and writes
// lasting state only through `DataCtrl::dataCtrl`, e.g. `dataCtrl->gold.Set(...)`,
// `dataCtrl->Lv(n).Get()`. Nothing is cached: a read goes to the store, a write goes to it at
// once, and the component never saves the store. Code that runs without a scene uses a
// `StateKeys` bound to the same store; both see the same entries.
#include "platform/Component.h"
#include "platform/Engine.h"
#include "state/StateKeys.h"

namespace tb {

class DataCtrl : public pf::Component, public StateKeys {
 public:
  // Binds the properties to the engine's store; read faults go to the engine's debug log.
  explicit DataCtrl(pf::Engine& engine);

  // The registered instance: set at wake-up, cleared when that instance is destroyed.
  static DataCtrl* dataCtrl;

  // Sets the screen to 576 x 1024 windowed, registers `dataCtrl`, sets 60 frames per second
  // and a screen that never sleeps, then asks the game-services sign-in when the
  // game-services component is registered (skipped while it is not: it signs in itself).
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace tb
