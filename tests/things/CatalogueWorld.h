#pragma once
// The game state, the catalogue and the message box, with an HP bar of their own.
#include <string>
#include <vector>

#include "modes/ChallangeMananger.h"
#include "modes/ModesSceneBuilder.h"
#include "platform/Engine.h"
#include "platform/Ui.h"
#include "state/DataCtrl.h"
#include "state/StateSceneBuilder.h"
#include "state/Things.h"
#include "things/ThingUpgrade.h"
#include "things/ThingsSceneBuilder.h"

namespace tbtest {

struct CatalogueWorld {
  pf::Store store;
  pf::Engine engine{store};

  CatalogueWorld() {
    engine.AddSceneBuilder("Main", tb::BuildStateScene);
    engine.AddSceneBuilder("Main", [](pf::Scene& s) {
      auto* bar = s.Create("HpSlider")->Add<pf::Slider>();
      bar->SetMax(1000);
    });
    engine.AddSceneBuilder("Main", tb::BuildThingsScene);
    engine.AddSceneBuilder("Main", tb::BuildModesScene);
  }
  void Load() {
    engine.LoadScene("Main");
    engine.AfterCallback();
    engine.Frame();
  }
  tb::DataCtrl& data() { return *tb::DataCtrl::dataCtrl; }
  pf::Slider& hpBar() { return *engine.scene()->Find("HpSlider")->Get<pf::Slider>(); }
  bool Call(const std::string& operation) {
    return engine.CallOperation("ThingUpgrade." + operation);
  }
  bool Select(int n) { return Call(tb::ThingUpgrade::SelectOperation(n)); }
  // The message on show, "" while the box is hidden.
  std::string Message() {
    auto* box = tb::ChallangeMananger::challangeManager->Message;
    return box->ActiveInHierarchy() ? box->GetInChildren<pf::Text>()->text() : "";
  }
  // Hides the message box, so that the next message shows anew.
  void ClearMessage() { tb::ChallangeMananger::challangeManager->Message->SetActive(false); }
  std::vector<std::string> Sounds() { return engine.TakeSoundLog(); }
  int SelectedCount() {
    int flagged = 0;
    for (int n = 1; n <= tb::kThingCount; ++n) flagged += data().Is(n).Get();
    return flagged;
  }
};

}  // namespace tbtest
