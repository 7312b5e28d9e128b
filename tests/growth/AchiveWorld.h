#pragma once
// The whole game with the play scene started, for the achievements' tests: the manager, its
// panel opened through its own operation, and a stand-in gem counter tagged "GemDestiPos" at a
// known place of the top bar (any other object with the tag loses it, so the flights measured
// here always go to the stand-in).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "growth/AchiveManager.h"
#include "growth/GemSpawnMove.h"
#include "tests/play/PlayWorld.h"

namespace tbtest {

struct AchiveWorld : PlayWorld {
  static constexpr pf::Vec3 kCounterAt{200, 470, 0};

  AchiveWorld() {
    Start();
    while (pf::Object* tagged = scene().FindWithTag("GemDestiPos")) tagged->SetTag("");
    counter = scene().Create("GemCounterStandIn");
    counter->SetLocalPosition(kCounterAt);
    counter->SetTag("GemDestiPos");
    Sounds();
  }

  tb::AchiveManager& am() { return *scene().FindComponent<tb::AchiveManager>(); }
  bool Call(const std::string& operation) { return engine().CallOperation("AchiveManager." + operation); }
  // The panel's operation, then one frame: the panel is open and written.
  void Open() {
    Call("AchivePanelOnOff");
    Frame();
  }
  pf::Object& Object(const std::string& nameOrPath) {
    pf::Object* o = scene().Find(nameOrPath);
    if (!o) ADD_FAILURE() << "no object " << nameOrPath;
    return o ? *o : *counter;
  }
  std::string Text(const std::string& nameOrPath) {
    auto* t = Object(nameOrPath).GetInChildren<pf::Text>();
    return t ? t->text() : "<no text>";
  }
  bool ShownSelf(const std::string& nameOrPath) { return Object(nameOrPath).activeSelf(); }

  // The live flying gems (copies of the template), in creation order.
  std::vector<pf::Object*> Gems() {
    std::vector<pf::Object*> gems;
    for (pf::Object* o : scene().objects())
      if (o && o->Get<tb::GemSpawnMove>() && !o->destroyPending()) gems.push_back(o);
    return gems;
  }
  // How often `entry` ("btnGemEffect play") is in the sound log since the last call.
  int Count(const std::vector<std::string>& log, const std::string& entry) {
    int n = 0;
    for (const auto& e : log) n += e == entry;
    return n;
  }

  pf::Object* counter = nullptr;
};

}  // namespace tbtest
