// The menu panels' manager as far as the catalogue goes: its button and the close button with
// the five exclusive flags and the cue, the frame step that shows the panels and the close
// layer, the silent closing at a challenge's start, and the one manager across loads of the
// play scene (its flags closed and the new scene's panels used at every start).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "growth/PanelOnOffManager.h"
#include "tests/things/CataloguePanelWorld.h"

namespace {

using tb::PanelOnOffManager;
using tbtest::CataloguePanelWorld;

const std::vector<std::string> kClick{"btnClickEffect play"};

std::vector<std::int32_t> Flags(const PanelOnOffManager& m) {
  return {m.HandUpgradePanelNum, m.PlayerInfoPanelNum, m.ThingUpgradePanelNum, m.BgSkinPanelNum,
          m.ShopPanelNum};
}

TEST(PanelOnOffManager, CatalogueButtonTogglesItsFlagAndClosesTheOthers) {
  struct Case {
    std::vector<std::int32_t> before, after;
  };
  const Case cases[] = {
      {{0, 0, 0, 0, 0}, {0, 0, 1, 0, 0}},
      {{0, 0, 1, 0, 0}, {0, 0, 0, 0, 0}},
      {{1, 1, 0, 1, 1}, {0, 0, 1, 0, 0}},  // opening it closes whichever was open
      {{1, 0, 2, 0, 1}, {0, 0, 2, 0, 0}},  // another value stays; the others still close
  };
  for (const Case& c : cases) {
    CataloguePanelWorld w;
    PanelOnOffManager& m = w.panels();
    m.HandUpgradePanelNum = c.before[0];
    m.PlayerInfoPanelNum = c.before[1];
    m.ThingUpgradePanelNum = c.before[2];
    m.BgSkinPanelNum = c.before[3];
    m.ShopPanelNum = c.before[4];
    w.Sounds();
    EXPECT_TRUE(w.Call("PanelOnOffManager.ThingUpgradeBtn"));
    EXPECT_EQ(Flags(m), c.after);
    EXPECT_EQ(w.Sounds(), kClick);
  }
}

TEST(PanelOnOffManager, FrameStepShowsThePanelAndTheCloseLayerByTheFlags) {
  CataloguePanelWorld w;
  EXPECT_EQ(Flags(w.panels()), (std::vector<std::int32_t>{0, 0, 0, 0, 0}));
  EXPECT_FALSE(w.Shown("ThingUpgradePanel"));
  EXPECT_FALSE(w.Shown("UIPanel"));
  w.Open();
  EXPECT_TRUE(w.Shown("ThingUpgradePanel"));
  EXPECT_TRUE(w.Shown("UIPanel"));
  EXPECT_TRUE(w.Shown("UIPanelCloseBtn"));
  w.panels().ThingUpgradePanelNum = 2;  // left as it is, and no flag is 1
  w.Frame();
  EXPECT_TRUE(w.Shown("ThingUpgradePanel"));
  EXPECT_FALSE(w.Shown("UIPanel"));
  EXPECT_FALSE(w.Shown("UIPanelCloseBtn"));
  w.panels().ThingUpgradePanelNum = 0;
  w.panels().ShopPanelNum = 1;  // another panel open: the close layer stays
  w.Frame();
  EXPECT_FALSE(w.Shown("ThingUpgradePanel"));
  EXPECT_TRUE(w.Shown("UIPanel"));
}

TEST(PanelOnOffManager, CloseButtonClosesEveryPanelWithTheCue) {
  CataloguePanelWorld w;
  w.Open();
  w.panels().BgSkinPanelNum = 1;
  w.Sounds();
  pf::Vec3 at = w.Object("UIPanelCloseBtn").WorldPosition();
  w.engine().PostPointerDown({at.x, at.y});
  w.engine().PostPointerUp({at.x, at.y});
  w.Frame();
  EXPECT_EQ(Flags(w.panels()), (std::vector<std::int32_t>{0, 0, 0, 0, 0}));
  EXPECT_EQ(w.Sounds(), kClick);
  EXPECT_FALSE(w.Shown("ThingUpgradePanel"));
  EXPECT_FALSE(w.Shown("UIPanel"));
}

// A challenge's start: every panel closed at once and without a sound.
TEST(PanelOnOffManager, CloseMenuPanelsIsSilentAndAtOnce) {
  CataloguePanelWorld w;
  w.Open();
  w.Sounds();
  w.Call("PanelOnOffManager.CloseMenuPanels");
  EXPECT_EQ(Flags(w.panels()), (std::vector<std::int32_t>{0, 0, 0, 0, 0}));
  EXPECT_FALSE(w.Shown("ThingUpgradePanel"));
  EXPECT_FALSE(w.Shown("UIPanel"));
  EXPECT_TRUE(w.Sounds().empty());
}

// While a panel is open, the close layer takes the taps on the play field, and the menu and
// the message box lie over the panel.
TEST(PanelOnOffManager, CloseLayerUnderThePanelsAndTheMenuOverThem) {
  CataloguePanelWorld w;
  w.Open();
  pf::Vec3 field = w.Object("TapArea").WorldPosition();
  EXPECT_TRUE(w.scene().HitTest({field.x, field.y})->IsWithin(w.Object("ThingUpgradePanel")));
  EXPECT_EQ(w.scene().HitTest({0, 450}), &w.Object("UIPanel"));  // the top bar, beside the panel
  pf::Vec3 button = w.Object("ThingUpgradeBtn").WorldPosition();
  EXPECT_EQ(w.scene().HitTest({button.x, button.y}), &w.Object("ThingUpgradeBtn"));
  std::vector<std::string> order;
  w.scene().ForEachShownInDrawOrder([&](pf::Object& o) {
    for (const char* name : {"UIPanel", "ThingUpgradePanel", "UIPanelCloseBtn", "BottomUI", "Message"})
      if (o.name() == name) order.push_back(name);
  });
  EXPECT_EQ(order, (std::vector<std::string>{"UIPanel", "ThingUpgradePanel", "UIPanelCloseBtn", "BottomUI"}));
  w.Call("ThingUpgrade.PurchaseChopStickUpgrade");  // a refusal with its message
  order.clear();
  w.scene().ForEachShownInDrawOrder([&](pf::Object& o) {
    if (o.name() == "ThingUpgradePanel" || o.name() == "BottomUI" || o.name() == "Message")
      order.push_back(o.name());
  });
  EXPECT_EQ(order, (std::vector<std::string>{"ThingUpgradePanel", "BottomUI", "Message"}));
}

// Every load of the play scene: the one manager stays, closes its panels and takes the new
// scene's; the scene's own copy removes itself.
TEST(PanelOnOffManager, OneManagerAcrossPlaySceneLoads) {
  CataloguePanelWorld w;
  PanelOnOffManager* first = PanelOnOffManager::panelOnOffManager;
  w.Open();
  pf::Object* oldPanel = &w.Object("ThingUpgradePanel");
  const std::uint64_t oldId = oldPanel->id();
  // The title scene between: the references are gone and read as absent.
  w.engine().LoadScene("Title");
  w.engine().AfterCallback();
  w.Frame(2);
  EXPECT_EQ(PanelOnOffManager::panelOnOffManager, first);
  EXPECT_EQ(first->ThingUpgradePanel.get(), nullptr);
  EXPECT_EQ(first->ThingUpgradePanelNum, 1);
  w.Call("PanelOnOffManager.ThingUpgradeBtn");
  w.Frame();
  w.Start();
  EXPECT_EQ(PanelOnOffManager::panelOnOffManager, first);
  EXPECT_EQ(Flags(*first), (std::vector<std::int32_t>{0, 0, 0, 0, 0}));
  ASSERT_NE(first->ThingUpgradePanel.get(), nullptr);
  EXPECT_NE(first->ThingUpgradePanel->id(), oldId);
  EXPECT_EQ(first->ThingUpgradePanel.get(), w.scene().Find("ThingUpgradePanel"));
  int managers = 0;
  for (pf::Object* o : w.scene().objects())
    if (o && o->Get<PanelOnOffManager>()) ++managers;
  EXPECT_EQ(managers, 1);
  // The new scene's panel opens, is written and closes.
  w.Open();
  EXPECT_TRUE(w.Shown("ThingUpgradePanel"));
  EXPECT_TRUE(w.Shown("UIPanel"));
  EXPECT_EQ(w.Text("ChopstickSelectText"), "나무젓가락\n1개");
  w.Call("PanelOnOffManager.CloseBtn");
  w.Frame();
  EXPECT_FALSE(w.Shown("ThingUpgradePanel"));
}

}  // namespace
