#pragma once
// A play scene for the benchmarks: a store (in memory unless one is given), the engine with the
// game installed and no update notice over the play field. Stored values to hold before the
// start go to keys(). As in a player's session, no sound log is kept: the frames measure the
// game's logic, not a log that grows with every cue.
#include <cstdint>
#include <memory>

#include "app/driver/GameSetup.h"
#include "platform/Engine.h"
#include "platform/Store.h"
#include "state/StateKeys.h"

namespace tbbench {

struct PlayBench {
  std::unique_ptr<pf::Store> ownStore;
  pf::Store& store;
  pf::Engine engine;
  tb::StateKeys keys{store};

  explicit PlayBench(std::uint64_t seed = 3,
                     std::unique_ptr<pf::Store> s = std::make_unique<pf::Store>())
      : ownStore(std::move(s)), store(*ownStore), engine(store, seed) {
    engine.log().SetEcho(false);
    engine.SetSoundLogging(false);
    tb::InstallGame(engine);
    keys.UpdateInfo177.Set(0);
  }
  // Loads "Main"; it starts and takes its first frame step in the next frame.
  void Load() {
    engine.LoadScene("Main");
    engine.AfterCallback();
  }
  // Loads and runs the first frame.
  void Start() {
    Load();
    engine.Frame();
  }
  pf::Vec2 TapArea() {
    pf::Vec3 p = engine.scene()->Find("TapArea")->WorldPosition();
    return {p.x, p.y};
  }
  // A player's tap on the tap area, delivered in the next frame.
  void Tap() {
    engine.PostPointerDown(TapArea());
    engine.PostPointerUp(TapArea());
  }
};

}  // namespace tbbench
