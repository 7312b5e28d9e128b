#pragma once
// The whole game with the play scene started, for the catalogue panel's tests: the panel is
// opened through its menu button's operation and stepped frame by frame.
#include <string>

#include <gtest/gtest.h>

#include "growth/PanelOnOffManager.h"
#include "platform/Ui.h"
#include "tests/play/PlayWorld.h"

namespace tbtest {

struct CataloguePanelWorld : PlayWorld {
  CataloguePanelWorld() {
    Start();
    Sounds();
  }
  tb::PanelOnOffManager& panels() { return *tb::PanelOnOffManager::panelOnOffManager; }
  // The catalogue's menu button, then one frame: the panel is open and written.
  void Open() {
    engine().CallOperation("PanelOnOffManager.ThingUpgradeBtn");
    Frame();
  }
  bool Call(const std::string& operation) { return engine().CallOperation(operation); }
  pf::Object& Object(const std::string& nameOrPath) {
    pf::Object* o = scene().Find(nameOrPath);
    if (!o) ADD_FAILURE() << "no object " << nameOrPath;
    return o ? *o : *scene().Find("ThingUpgradePanel");
  }
  pf::Text& TextOf(const std::string& name) { return *Object(name).GetInChildren<pf::Text>(); }
  std::string Text(const std::string& name) { return TextOf(name).text(); }
  void SetText(const std::string& name, const std::string& text) { TextOf(name).SetText(text); }
  bool Shown(const std::string& name) { return Object(name).ActiveInHierarchy(); }
  // Shown by its own flag, whatever its parents show (a lock in a hidden list).
  bool ShownSelf(const std::string& name) { return Object(name).activeSelf(); }
};

}  // namespace tbtest
