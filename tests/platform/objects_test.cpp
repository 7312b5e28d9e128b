// Scene objects: templates and copies, lookups, the hierarchy, and pointer hit testing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Physics.h"
#include "platform/Ui.h"
#include "tests/platform/TinyWorld.h"

using tbtest::EventLog;
using tbtest::Recorder;
using tbtest::TinyWorld;

// The template is hidden before its components are added, so they never wake. A copy takes over
// name, tag, size, local placement, children and the copyable components, but its root is shown
// even though the template's is not.
TEST(Instantiate, CopiesAreShownTemplatesStayHiddenAndComponentsAreCloned) {
  TinyWorld w;
  pf::Object* tmpl = nullptr;
  pf::Object* anchor = nullptr;
  w.Start("S", [&](pf::Scene& s) {
    anchor = s.Create("DamageTextSpawnPos");
    anchor->SetLocalPosition({100, 200, 0});
    tmpl = s.Create("DamageText");
    tmpl->SetActive(false);
    tmpl->SetTag("Floating");
    tmpl->SetLocalPosition({5, 6, 0});
    tmpl->SetSize({40, 20});
    tmpl->Add<pf::Text>()->SetText("-1");
    pf::BodyDef def;
    def.mass = 3;
    tmpl->Add<pf::Body>(def);
    w.AddRecorder(tmpl, "template");  // not copyable: left out of copies
    pf::Object* label = s.Create("Label", tmpl);
    label->SetActive(false);
    label->Add<pf::Image>();
  });
  w.Take();
  pf::Object* copy = w.scene().Instantiate(*tmpl, anchor);
  EXPECT_FALSE(tmpl->activeSelf());
  EXPECT_TRUE(copy->ActiveInHierarchy());
  EXPECT_EQ(copy->parent(), anchor);
  EXPECT_EQ(copy->name(), "DamageText");
  EXPECT_EQ(copy->tag(), "Floating");
  // The local offset is applied under the new parent: 100 + 5 and 200 + 6.
  EXPECT_EQ(copy->WorldPosition(), (pf::Vec3{105, 206, 0}));  // the template's local placement
  EXPECT_EQ(copy->size(), (pf::Vec2{40, 20}));
  ASSERT_NE(copy->Get<pf::Text>(), nullptr);
  EXPECT_EQ(copy->Get<pf::Text>()->text(), "-1");
  // The copy has a text component of its own, so changing it leaves the template's text at "-1".
  copy->Get<pf::Text>()->SetText("-2");
  EXPECT_EQ(tmpl->Get<pf::Text>()->text(), "-1");
  ASSERT_NE(copy->Get<pf::Body>(), nullptr);
  EXPECT_EQ(copy->Get<pf::Body>()->def().mass, 3);
  EXPECT_TRUE(copy->Get<pf::Body>()->created());   // the copy woke
  EXPECT_FALSE(tmpl->Get<pf::Body>()->created());  // the hidden template never did
  EXPECT_EQ(copy->Get<Recorder>(), nullptr);
  pf::Object* label = copy->Child("Label");
  ASSERT_NE(label, nullptr);
  EXPECT_FALSE(label->activeSelf());  // hidden children stay hidden in the copy
  EXPECT_NE(label->Get<pf::Image>(), nullptr);
  EXPECT_EQ(w.Take(), EventLog{});  // the template's own components never woke

  // Components added to the copy wake at once; they start in the next frame.
  w.AddRecorder(copy, "copy")->logUpdates = false;
  EXPECT_EQ(w.Take(), (EventLog{"copy:Awake", "copy:OnEnable"}));
  w.Frames(1);
  EXPECT_EQ(w.Take(), EventLog{"copy:Start"});
  // The template has the same tag and was created earlier, but it is hidden.
  EXPECT_EQ(w.scene().FindWithTag("Floating"), copy);  // shown objects first
}

// The copy becomes a child of the very object being copied. It must hold just the one original
// child and not a copy of itself, while the template ends up with two children: "Child" and the
// copy.
TEST(Instantiate, ACopyUnderItsOwnTemplateCopiesTheTemplateOnce) {
  TinyWorld w;
  pf::Object* tmpl = nullptr;
  w.Start("S", [&](pf::Scene& s) {
    tmpl = s.Create("T");
    s.Create("Child", tmpl);
  });
  pf::Object* copy = w.scene().Instantiate(*tmpl, tmpl);
  EXPECT_EQ(copy->children().size(), 1u);
  EXPECT_EQ(tmpl->children().size(), 2u);
}

// Shown means shown in the hierarchy. The first "Close" has its own flag on but sits under a
// hidden panel, so the lookups by path and by tag pass it over for the second one, although it was
// created earlier.
TEST(Find, ByNameByPathAndByTagPreferShownObjects) {
  TinyWorld w;
  pf::Object *hiddenPanel = nullptr, *panel = nullptr;
  w.Start("S", [&](pf::Scene& s) {
    hiddenPanel = s.Create("Panel");
    hiddenPanel->SetActive(false);
    s.Create("Close", hiddenPanel)->SetTag("btn");
    panel = s.Create("Panel");
    s.Create("Close", panel)->SetTag("btn");
  });
  EXPECT_EQ(w.scene().Find("Panel"), panel);
  EXPECT_EQ(w.scene().Find("Panel/Close"), panel->Child("Close"));
  EXPECT_EQ(w.scene().FindWithTag("btn"), panel->Child("Close"));
  panel->SetActive(false);
  EXPECT_EQ(w.scene().Find("Panel"), hiddenPanel);  // all hidden: the first created
  EXPECT_EQ(w.scene().Find("Panel/Missing"), nullptr);
  EXPECT_EQ(w.scene().Find("Nothing"), nullptr);
  EXPECT_EQ(w.scene().FindWithTag("none"), nullptr);
}

// Scale applies first, then rotation, then the parent's position: (10, 0) doubles to (20, 0),
// turns by 90 degrees to (0, 20), and lands at (100, 20). The comparisons allow a small error
// because the rotation is not exact in floating point.
TEST(Hierarchy, WorldPlacementFollowsParents) {
  TinyWorld w;
  pf::Object *parent = nullptr, *child = nullptr;
  w.Start("S", [&](pf::Scene& s) {
    parent = s.Create("Parent");
    parent->SetLocalPosition({100, 0, 0});
    parent->SetLocalRotation(90);
    parent->SetLocalScale({2, 2, 1});
    child = s.Create("Child", parent);
    child->SetLocalPosition({10, 0, 0});
  });
  pf::Vec3 p = child->WorldPosition();
  EXPECT_NEAR(p.x, 100, 1e-4);
  EXPECT_NEAR(p.y, 20, 1e-4);
  EXPECT_FLOAT_EQ(child->WorldRotation(), 90);
  // The same steps backwards: (100, 40) less the parent's position is (0, 40), turned back it is
  // (40, 0), and halved (20, 0).
  child->SetWorldPosition({100, 40, 0});
  EXPECT_NEAR(child->localPosition().x, 20, 1e-4);
  EXPECT_NEAR(child->localPosition().y, 0, 1e-4);
  // With true the object keeps its world placement when it leaves the parent. Its old local
  // position of (20, 0) would otherwise put it at y 0.
  child->SetParent(nullptr, true);
  EXPECT_NEAR(child->WorldPosition().y, 40, 1e-4);
}

// Both calls are ignored and the hierarchy stays as it was. A cycle would give a walk up the
// parents, such as the one behind ActiveInHierarchy, no end.
TEST(Hierarchy, AnObjectCannotBecomeItsOwnAncestor) {
  TinyWorld w;
  pf::Object *a = nullptr, *b = nullptr;
  w.Start("S", [&](pf::Scene& s) {
    a = s.Create("A");
    b = s.Create("B", a);
  });
  a->SetParent(b);
  a->SetParent(a);
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_EQ(b->parent(), a);
  EXPECT_TRUE(b->ActiveInHierarchy());
}

// Drawing goes depth first, a parent before its children and siblings in their own order. Moving A
// last turns A, B, C into B, C, A, and moving Child last puts it after Other but still inside B's
// turn, before C.
TEST(Hierarchy, LastSiblingIsDrawnOverItsSiblings) {
  TinyWorld w;
  pf::Object *a = nullptr, *b = nullptr, *c = nullptr, *child = nullptr;
  w.Start("S", [&](pf::Scene& s) {
    a = s.Create("A");
    b = s.Create("B");
    c = s.Create("C");
    child = s.Create("Child", b);
    s.Create("Other", b);
  });
  a->SetAsLastSibling();
  child->SetAsLastSibling();
  std::vector<std::string> order;
  w.scene().ForEachShownInDrawOrder([&](pf::Object& o) { order.push_back(o.name()); });
  EXPECT_EQ(order, (std::vector<std::string>{"B", "Other", "Child", "C", "A"}));
  EXPECT_EQ(w.scene().objects().front(), a);  // the creation order stays
}

// A reference outlives its object: it reads null once the object is destroyed, also when its
// scene is replaced by another load.
TEST(ObjectRef, ReadsNullOnceTheObjectIsGone) {
  TinyWorld w;
  pf::Object *gone = nullptr, *kept = nullptr;
  w.engine.AddSceneBuilder("Two", [](pf::Scene& s) { s.Create("Gone"); });
  w.Start("One", [&](pf::Scene& s) {
    gone = s.Create("Gone");
    kept = s.Create("Kept");
    kept->KeepAcrossLoads();
  });
  // The third reference is never given an object and reads as null from the start.
  pf::ObjectRef toGone = gone, toKept = kept, none;
  EXPECT_EQ(toGone.get(), gone);
  EXPECT_FALSE(none);
  w.engine.LoadScene("Two");
  w.Frames(1);
  EXPECT_EQ(toGone.get(), nullptr);
  EXPECT_FALSE(toGone);
  // The new scene has its own "Gone", so a reference that looked its object up by name would
  // wrongly find this one.
  EXPECT_NE(w.scene().Find("Gone"), nullptr);  // another object of the same name is not it
  EXPECT_EQ(toKept.get(), kept);
  kept->Destroy();
  // The destroy is carried out during a frame, so the reference is checked only after one has run.
  w.Frames(1);
  EXPECT_EQ(toKept.get(), nullptr);
}

namespace {

// Three overlapping tap targets. Below spans -50 to 50 on both axes, Above covers x from 20 to 60
// and y from -20 to 20, and Child covers x from -45 to -35 and y from -5 to 5. Child's local
// position is also its world position because Below sits at the origin.
struct TapWorld : TinyWorld {
  pf::Object *below = nullptr, *above = nullptr, *child = nullptr;
  TapWorld() {
    Start("S", [&](pf::Scene& s) {
      below = Target(s, "Below", nullptr, {0, 0}, 100);
      above = Target(s, "Above", nullptr, {40, 0}, 40);  // overlaps Below, drawn later
      child = Target(s, "Child", below, {-40, 0}, 10);   // drawn after its parent
    });
    // Drops the entries for waking and starting, so each test begins with an empty log.
    Take();
  }
  pf::Object* Target(pf::Scene& s, const std::string& name, pf::Object* parent, pf::Vec2 at,
                     float side) {
    pf::Object* o = s.Create(name, parent);
    o->SetLocalPosition({at.x, at.y, 0});
    o->SetSize({side, side});
    o->SetAcceptsTaps(true);
    AddRecorder(o, name)->logUpdates = false;
    return o;
  }
  // Posts press and release together, so one frame handles both, and returns just the callbacks of
  // that frame.
  EventLog Tap(pf::Vec2 down, pf::Vec2 up) {
    engine.PostPointerDown(down);
    engine.PostPointerUp(up);
    Frames(1);
    return Take();
  }
};

}  // namespace

// Among the targets that contain the point, the one drawn last wins. (40, 0) lies in Below and
// Above, (-40, 0) in Below and Child, (-20, 30) in Below alone.
TEST(HitTest, ThePressGoesToTheTopmostTarget) {
  TapWorld w;
  EXPECT_EQ(w.scene().HitTest({40, 0}), w.above);
  EXPECT_EQ(w.scene().HitTest({-40, 0}), w.child);
  EXPECT_EQ(w.scene().HitTest({-20, 30}), w.below);
  EXPECT_EQ(w.scene().HitTest({300, 0}), nullptr);
  EXPECT_EQ(w.Tap({45, 5}, {45, 5}), (EventLog{"Above:PointerDown", "Above:PointerUp", "Above:Click"}));

  w.above->SetAcceptsTaps(false);  // a non-target does not stop the press
  EXPECT_EQ(w.scene().HitTest({40, 0}), w.below);
  w.above->SetAcceptsTaps(true);
  w.above->SetActive(false);
  EXPECT_EQ(w.scene().HitTest({40, 0}), w.below);
  w.above->SetActive(true);
  // No frame runs before the next check, so the object still exists there and is passed over only
  // because its destroy is pending.
  w.above->Destroy();  // pending destroy: no longer a target
  EXPECT_EQ(w.scene().HitTest({40, 0}), w.below);
  w.child->SetSize({0, 0});
  EXPECT_EQ(w.scene().HitTest({-40, 0}), w.below) << "an object without a size is not hit";
}

// The release goes to the object that took the press, wherever the pointer is by then. A click
// follows only if the release is over that same object, so letting go over Below gives Above its
// PointerUp and nothing more.
TEST(HitTest, AClickNeedsTheReleaseOverThePressedObject) {
  TapWorld w;
  EXPECT_EQ(w.Tap({45, 0}, {-20, 0}), (EventLog{"Above:PointerDown", "Above:PointerUp"}));
  EXPECT_EQ(w.Tap({200, 0}, {45, 0}), EventLog{});  // pressed on nothing
  w.engine.PostPointerDown({45, 0});
  w.Frames(1);
  EXPECT_EQ(w.engine.pressedObject(), w.above);
  w.above->SetActive(false);  // hidden while held: released at once, before it is disabled
  EXPECT_EQ(w.engine.pressedObject(), nullptr);
  // The real release arrives after the object has already been let go, so it adds neither a second
  // PointerUp nor a click.
  w.engine.PostPointerUp({45, 0});
  w.Frames(1);
  EXPECT_EQ(w.Take(), (EventLog{"Above:PointerDown", "Above:PointerUp", "Above:OnDisable"}));
}

// Operations belong to the engine, not to the object tapped: the ones run here are exposed by a
// component on "Ops". On a tap the down and up operations run before those of the click.
TEST(HitTest, ButtonsAndPointerEventsRunOperationsByName) {
  TapWorld w;
  EventLog ran;
  Recorder* r = w.AddRecorder(w.scene().Create("Ops"), "ops");
  r->Expose("Shop.Open", [&] { ran.push_back("open"); });
  r->Expose("Skill.Down", [&] { ran.push_back("down"); });
  r->Expose("Skill.Up", [&] { ran.push_back("up"); });
  auto* button = w.above->Add<pf::Button>();
  button->onClick = {"Shop.Open", "Shop.Missing"};
  auto* events = w.above->Add<pf::PointerEvents>();
  events->onDown = {"Skill.Down"};
  events->onUp = {"Skill.Up"};
  w.Tap({40, 0}, {40, 0});
  EXPECT_EQ(ran, (EventLog{"down", "up", "open"}));
  auto lines = w.engine.log().Lines();
  ASSERT_FALSE(lines.empty());
  // A name nobody exposes is reported in the engine's log with the object that asked for it;
  // "Shop.Open", listed before it, has still run.
  EXPECT_EQ(lines.back(), "no operation \"Shop.Missing\" for Above");
  // Switches off the button's own operations only. The pointer events on the same object keep
  // running theirs.
  button->interactable = false;
  ran.clear();
  w.Tap({40, 0}, {40, 0});
  EXPECT_EQ(ran, (EventLog{"down", "up"}));
}
