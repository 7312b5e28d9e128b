// The menu panels: the manager's table of operations from each state (flags, shop scroll, the
// stop of held purchases, the cue), the frame step over the five panels, the shop's three
// positions and its silent tabs, the bottom menu's buttons, and the one manager across loads of
// the play scene.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "growth/AddPower.h"
#include "growth/PanelOnOffManager.h"
#include "tests/growth/MenuWorld.h"

namespace {

using tb::PanelOnOffManager;
using tbtest::MenuWorld;
using Flags = std::vector<std::int32_t>;

constexpr float kUnchanged = 0.3f;  // the scroll position before each operation

struct TableCase {
  const char* operation;
  Flags before, after;
  float scroll;  // the shop's position after
  bool stopsHolds;
};

TEST(MenuPanels, OperationTableFromEachState) {
  const Flags closed{0, 0, 0, 0, 0}, hand{1, 0, 0, 0, 0}, info{0, 1, 0, 0, 0},
      things{0, 0, 1, 0, 0}, bg{0, 0, 0, 1, 0}, shop{0, 0, 0, 0, 1}, odd{2, 2, 2, 2, 2};
  const TableCase cases[] = {
      {"HandUpgradeBtn", closed, hand, kUnchanged, false},
      {"HandUpgradeBtn", hand, closed, kUnchanged, true},  // closing it stops held purchases
      {"HandUpgradeBtn", shop, hand, kUnchanged, false},
      {"HandUpgradeBtn", odd, {2, 0, 0, 0, 0}, kUnchanged, false},
      {"PlayerInfoBtn", closed, info, kUnchanged, false},
      {"PlayerInfoBtn", info, closed, kUnchanged, false},
      {"PlayerInfoBtn", hand, info, kUnchanged, false},  // no stop from another panel's button
      {"PlayerInfoBtn", odd, {0, 2, 0, 0, 0}, kUnchanged, false},
      {"ThingUpgradeBtn", closed, things, kUnchanged, false},
      {"ThingUpgradeBtn", things, closed, kUnchanged, false},
      {"ThingUpgradeBtn", hand, things, kUnchanged, false},
      {"BgSkinBtn", closed, bg, kUnchanged, false},
      {"BgSkinBtn", bg, closed, kUnchanged, false},
      {"BgSkinBtn", shop, bg, kUnchanged, false},
      {"BgSkinBtn", odd, {0, 0, 0, 2, 0}, kUnchanged, false},
      // The shop's three operations: the shop flag toggled, the position set either way.
      {"ShopBtn", closed, shop, 1, false},
      {"ShopBtn", shop, closed, 1, false},
      {"ShopBtn", hand, shop, 1, false},
      {"ShopBtn", odd, {0, 0, 0, 0, 2}, 1, false},
      {"GemShopForGoldBtn", closed, shop, 0, false},
      {"GemShopForGoldBtn", shop, closed, 0, false},
      {"GemShopForGoldBtn", hand, shop, 0, false},
      {"GemShopForGemBtn", closed, shop, 0.61f, false},
      {"GemShopForGemBtn", shop, closed, 0.61f, false},
      {"GemShopForGemBtn", bg, shop, 0.61f, false},
      {"GemShopForGemBtn", odd, {0, 0, 0, 0, 2}, 0.61f, false},
      {"CloseBtn", closed, closed, kUnchanged, false},
      {"CloseBtn", hand, closed, kUnchanged, true},
      {"CloseBtn", shop, closed, kUnchanged, false},
      {"CloseBtn", odd, closed, kUnchanged, false},
  };
  for (const TableCase& c : cases) {
    SCOPED_TRACE(std::string(c.operation) + " from " + std::to_string(c.before[0]) +
                 std::to_string(c.before[1]) + std::to_string(c.before[2]) +
                 std::to_string(c.before[3]) + std::to_string(c.before[4]));
    MenuWorld w;
    w.SetFlags(c.before);
    w.Object("shopScrollRect").Get<pf::ScrollView>()->SetVerticalPosition(kUnchanged);
    w.Call("AddPower.OnPointerDown");  // a held power purchase under way
    ASSERT_TRUE(w.Call(std::string("PanelOnOffManager.") + c.operation));
    EXPECT_EQ(w.Flags(), c.after);
    EXPECT_FLOAT_EQ(w.Scroll(), c.scroll);
    EXPECT_EQ(tb::AddPower::addPower->IsInvoking("PurchaseAddPower"), !c.stopsHolds);
    EXPECT_EQ(w.Sounds(), std::vector<std::string>{"btnClickEffect play"});
  }
}

// The frame step shows each panel while its flag is 1 and hides it while 0 (another value
// leaves it), and the close layer with its button while any flag is 1.
TEST(MenuPanels, FrameStepOverTheFivePanels) {
  const char* kPanels[] = {"HandUpgradePanel", "PlayerInfoPanel", "ThingUpgradePanel",
                           "BgSkinPanel", "ShopPanel"};
  MenuWorld w;
  for (int open = 0; open < 5; ++open) {
    Flags flags(5, 0);
    flags[static_cast<std::size_t>(open)] = 1;
    w.SetFlags(flags);
    w.Frame();
    for (int p = 0; p < 5; ++p) EXPECT_EQ(w.Shown(kPanels[p]), p == open) << kPanels[p];
    EXPECT_TRUE(w.Shown("UIPanel"));
    EXPECT_TRUE(w.Shown("UIPanelCloseBtn"));
  }
  w.SetFlags({0, 0, 0, 0, 2});  // the shop stays shown; no flag is 1
  w.Frame();
  EXPECT_TRUE(w.Shown("ShopPanel"));
  EXPECT_FALSE(w.Shown("UIPanel"));
  EXPECT_FALSE(w.Shown("UIPanelCloseBtn"));
}

// Each menu button of the bottom menu runs the operation of its name, as a finger taps it;
// the panel opens over the play screen under the close layer's button, the menu over both.
TEST(MenuPanels, BottomMenuButtonsOpenTheirPanels) {
  struct Button {
    const char *button, *panel;
  };
  const Button kButtons[] = {{"HandUpgradeBtn", "HandUpgradePanel"},
                             {"PlayerInfoBtn", "PlayerInfoPanel"},
                             {"ThingUpgradeBtn", "ThingUpgradePanel"},
                             {"BgSkinBtn", "BgSkinPanel"},
                             {"ShopBtn", "ShopPanel"}};
  MenuWorld w;
  for (const Button& b : kButtons) {
    SCOPED_TRACE(b.button);
    EXPECT_TRUE(w.Object(b.button).parent() == &w.Object("BottomUI"));
    w.Down(b.button);
    w.Up(b.button);
    w.Frame(2);
    EXPECT_TRUE(w.Shown(b.panel));
    EXPECT_EQ(w.Sounds(), std::vector<std::string>{"btnClickEffect play"});
  }
  // One panel at a time; the same button closes it.
  EXPECT_FALSE(w.Shown("HandUpgradePanel"));
  w.Down("ShopBtn");
  w.Up("ShopBtn");
  w.Frame(2);
  EXPECT_FALSE(w.Shown("ShopPanel"));
  EXPECT_FALSE(w.Shown("UIPanel"));
}

// The shop's list, at the manager's three positions: the item shop at the top, the draws
// whole, the gem exchange whole at the bottom.
TEST(MenuPanels, ShopPositionsLandOnTheirSections) {
  MenuWorld w;
  auto inView = [&](const char* name) {
    const pf::Object::Bounds v = w.Object("shopScrollRect").WorldBounds();
    const pf::Object::Bounds b = w.Object(name).WorldBounds();
    return v.Contains({b.left, b.bottom}) && v.Contains({b.right, b.top});
  };
  w.Call("PanelOnOffManager.ShopBtn");
  w.Frame();
  EXPECT_TRUE(inView("ShopTabs"));
  EXPECT_TRUE(inView("GlovesPanelHeading"));
  EXPECT_FALSE(inView("GachaPanel"));
  w.Call("PanelOnOffManager.ShopBtn");
  w.Call("PanelOnOffManager.GemShopForGemBtn");
  w.Frame();
  EXPECT_TRUE(w.Shown("ShopPanel"));
  EXPECT_TRUE(inView("GachaPanel"));
  EXPECT_FALSE(inView("GemExchange"));
  w.Call("PanelOnOffManager.GemShopForGemBtn");
  w.Call("PanelOnOffManager.GemShopForGoldBtn");
  w.Frame();
  EXPECT_TRUE(inView("GemExchange"));
  EXPECT_TRUE(inView("GoldPurchaseText"));
  EXPECT_FALSE(inView("PurchaseGacha05Btn"));
}

// The item shop's tabs: each shows its page alone, silently; the gloves' page first.
TEST(MenuPanels, ShopTabsShowTheirPageSilently) {
  const char* kPages[] = {"GlovesPanel", "ClothesPanel", "HealerPanel", "TeacherPanel"};
  MenuWorld w;
  w.Call("PanelOnOffManager.ShopBtn");
  w.Frame();
  w.Sounds();
  for (int p = 0; p < 4; ++p) EXPECT_EQ(w.Shown(kPages[p]), p == 0);
  for (int tab = 3; tab >= 0; --tab) {
    const std::string page = kPages[tab];
    const std::string button = page.substr(0, page.size() - 5) + "Btn";
    SCOPED_TRACE(button);
    w.Down(button);
    w.Up(button);
    w.Frame();
    for (int p = 0; p < 4; ++p) EXPECT_EQ(w.Shown(kPages[p]), p == tab) << kPages[p];
    EXPECT_TRUE(w.Sounds().empty());
  }
}

// The draw pop-up stays over the shop, and the message box over both.
TEST(MenuPanels, DrawPopUpOverTheShop) {
  MenuWorld w([](tb::StateKeys& k) { k.gem.Set(1000); });
  w.Call("PanelOnOffManager.ShopBtn");
  w.Call("GachaManager.PurchaseGacha01");
  w.Call("AddPower.PurchaseAddPower");  // refused: its message, the shop toggled closed
  w.Call("PanelOnOffManager.ShopBtn");
  w.Frame();
  std::vector<std::string> order;
  w.scene().ForEachShownInDrawOrder([&](pf::Object& o) {
    for (const char* name : {"UIPanel", "ShopPanel", "BottomUI", "GachaBlack", "Message"})
      if (o.name() == name) order.push_back(name);
  });
  EXPECT_EQ(order,
            (std::vector<std::string>{"UIPanel", "ShopPanel", "BottomUI", "GachaBlack", "Message"}));
  // The pop-up takes the taps on the shop and on the bottom menu.
  const pf::Vec2 shop = w.At("ShopTabs"), menu = w.At("ShopBtn");
  EXPECT_TRUE(w.scene().HitTest(shop)->IsWithin(w.Object("GachaBlack")));
  EXPECT_TRUE(w.scene().HitTest(menu)->IsWithin(w.Object("GachaBlack")));
}

// A reload of the play scene: the one manager stays with every flag 0 and the new scene's
// panels, close layer and scroll view; the new hold components are the ones it stops.
TEST(MenuPanels, ReloadUsesTheNewScenesPanels) {
  MenuWorld w([](tb::StateKeys& k) { k.gold.Set(1e15); });
  PanelOnOffManager* manager = &w.panels();
  w.OpenHandUpgrade();
  w.Down("AddPowerBtn");
  w.Frame(20);
  w.Call("PanelOnOffManager.ShopBtn");
  const std::uint64_t oldShop = w.Object("ShopPanel").id();
  w.Start();  // "Main" again, over itself
  EXPECT_EQ(&w.panels(), manager);
  EXPECT_EQ(w.Flags(), (Flags{0, 0, 0, 0, 0}));
  ASSERT_NE(manager->ShopPanel.get(), nullptr);
  EXPECT_NE(manager->ShopPanel->id(), oldShop);
  EXPECT_EQ(manager->ShopPanel.get(), &w.Object("ShopPanel"));
  EXPECT_EQ(manager->HandUpgradePanel.get(), &w.Object("HandUpgradePanel"));
  EXPECT_EQ(manager->UIPanel.get(), &w.Object("UIPanel"));
  EXPECT_EQ(manager->shopScrollRect.get(), &w.Object("shopScrollRect"));
  EXPECT_FALSE(w.Shown("HandUpgradePanel"));
  EXPECT_FALSE(w.Shown("ShopPanel"));
  // The new panels work: the shop opens at its exchange, a new hold is stopped by the closing.
  w.Call("PanelOnOffManager.GemShopForGoldBtn");
  w.Frame();
  EXPECT_TRUE(w.Shown("ShopPanel"));
  EXPECT_FLOAT_EQ(w.Scroll(), 0);
  w.OpenHandUpgrade();
  const std::int64_t level = w.keys().addPowerLvLong.Get();
  w.Down("AddPowerBtn");
  w.Frame(15);
  EXPECT_EQ(w.keys().addPowerLvLong.Get(), level + 3);
  w.Call("PanelOnOffManager.CloseBtn");
  w.Frame(5);
  EXPECT_EQ(w.keys().addPowerLvLong.Get(), level + 3);
  EXPECT_FALSE(tb::AddPower::addPower->IsInvoking("PurchaseAddPower"));
  // Through the title scene: with no panel to refer to, the operations do nothing harmful.
  w.engine().LoadScene("Title");
  w.engine().AfterCallback();
  w.Frame(2);
  EXPECT_EQ(tb::AddPower::addPower, nullptr);
  for (const char* op : {"HandUpgradeBtn", "GemShopForGoldBtn", "CloseBtn", "AutoUpgradeBugFix"})
    EXPECT_TRUE(w.Call(std::string("PanelOnOffManager.") + op)) << op;
  w.Frame(2);
  w.Start();
  EXPECT_EQ(w.Flags(), (Flags{0, 0, 0, 0, 0}));
  EXPECT_FALSE(w.Shown("ShopPanel"));
}

}  // namespace
