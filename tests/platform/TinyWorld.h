#pragma once
// A tiny world for engine tests: an in-memory store, an engine, and a component that writes
// its callbacks to a shared log as "name:Callback".
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Scene.h"

namespace tbtest {

using EventLog = std::vector<std::string>;

class Recorder : public pf::Component {
 public:
  Recorder(EventLog* log, std::string name) : log_(log), name_(std::move(name)) {}

  // Runs after the callback of that name is logged ("Awake", "Start", "Update", ...).
  std::map<std::string, std::function<void(Recorder&)>> hooks;
  bool logUpdates = true;

  void Awake() override { Record("Awake"); }
  void OnEnable() override { Record("OnEnable"); }
  void Start() override { Record("Start"); }
  void Update() override { Record("Update", logUpdates); }
  void OnDisable() override { Record("OnDisable"); }
  void OnDestroy() override { Record("OnDestroy"); }
  void OnCollision(const std::string& tag) override { Record("Collision(" + tag + ")"); }
  void OnPointerDown() override { Record("PointerDown"); }
  void OnPointerUp() override { Record("PointerUp"); }
  void OnClick() override { Record("Click"); }

  void Note(const std::string& what) { log_->push_back(name_ + ":" + what); }
  const std::string& name() const { return name_; }

 private:
  void Record(const std::string& callback, bool write = true) {
    if (write) Note(callback);
    std::string key = callback.rfind("Collision", 0) == 0 ? "Collision" : callback;
    auto it = hooks.find(key);
    if (it != hooks.end()) {
      auto fn = it->second;  // a copy: the hook may replace itself
      fn(*this);
    }
  }

  EventLog* log_;
  std::string name_;
};

struct TinyWorld {
  EventLog log;  // first: the engine's destroy callbacks still write to it
  pf::Store store;
  pf::Engine engine{store};

  TinyWorld() { engine.log().SetEcho(false); }

  // Registers `build` for `scene`, loads it and runs the load's first frame.
  void Start(const std::string& scene, pf::Engine::SceneBuilder build) {
    engine.AddSceneBuilder(scene, std::move(build));
    engine.LoadScene(scene);
    engine.Frame();
  }
  pf::Scene& scene() { return *engine.scene(); }
  Recorder* AddRecorder(pf::Object* o, const std::string& name) {
    return o->Add<Recorder>(&log, name);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame();
  }
  // The log since the last call.
  EventLog Take() { return std::exchange(log, {}); }
};

}  // namespace tbtest
