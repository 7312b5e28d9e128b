#pragma once
// A tiny world for the saved-game adapter: an engine whose play scene "Main" holds only the
// cloud objects, a bare scene "Bare", and a recorder of what the adapter tells its callers.
#include <memory>
#include <string>
#include <vector>

#include "cloud/CloudSceneBuilder.h"
#include "cloud/PlayCloudDataManager.h"
#include "platform/Engine.h"
#include "platform/Services.h"

namespace tbtest {

// What the data callbacks and outcome callbacks heard, in order, as "data TEXT",
// "data nothing" and "outcome KIND [STATUS]".
struct CloudCalls {
  std::vector<std::string> events;

  tb::PlayCloudDataManager::DataCallback Data() {
    return [this](tb::CloudText text) { events.push_back("data " + text.value_or("nothing")); };
  }
  tb::PlayCloudDataManager::OutcomeCallback Outcome() {
    return [this](const tb::CloudOutcome& o) { events.push_back("outcome " + Describe(o)); };
  }

  static std::string Describe(const tb::CloudOutcome& o) {
    using Kind = tb::CloudOutcome::Kind;
    switch (o.kind) {
      case Kind::Saved: return "Saved";
      case Kind::Loaded: return "Loaded";
      case Kind::NoData: return "NoData";
      case Kind::SignedOut: return "SignedOut";
      case Kind::Busy: return "Busy";
      case Kind::Failed: return "Failed " + o.status;
    }
    return "?";
  }
};

struct CloudWorld {
  pf::Store store;
  pf::Engine engine{store};
  std::size_t logMark = 0;

  CloudWorld() {
    engine.log().SetEcho(false);
    engine.AddSceneBuilder("Main", tb::BuildCloudScene);
    engine.AddSceneBuilder("Bare", [](pf::Scene&) {});
  }

  // Loads `scene` and runs its first frame.
  void Load(const std::string& scene) {
    engine.LoadScene(scene);
    engine.Frame();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame();
  }
  tb::PlayCloudDataManager& cloud() { return tb::PlayCloudDataManager::Instance(engine); }
  pf::ServiceScript& script() { return *engine.services().script(); }
  std::vector<std::string> TakeServiceCalls() { return engine.services().TakeServiceLog(); }

  // The debug lines written since the last call.
  std::vector<std::string> TakeLog() {
    std::vector<std::string> lines = engine.log().Lines();
    std::vector<std::string> fresh(lines.begin() + static_cast<std::ptrdiff_t>(logMark), lines.end());
    logMark = lines.size();
    return fresh;
  }
};

inline pf::Bytes ToBytes(const std::string& s) { return pf::Bytes(s.begin(), s.end()); }

}  // namespace tbtest
