#pragma once
// A small play scene for the stored-data repairs: the game state and sounds, the repairs, the
// modes (the message box and the gold-bar manager's selection operations) and the cloud
// objects with the refund panels, without the breaking loop and the thing stats by level that
// would write the same keys at the same start. Stand-ins record the panel manager's
// operations that the 100 % button's refusal calls.
#include <memory>
#include <string>
#include <vector>

#include "cloud/BugFixManager.h"
#include "cloud/CloudSceneBuilder.h"
#include "modes/ModesSceneBuilder.h"
#include "platform/Engine.h"
#include "platform/Store.h"
#include "state/DataCtrl.h"
#include "state/StateKeys.h"
#include "state/StateSceneBuilder.h"

namespace tbtest {

// Registers the named operations, each recording its name when called.
class OperationStandIns : public pf::Component {
 public:
  OperationStandIns(std::vector<std::string> names, std::vector<std::string>* calls)
      : names_(std::move(names)), calls_(calls) {}
  void Awake() override {
    for (const std::string& name : names_) Expose(name, [this, name] { calls_->push_back(name); });
  }

 private:
  std::vector<std::string> names_;
  std::vector<std::string>* calls_;
};

class RepairWorld {
 public:
  // Without the repairs the scene is the same but for the repairs' object.
  explicit RepairWorld(bool withRepairs = true) : engine_(store_, 7), keys_(store_) {
    engine_.log().SetEcho(false);
    engine_.AddSceneBuilder("Main", tb::BuildStateScene);
    if (withRepairs) engine_.AddSceneBuilder("Main", tb::BuildCloudRepairScene);
    engine_.AddSceneBuilder("Main", tb::BuildModesScene);
    engine_.AddSceneBuilder("Main", tb::BuildCloudScene);
    engine_.AddSceneBuilder("Main", [this](pf::Scene& scene) {
      scene.Create("StandIns")->Add<OperationStandIns>(
          std::vector<std::string>{"PanelOnOffManager.AutoUpgradeBugFix",
                                   "PanelOnOffManager.GemShopForGoldBtn"},
          &standInCalls);
    });
  }

  tb::StateKeys& keys() { return keys_; }
  pf::Store& store() { return store_; }
  pf::Engine& engine() { return engine_; }
  pf::Scene& scene() { return *engine_.scene(); }
  tb::DataCtrl& d() { return *tb::DataCtrl::dataCtrl; }
  tb::BugFixManager& fix() { return *scene().FindComponent<tb::BugFixManager>(); }

  // Loads "Main" and runs its first frame: the repairs run at its start.
  void Start() {
    engine_.LoadScene("Main");
    engine_.AfterCallback();
    engine_.Frame();
  }
  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) engine_.Frame();
  }
  void Call(const std::string& operation) { engine_.CallOperation("BugFixManager." + operation); }
  bool Shown(const std::string& name) { return scene().Find(name)->ActiveInHierarchy(); }
  std::string Text(const std::string& name) { return scene().Find(name)->Get<pf::Text>()->text(); }
  std::vector<std::string> Sounds() { return engine_.TakeSoundLog(); }

  std::vector<std::string> standInCalls;

 private:
  pf::Store store_;
  pf::Engine engine_;
  tb::StateKeys keys_;
};

}  // namespace tbtest
