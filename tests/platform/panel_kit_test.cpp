// The menu panels' kit on a tiny scene: a modal shop panel over a play field, with a list of
// ten rows in a scroll view; pressing, dragging, the wheel and closing while held.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/PanelKit.h"
#include "tests/platform/TinyWorld.h"

using tbtest::EventLog;
using tbtest::Recorder;
using tbtest::TinyWorld;

namespace {

// Panel 500 x 800 at the centre: its body (the list's view) is 468 x 696 at y -36, so the
// view spans y -384 .. 312. Ten rows of 120 with gaps of 10 make a content of 1310: the
// list scrolls 614 pixels.
constexpr float kRange = 1310 - 696;

struct ShopWorld : TinyWorld {
  pf::Object* field = nullptr;  // the play field behind the panel
  pf::PanelKit::Panel panel{};
  pf::PanelKit::List list{};
  pf::PanelKit::Row rows[10]{};
  EventLog ran;  // operations run

  explicit ShopWorld(bool layerCloses = false) {
    Start("Main", [&](pf::Scene& s) {
      Recorder* ops = AddRecorder(s.Create("Ops"), "ops");
      ops->logUpdates = false;
      for (const char* op : {"Shop.Close", "Shop.Buy0", "Shop.Buy4", "Shop.Buy9", "Upgrade.HoldStart",
                             "Upgrade.HoldStop"})
        ops->Expose(op, [this, op] { ran.push_back(op); });
      field = s.Create("TapArea");
      field->SetSize({576, 1024});
      field->SetAcceptsTaps(true);
      AddRecorder(field, "field")->logUpdates = false;

      pf::PanelKit kit(s);
      panel = kit.AddPanel({.name = "ShopPanel",
                            .size = {500, 800},
                            .caption = "상점",
                            .closeOperation = "Shop.Close",
                            .modal = true,
                            .layerName = "UIPanel",
                            .layerOperation = layerCloses ? "Shop.Close" : ""});
      list = kit.AddScrollView({.name = "shopScrollRect", .parent = panel.root,
                                .at = panel.bodyAt, .size = panel.bodySize});
      for (int i = 0; i < 10; ++i) {
        std::string n = "Item" + std::to_string(i);
        rows[i] = kit.AddRow(list.content, {.name = n,
                                            .picture = "gem",
                                            .label = "보석",
                                            .value = "1,000",
                                            .buttonName = n + "Btn",
                                            .buttonLabel = "구매",
                                            .operation = "Shop.Buy" + std::to_string(i),
                                            .downOperation = i == 1 ? "Upgrade.HoldStart" : "",
                                            .upOperation = i == 1 ? "Upgrade.HoldStop" : "",
                                            .lockName = i == 2 ? "Item2Lock" : "",
                                            .locked = i == 2});
      }
    });
    Take();
  }
  pf::Vec2 At(pf::Object* o) const { return {o->WorldPosition().x, o->WorldPosition().y}; }
  pf::Vec2 Button(int row) const { return At(rows[row].button.object); }
  void Open() { panel.root->SetActive(true); }
  float Position() const { return list.view->verticalPosition(); }
  // The content's top and bottom edges in world pixels.
  float ContentTop() const { return list.content->WorldBounds().top; }
  float ContentBottom() const { return list.content->WorldBounds().bottom; }
  void Tap(pf::Vec2 p) {
    engine.PostPointerDown(p);
    engine.PostPointerUp(p);
    Frames(1);
  }
  // A press at `from`, moves in steps of `step` pixels up to `by` pixels, a release there.
  void Drag(pf::Vec2 from, float by, float step = 20) {
    engine.PostPointerDown(from);
    float moved = 0;
    while (std::abs(moved) < std::abs(by)) {
      moved += by > 0 ? std::min(step, by - moved) : std::max(-step, by - moved);
      engine.PostPointerMove({from.x, from.y + moved});
    }
    engine.PostPointerUp({from.x, from.y + by});
    Frames(1);
  }
};

}  // namespace

TEST(PanelKit, EveryObjectCarriesTheNameGivenOrOneMadeFromItsOwner) {
  ShopWorld w;
  pf::Scene& s = w.scene();
  for (const char* name : {"ShopPanel", "ShopPanelFrame", "ShopPanelCaption", "ShopPanelCloseBtn",
                           "ShopPanelCloseBtnText", "UIPanel", "shopScrollRect",
                           "shopScrollRectContent", "Item3", "Item3Picture", "Item3Label",
                           "Item3Value", "Item3Btn", "Item3BtnText", "Item2Lock"})
    EXPECT_NE(s.Find(name), nullptr) << name;
  EXPECT_EQ(s.Find("Item3Lock"), nullptr);  // no lock asked for
  EXPECT_FALSE(w.panel.root->activeSelf());  // built hidden
  EXPECT_EQ(w.list.content->size().y, 1310);  // the content's height follows its rows
  EXPECT_EQ(w.panel.caption->text(), "상점");
  EXPECT_EQ(w.rows[3].value->text(), "1,000");
  EXPECT_EQ(w.rows[3].button.text->text(), "구매");
  // An amount and a button's label keep to one line (their font shrinks to fit); a label may wrap.
  EXPECT_TRUE(w.rows[3].value->bestFit());
  EXPECT_TRUE(w.rows[3].button.text->bestFit());
  EXPECT_FALSE(w.rows[3].label->bestFit());
  // At the top: the first row's top edge is one gap below the view's top.
  EXPECT_FLOAT_EQ(w.ContentTop(), 312);
  EXPECT_FLOAT_EQ(w.rows[0].object->WorldBounds().top, 302);
}

TEST(PanelKit, AModalPanelTakesEveryTapBehindIt) {
  for (bool layerCloses : {false, true}) {
    ShopWorld w(layerCloses);
    w.Tap({0, -480});  // closed: the play field gets the tap
    EXPECT_EQ(w.Take(), (EventLog{"field:PointerDown", "field:PointerUp", "field:Click"}));
    w.Open();
    w.Tap({0, -480});  // below the frame, over the layer
    w.Tap({-200, 360});  // the caption band: the frame takes it
    w.Tap(w.At(w.rows[0].object));  // a row's empty part: the list takes it
    EXPECT_EQ(w.Take(), EventLog{});
    EXPECT_EQ(w.ran, layerCloses ? EventLog{"Shop.Close"} : EventLog{});
    w.ran.clear();
    w.Tap(w.At(w.panel.close));
    w.Tap(w.Button(0));
    w.Tap(w.Button(2));  // under its lock cover
    EXPECT_EQ(w.ran, (EventLog{"Shop.Close", "Shop.Buy0"}));
  }
}

TEST(PanelKit, WheelAndDragScrollTheListAndStopAtItsEnds) {
  ShopWorld w;
  w.Open();
  pf::Vec2 middle = w.At(w.list.object);
  struct Step {
    const char* what;
    float wheel, drag, expected;
  };
  const Step steps[] = {
      {"wheel up at the top", 3, 0, 1},
      {"one notch down", -1, 0, 1 - 60 / kRange},
      {"drag the list up by 100", 0, 100, 1 - 160 / kRange},
      {"drag down by 40", 0, -40, 1 - 120 / kRange},
      {"far down by the wheel", -50, 0, 0},
      {"drag on past the end", 0, 200, 0},
      {"drag back down by 307", 0, -307, 0.5f},
      {"far up by a drag", 0, -2000, 1},
  };
  for (const Step& s : steps) {
    if (s.wheel != 0) {
      w.engine.PostWheel(middle, s.wheel);
      w.Frames(1);
    } else {
      w.Drag(middle, s.drag);
    }
    EXPECT_NEAR(w.Position(), s.expected, 1e-5) << s.what;
    // The content is where the position says: its top edge lowered by the part scrolled past.
    EXPECT_NEAR(w.ContentTop(), 312 + (1 - s.expected) * kRange, 1e-3) << s.what;
  }
  EXPECT_EQ(w.ran, EventLog{});

  w.engine.PostWheel({0, -480}, -1);  // beside the list: nothing scrolls
  w.Frames(1);
  EXPECT_EQ(w.Position(), 1);
}

TEST(PanelKit, ADragDoesNotClickButASmallWobbleStillDoes) {
  ShopWorld w;
  w.Open();
  w.Drag(w.Button(0), 30);  // pressed on a button, dragged past the slop
  EXPECT_NEAR(w.Position(), 1 - 30 / kRange, 1e-5);
  EXPECT_EQ(w.ran, EventLog{});
  w.Drag(w.Button(0), pf::Engine::kDragSlop - 1, 3);  // within the slop: a tap
  EXPECT_NEAR(w.Position(), 1 - 30 / kRange, 1e-5);
  EXPECT_EQ(w.ran, EventLog{"Shop.Buy0"});

  // A held button that turns into a drag is released with the drag, and not clicked.
  w.ran.clear();
  w.Drag(w.Button(1), -60);
  EXPECT_EQ(w.ran, (EventLog{"Upgrade.HoldStart", "Upgrade.HoldStop"}));
}

TEST(PanelKit, ThePositionRoundTripsAndRowsScrolledOutOfTheViewCannotBeTapped) {
  ShopWorld w;
  w.Open();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    float set, expected;
  };
  for (Case c : {Case{0.56f, 0.56f}, Case{0, 0}, Case{1.5f, 1}, Case{-2, 0}, Case{nan, 0},
                 Case{0.25f, 0.25f}}) {
    w.list.view->SetVerticalPosition(c.set);
    EXPECT_EQ(w.Position(), c.expected) << c.set;
    EXPECT_NEAR(w.ContentTop(), 312 + (1 - c.expected) * kRange, 1e-3) << c.set;
  }
  w.list.view->SetVerticalPosition(0);
  EXPECT_FLOAT_EQ(w.ContentBottom(), -384);  // the last row's gap sits on the view's bottom

  // At the bottom the fifth row lies above the view, under the caption band: not a target.
  ASSERT_GT(w.Button(4).y, 312);
  ASSERT_LT(w.Button(4).y, 400);
  EXPECT_EQ(w.scene().HitTest(w.Button(4)), w.panel.frame);
  w.Tap(w.Button(4));
  w.Tap(w.Button(9));
  EXPECT_EQ(w.ran, EventLog{"Shop.Buy9"});
}

TEST(PanelKit, AnotherContentTakesTheViewAtTheSamePosition) {
  ShopWorld w;
  pf::PanelKit kit(w.scene());
  pf::Object* gods = kit.AddContent(w.list, "ContentGodThing");
  for (int i = 0; i < 3; ++i) kit.AddRow(gods, {.name = "God" + std::to_string(i), .label = "신"});
  EXPECT_EQ(gods->size().y, 10 + 3 * 130);
  w.list.view->SetVerticalPosition(0.5f);
  w.list.view->SetContent(gods);  // shorter than the view: it sits at the top
  EXPECT_EQ(w.Position(), 0.5f);
  EXPECT_FLOAT_EQ(gods->WorldBounds().top, 312);
  for (int i = 3; i < 10; ++i) kit.AddRow(gods, {.name = "God" + std::to_string(i), .label = "신"});
  // Grown past the view: placed again at the position, the first row still first.
  EXPECT_FLOAT_EQ(gods->WorldBounds().top, 312 + 0.5f * kRange);
  EXPECT_FLOAT_EQ(w.scene().Find("God0")->WorldBounds().top, gods->WorldBounds().top - 10);
}

TEST(PanelKit, AHeldButtonHiddenOrDestroyedWhilePressedIsReleasedAtOnceWithoutAClick) {
  ShopWorld w;
  w.Open();
  w.engine.PostPointerDown(w.Button(1));
  w.Frames(1);
  EXPECT_EQ(w.ran, EventLog{"Upgrade.HoldStart"});
  w.panel.root->SetActive(false);  // the panel closes under the finger
  EXPECT_EQ(w.ran, (EventLog{"Upgrade.HoldStart", "Upgrade.HoldStop"}));
  EXPECT_EQ(w.engine.pressedObject(), nullptr);
  w.Open();
  w.engine.PostPointerUp(w.Button(1));  // the finger lifts over the shown button again
  w.Frames(1);
  EXPECT_EQ(w.ran, (EventLog{"Upgrade.HoldStart", "Upgrade.HoldStop"}));

  w.ran.clear();
  w.engine.PostPointerDown(w.Button(1));
  w.Frames(1);
  w.rows[1].object->Destroy();  // removed at the end of the next frame
  w.engine.PostPointerMove(w.Button(0));
  w.Frames(1);
  EXPECT_EQ(w.ran, (EventLog{"Upgrade.HoldStart", "Upgrade.HoldStop"}));
  EXPECT_EQ(w.engine.pressedObject(), nullptr);
  EXPECT_FALSE(w.engine.dragging());
  w.engine.PostPointerUp(w.Button(0));
  w.Frames(1);
  EXPECT_EQ(w.ran, (EventLog{"Upgrade.HoldStart", "Upgrade.HoldStop"}));
}
