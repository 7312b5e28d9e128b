// The item shop's pages and the draw pop-up in the play scene: hidden at the start, inside the
// shop's list once it opens, bought and taken off through their buttons as a player taps them,
// their texts in both languages with the worn class marked, and the pop-up covering the draw
// buttons.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "growth/ShopPages.h"
#include "platform/Ui.h"
#include "tests/play/PlayWorld.h"

using tbtest::PlayWorld;

namespace {

pf::Object* Find(PlayWorld& w, const std::string& name) {
  pf::Object* o = w.scene().Find(name);
  EXPECT_NE(o, nullptr) << name;
  return o;
}

std::string TextOf(PlayWorld& w, const std::string& name) {
  pf::Object* o = Find(w, name);
  pf::Text* t = o ? o->GetInChildren<pf::Text>() : nullptr;
  return t ? t->text() : "";
}

// A player's tap at the centre of `name`, delivered in the next frame.
void TapOn(PlayWorld& w, const std::string& name) {
  pf::Vec3 at = Find(w, name)->WorldPosition();
  w.engine().PostPointerDown({at.x, at.y});
  w.engine().PostPointerUp({at.x, at.y});
  w.Frame();
}

void ForEachBelow(pf::Object& o, const std::function<void(pf::Object&)>& fn) {
  fn(o);
  for (auto& child : o.children()) ForEachBelow(*child, fn);
}

// The shop open, scrolled so that the whole of `name` lies in its list.
void BringIntoView(PlayWorld& w, const std::string& name) {
  pf::Object* view = Find(w, "shopScrollRect");
  auto* scroll = view->Get<pf::ScrollView>();
  for (int step = 100; step >= 0; --step) {
    scroll->SetVerticalPosition(static_cast<float>(step) / 100);
    const pf::Object::Bounds v = view->WorldBounds(), b = Find(w, name)->WorldBounds();
    if (v.Contains({b.left, b.bottom}) && v.Contains({b.right, b.top})) return;
  }
  ADD_FAILURE() << name << " never lies in the shop's list";
}

// A player's tap at `name` in the open shop, scrolled to it first.
void TapInShop(PlayWorld& w, const std::string& name) {
  BringIntoView(w, name);
  TapOn(w, name);
}

// The shop opened on the page's tab (the draws need none).
void Show(PlayWorld& w, const char* page) {
  if (w.engine().operations().Has(std::string("ShopManager.") + page))
    w.engine().CallOperation(std::string("ShopManager.") + page);
  if (!Find(w, "ShopPanel")->ActiveInHierarchy()) w.engine().CallOperation("PanelOnOffManager.ShopBtn");
  w.Frame();
}

}  // namespace

TEST(ShopPages, HiddenAtTheStartInTheShopsListWithRegisteredButtons) {
  PlayWorld w;
  w.Start();
  for (const char* name : {"GlovesPanel", "ClothesPanel", "HealerPanel", "TeacherPanel",
                           "GachaPanel", "GachaBlack"})
    EXPECT_FALSE(Find(w, name)->ActiveInHierarchy()) << name;
  for (const char* name : {"GlovesBtn", "ClothesBtn", "HealerBtn", "TeacherBtn", "GachaPanel"}) {
    SCOPED_TRACE(name);
    const std::string page = std::string(name) == "GachaPanel"
                                 ? name
                                 : std::string(name).substr(0, std::string(name).size() - 3) + "Panel";
    Show(w, name);
    ASSERT_TRUE(Find(w, page)->ActiveInHierarchy());
    int buttons = 0;
    ForEachBelow(*Find(w, page), [&](pf::Object& o) {
      auto* button = o.Get<pf::Button>();
      if (!button) return;
      ++buttons;
      // Brought into the list, the button is what a tap there reaches.
      BringIntoView(w, o.name());
      const pf::Vec3 at = o.WorldPosition();
      EXPECT_EQ(w.scene().HitTest({at.x, at.y}), &o) << o.name();
      for (const std::string& op : button->onClick)
        EXPECT_TRUE(w.engine().operations().Has(op)) << o.name() << ": " << op;
    });
    EXPECT_GT(buttons, 0);
  }
  // The pop-up lies inside the screen.
  const pf::Object::Bounds screen{-288, -512, 288, 512};
  ForEachBelow(*Find(w, "GachaBlack"), [&](pf::Object& o) {
    if (o.size().x <= 0) return;
    const pf::Object::Bounds b = o.WorldBounds();
    EXPECT_TRUE(screen.Contains({b.left, b.bottom}) && screen.Contains({b.right, b.top}))
        << o.name();
  });
}

TEST(ShopPages, BuyAndTakeOffThroughTheButtons) {
  PlayWorld w;
  w.keys().gold.Set(600000);
  w.Start();
  Show(w, "ClothesBtn");
  EXPECT_EQ(TextOf(w, "ClothesPanelHeading"), "의상 - 착용: 없음");
  TapInShop(w, "PurchaseFClothesBtn");
  EXPECT_EQ(w.d().myClothes.Get(), 2);
  EXPECT_EQ(w.d().gold.Get(), 100000.0);
  EXPECT_EQ(w.d().maxHandHp.Get(), 300.0f);
  EXPECT_EQ(TextOf(w, "ClothesPanelHeading"), "의상 - 착용: F 등급 의상");
  EXPECT_EQ(TextOf(w, "FClothesRowLabel"), "F 등급 · 최대 체력 x3");
  EXPECT_EQ(TextOf(w, "FClothesRowValue"), "500,000 골드 · 착용중");
  EXPECT_EQ(TextOf(w, "GClothesRowValue"), "100,000 골드");
  // Too little gold for S: nothing.
  TapInShop(w, "PurchaseSClothesBtn");
  EXPECT_EQ(w.d().myClothes.Get(), 2);
  TapInShop(w, "TakeOffClothesBtn");
  EXPECT_EQ(w.d().myClothes.Get(), 0);
  EXPECT_EQ(w.d().maxHandHp.Get(), 100.0f);
  EXPECT_EQ(TextOf(w, "FClothesRowValue"), "500,000 골드");
}

TEST(ShopPages, TextsInBothLanguages) {
  struct Case {
    int language;
    const char *heading, *legendLabel, *legendValue, *takeOff, *drawLabel, *drawValue,
        *drawButton;
  };
  const Case cases[] = {
      {1, "스승 - 착용: 전설의 스승", "전설 · 치명타 +50%", "1,000,000,000 골드 · 착용중", "벗기",
       "LEGEND 20%", "S 클래스 80%", "보석 200"},
      {2, "Master - worn: Legendary Master", "Legend · Crit +50%",
       "1,000,000,000 gold · worn", "Take off", "Legendary Gloves 20%", "Class S Gloves 80%",
       "200 gems"},
      // Any other setting: Korean.
      {0, "스승 - 착용: 전설의 스승", "전설 · 치명타 +50%", "1,000,000,000 골드 · 착용중", "벗기",
       "LEGEND 20%", "S 클래스 80%", "보석 200"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    PlayWorld w;
    w.keys().myTeacher.Set(9);
    w.Start();
    w.d().LanguageSetting.Set(c.language);
    Show(w, "TeacherBtn");
    EXPECT_EQ(TextOf(w, "TeacherPanelHeading"), c.heading);
    EXPECT_EQ(TextOf(w, "LegendTeacherRowLabel"), c.legendLabel);
    EXPECT_EQ(TextOf(w, "LegendTeacherRowValue"), c.legendValue);
    EXPECT_EQ(TextOf(w, "TakeOffTeacherBtn"), c.takeOff);
    EXPECT_EQ(TextOf(w, "Gacha01RowLabel"), c.drawLabel);
    EXPECT_EQ(TextOf(w, "Gacha01RowValue"), c.drawValue);
    EXPECT_EQ(TextOf(w, "PurchaseGacha01Btn"), c.drawButton);
  }
}

TEST(ShopPages, EffectsOfEverySlot) {
  EXPECT_EQ(tb::ItemEffect(tb::ItemSlot::Gloves, 9, false), "파워 x1000");
  EXPECT_EQ(tb::ItemEffect(tb::ItemSlot::Clothes, 8, true), "Max HP x30");
  EXPECT_EQ(tb::ItemEffect(tb::ItemSlot::Healer, 1, false), "체력 회복 x1.2");
  EXPECT_EQ(tb::ItemEffect(tb::ItemSlot::Healer, 2, true), "HP restore x2");
  EXPECT_EQ(tb::ItemEffect(tb::ItemSlot::Healer, 5, true), "HP restore x3.5");
  EXPECT_EQ(tb::ItemEffect(tb::ItemSlot::Teacher, 3, false), "치명타 +15%");
}

TEST(ShopPages, ThePopUpCoversTheDrawButtons) {
  PlayWorld w;
  w.keys().gem.Set(300);
  w.Start();
  Show(w, "GachaPanel");
  TapInShop(w, "PurchaseGacha02Btn");
  EXPECT_EQ(w.d().gem.Get(), 200);
  ASSERT_TRUE(Find(w, "GachaBlack")->ActiveInHierarchy());
  // Every draw button lies under the pop-up's layer: a tap there takes nothing.
  for (int n = 1; n <= 5; ++n) {
    const std::string button = "PurchaseGacha0" + std::to_string(n) + "Btn";
    pf::Vec3 at = Find(w, button)->WorldPosition();
    EXPECT_NE(w.scene().HitTest({at.x, at.y}), Find(w, button)) << button;
    TapOn(w, button);
  }
  EXPECT_EQ(w.d().gem.Get(), 200);
  w.Frame(120);
  TapOn(w, "EquibBtn");
  EXPECT_FALSE(Find(w, "GachaBlack")->ActiveInHierarchy());
  EXPECT_GE(w.d().myGloves.Get(), 7);
  // The draw buttons take taps again.
  TapInShop(w, "PurchaseGacha05Btn");
  EXPECT_EQ(w.d().gem.Get(), 190);
  w.Frame(120);
  TapOn(w, "TrashBtn");
  EXPECT_FALSE(Find(w, "GachaBlack")->ActiveInHierarchy());
}
