#pragma once
// The whole game with the play scene started, for the menu panels and the upgrades: operations
// run by name, presses and releases posted on named objects, the sound log and the message box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "growth/PanelOnOffManager.h"
#include "platform/Ui.h"
#include "tests/play/PlayWorld.h"

namespace tbtest {

struct MenuWorld : PlayWorld {
  // Stored values are set by `before` ahead of the start.
  template <class Before>
  explicit MenuWorld(Before before) {
    before(keys());
    Start();
    Sounds();
  }
  MenuWorld() : MenuWorld([](tb::StateKeys&) {}) {}

  tb::PanelOnOffManager& panels() { return *tb::PanelOnOffManager::panelOnOffManager; }
  std::vector<std::int32_t> Flags() {
    const tb::PanelOnOffManager& m = panels();
    return {m.HandUpgradePanelNum, m.PlayerInfoPanelNum, m.ThingUpgradePanelNum, m.BgSkinPanelNum,
            m.ShopPanelNum};
  }
  void SetFlags(const std::vector<std::int32_t>& flags) {
    tb::PanelOnOffManager& m = panels();
    m.HandUpgradePanelNum = flags[0];
    m.PlayerInfoPanelNum = flags[1];
    m.ThingUpgradePanelNum = flags[2];
    m.BgSkinPanelNum = flags[3];
    m.ShopPanelNum = flags[4];
  }
  bool Call(const std::string& operation) { return engine().CallOperation(operation); }
  // The hand-upgrade panel open, shown from the next frame step.
  void OpenHandUpgrade() {
    Call("PanelOnOffManager.HandUpgradeBtn");
    Frame();
    Sounds();
  }

  pf::Object& Object(const std::string& nameOrPath) {
    pf::Object* o = scene().Find(nameOrPath);
    if (!o) ADD_FAILURE() << "no object " << nameOrPath;
    return o ? *o : *scene().Find("UIPanel");
  }
  bool Shown(const std::string& name) { return Object(name).ActiveInHierarchy(); }
  float Scroll() { return Object("shopScrollRect").Get<pf::ScrollView>()->verticalPosition(); }

  // A finger's press or release at the centre of the object, delivered in the next frame; a
  // list that holds the object is first scrolled until the object is in its view.
  void Down(const std::string& name) { engine().PostPointerDown(Reveal(name)); }
  void Up(const std::string& name) { engine().PostPointerUp(Reveal(name)); }
  pf::Vec2 Reveal(const std::string& name) {
    pf::Object& o = Object(name);
    for (pf::Object* p = o.parent(); p; p = p->parent()) {
      auto* view = p->Get<pf::ScrollView>();
      if (!view) continue;
      const float margin = o.size().y / 2 + 1;
      const float top = p->WorldPosition().y + p->size().y / 2 - margin;
      const float bottom = p->WorldPosition().y - p->size().y / 2 + margin;
      const float y = o.WorldPosition().y;
      if (y < bottom) view->ScrollBy(bottom - y);
      if (y > top) view->ScrollBy(top - y);
      break;
    }
    return At(name);
  }
  pf::Vec2 At(const std::string& name) {
    pf::Vec3 p = Object(name).WorldPosition();
    return {p.x, p.y};
  }

  // The message box shown with this text.
  bool MessageShows(const std::string& text) {
    pf::Object& box = Object("Message");
    return box.ActiveInHierarchy() && box.GetInChildren<pf::Text>()->text() == text;
  }
  void HideMessage() { Object("Message").SetActive(false); }
};

}  // namespace tbtest
