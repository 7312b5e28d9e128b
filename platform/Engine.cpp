/*
 * Drives the game in fixed steps and swaps scenes between callbacks. LoadScene only records a
 * request; AfterCallback, run after the callbacks that Frame and its step methods dispatch,
 * carries it out through PerformLoad. Inside a frame that sets aborted_, and the remaining steps
 * are skipped until the next Frame clears it. The steps share the scene's component list, which
 * can grow or hold null slots during a walk, so they index it and leave Compact for the end. A
 * press is kept as object ids, looked up again at each use.
 */
#include "platform/Engine.h"

#include <algorithm>

#include "platform/Services.h"
#include "platform/Ui.h"

namespace pf {

void Operations::Add(const std::string& name, Component* owner, std::function<void()> fn) {
  // Appended, so when two components share a name the older entry answers until RemoveOwner drops
  // it, then the next one does.
  ops_[name].push_back({owner, std::move(fn)});
}

void Operations::RemoveOwner(Component* owner) {
  for (auto it = ops_.begin(); it != ops_.end();) {
    auto& v = it->second;
    v.erase(std::remove_if(v.begin(), v.end(), [&](const Entry& e) { return e.owner == owner; }),
            v.end());
    // A name goes with its last entry, which lets Has judge by the key alone.
    it = v.empty() ? ops_.erase(it) : std::next(it);
  }
}

bool Operations::Has(const std::string& name) const { return ops_.count(name) > 0; }

bool Operations::Call(const std::string& name) {
  auto it = ops_.find(name);
  if (it == ops_.end() || it->second.empty()) return false;
  auto fn = it->second.front().fn;  // a copy: the call may unregister its owner
  fn();
  return true;
}

std::vector<std::string> Operations::Names() const {
  std::vector<std::string> names;
  for (auto& [name, v] : ops_) names.push_back(name);
  return names;
}

// Members are initialised in declaration order, so the factory gets an engine whose completions_
// and mainThreadQueue_ do not exist yet; it may keep the reference but must not post through it
// here.
Engine::Engine(Store& store, std::uint64_t seed)
    : store_(&store), random_(seed), services_(MakeRecordingServices(*this)) {}

Engine::~Engine() {
  ClearPress();  // nothing is released while the engine goes
  if (scene_) scene_->DestroyAll(false);
  // Reset explicitly while the other members still exist; left to member destruction, the scene
  // would outlive services_ and the queues declared after it.
  scene_.reset();
}

void Engine::AddSceneBuilder(const std::string& scene, SceneBuilder builder) {
  builders_[scene].push_back(std::move(builder));
}

void Engine::LoadScene(const std::string& scene) {
  if (!HasScene(scene)) {
    log_.Write("unknown scene \"" + scene + "\"");
    return;
  }
  // A later request before the load happens replaces this one; an unknown name returns above and
  // leaves an earlier request standing.
  pendingLoad_ = scene;
  loadPending_ = true;
}

// The loop is there because waking the new scene can ask for yet another load. After eight loads
// in a row a further request stays pending for the next call. Once a load has happened inside a
// frame, later calls in that frame keep returning true; outside a frame the result is false after
// a load.
bool Engine::AfterCallback() {
  for (int guard = 0; loadPending_ && guard < 8; ++guard) {
    PerformLoad();
    aborted_ = inFrame_;
  }
  return aborted_;
}

void Engine::PerformLoad() {
  // Cleared first, so a request made while the old scene is torn down or the new one wakes counts
  // as new and is picked up by AfterCallback's loop.
  loadPending_ = false;
  // A copy, because such a request overwrites pendingLoad_ while this load still needs its name.
  std::string name = pendingLoad_;
  input_.clear();
  // Forgotten before the teardown, so EndPressWithin would find no press to release on the old
  // scene's objects.
  ClearPress();
  // Later loads reuse the same Scene object and only refill and rename it.
  if (!scene_) scene_ = std::make_unique<Scene>(*this, name);
  scene_->DestroyAll(true);
  scene_->name_ = name;
  // While this is set, AddComponent wakes nothing, so no component wakes in a half-built scene.
  scene_->building_ = true;
  for (auto& build : builders_[name]) build(*scene_);
  scene_->FinishBuilding();
  store_->Flush();  // a scene load commits: inside a frame at its end, else at once
}

bool Engine::CallOperation(const std::string& name) {
  bool found = ops_.Call(name);
  AfterCallback();
  // Meant for calls between frames, when no step is walking the scene's lists.
  if (scene_) scene_->Compact();
  return found;
}

bool Engine::CheckSprite(const std::string& name) {
  if (sprites_.Known(name)) return true;
  if (loggedSprites_.insert(name).second) log_.Write("unknown sprite \"" + name + "\"");
  return false;
}

void Engine::RecordSound(const std::string& source, const std::string& action) {
  if (soundLogging_) soundLog_.push_back(source + " " + action);
}

void Engine::SetServices(std::unique_ptr<Services> services) { services_ = std::move(services); }

// Frame raises frame_ before it looks for due work, so a completion posted in frame 10 with 0
// frames is raised to 1 and runs in frame 11, never in the frame that posted it.
void Engine::PostCompletion(int frames, std::function<void()> fn) {
  completions_.push_back(
      {frame_ + static_cast<std::uint64_t>(std::max(1, frames)), ++completionSeq_, std::move(fn)});
}

void Engine::PostPointerDown(Vec2 p) { input_.push_back({InputEvent::Kind::Down, p, 0, {}}); }
void Engine::PostPointerMove(Vec2 p) { input_.push_back({InputEvent::Kind::Move, p, 0, {}}); }
void Engine::PostPointerUp(Vec2 p) { input_.push_back({InputEvent::Kind::Up, p, 0, {}}); }
void Engine::PostWheel(Vec2 p, float notches) {
  input_.push_back({InputEvent::Kind::Wheel, p, 0, {}, notches});
}
void Engine::PostBack() { input_.push_back({InputEvent::Kind::Back, {}, 0, {}}); }
void Engine::PostText(Object* field, const std::string& text) {
  // Id 0 stands for no field; object ids start at 1.
  input_.push_back({InputEvent::Kind::Text, {}, field ? field->id() : 0, text});
}

Object* Engine::pressedObject() const { return scene_ ? scene_->ById(pressedId_) : nullptr; }

namespace {
// The active scroll view on the object or its nearest ancestor that has one, or null.
ScrollView* ScrollViewAround(Object* o) {
  // The search stops at the first view found even if it is inactive; an active view further out is
  // not used instead.
  for (; o; o = o->parent())
    if (auto* view = o->Get<ScrollView>()) return view->IsActive() ? view : nullptr;
  return nullptr;
}
}  // namespace

void Engine::ClearPress() {
  pressedId_ = 0;
  dragViewId_ = 0;
  dragging_ = false;
}

// Only arms the drag; MoveDrag decides whether the press becomes one.
void Engine::BeginDrag(Object* hit, Vec2 p) {
  ScrollView* view = ScrollViewAround(hit);
  dragViewId_ = view ? view->object().id() : 0;
  dragging_ = false;
  pressPoint_ = lastPoint_ = p;
}

void Engine::MoveDrag(Vec2 p) {
  Object* o = scene_->ById(dragViewId_);
  ScrollView* view = o ? o->Get<ScrollView>() : nullptr;
  if (!view || !view->IsActive()) return;
  float dx = p.x - pressPoint_.x, dy = p.y - pressPoint_.y;
  // Compares squared distances from the press point: a move of (6, 8) gives 100 and is still a
  // tap, (6, 9) gives 117 and starts the drag. Once dragging, small moves count too.
  if (!dragging_ && dx * dx + dy * dy <= kDragSlop * kDragSlop) return;
  dragging_ = true;
  // lastPoint_ is still the press point on the first drag step, so the slop is not lost: pressed
  // at y 100, a move to 106 does nothing and one to 112 scrolls by 12.
  view->ScrollBy(p.y - lastPoint_.y);  // the content follows the pointer
  lastPoint_ = p;
}

void Engine::EndPressWithin(const Object& top) {
  // Checked apart from the target, which may have been moved out of the view since the press; then
  // only the drag ends and the press goes on.
  if (Object* view = scene_ ? scene_->ById(dragViewId_) : nullptr; view && view->IsWithin(top)) {
    dragViewId_ = 0;
    dragging_ = false;
  }
  Object* pressed = pressedObject();
  if (!pressed || !pressed->IsWithin(top)) return;
  // Cleared before the callbacks, so an OnPointerUp that hides more of the tree cannot cause a
  // second release.
  ClearPress();
  std::vector<Component*> comps;
  for (auto& c : pressed->components()) comps.push_back(c.get());
  // Tests the flags instead of IsActive, which is false once the target is hidden, though it must
  // still get its release.
  for (Component* c : comps)
    if (c->enabled_ && c->awoken_ && !c->destroyed_) c->OnPointerUp();
}

void Engine::Frame() {
  AfterCallback();  // a load asked for between frames happens before this frame's steps
  inFrame_ = true;
  store_->BeginFrame();
  // A frame that throws commits nothing; the store's later flushes act at once.
  struct AbandonOnThrow {
    Store& store;
    // Runs on normal return as well, after EndFrame, so AbandonFrame must do no harm then.
    ~AbandonOnThrow() { store.AbandonFrame(); }
  } abandon{*store_};
  aborted_ = false;
  ++frame_;
  now_ += kTicksPerFrame;
  // DeliverInput may set it again in step 4, so steps 1 to 3 read false and the later steps see
  // the key for one frame.
  backDown_ = false;

  // 1. Platform completions that are due, in the order they were posted, then the posts of
  // other threads.
  for (auto& fn : mainThreadQueue_->TakeAll())
    completions_.push_back({frame_, ++completionSeq_, std::move(fn)});
  // Moved out before any runs, because a completion may post another and so change completions_.
  std::vector<Completion> due;
  for (auto it = completions_.begin(); it != completions_.end();) {
    if (it->frame <= frame_) {
      due.push_back(std::move(*it));
      it = completions_.erase(it);
    } else {
      ++it;
    }
  }
  for (std::size_t i = 0; i < due.size(); ++i) {
    due[i].fn();
    if (AfterCallback()) {
      // A scene load ends this frame: the completions not run yet come first in the next.
      for (std::size_t j = due.size(); j-- > i + 1;) {
        // Walking backwards while inserting at the front keeps the order: if the first of three
        // ends the frame, the third goes in, then the second before it.
        due[j].frame = frame_ + 1;
        completions_.insert(completions_.begin(), std::move(due[j]));
      }
      break;
    }
  }

  if (scene_ && !aborted_) {
    // 2. Pending starts.
    std::size_t n = scene_->components_.size();
    for (std::size_t i = 0; i < n && !aborted_; ++i) {
      Component* c = scene_->components_[i];
      if (!c || c->started_ || !c->IsActive()) continue;
      c->started_ = true;
      c->Start();
      AfterCallback();
    }
  }
  if (scene_ && !aborted_) {
    // 3. Physics and collision callbacks.
    auto contacts = scene_->physics().Step(kFrameSeconds);
    for (auto& contact : contacts) {
      // Looked up for each contact, since an earlier contact's callback may have destroyed the
      // object.
      Object* o = scene_->ById(contact.objectId);
      if (!o) continue;
      std::vector<Component*> comps;
      for (auto& c : o->components()) comps.push_back(c.get());
      for (Component* c : comps) {
        if (!c->IsActive()) continue;
        c->OnCollision(contact.otherTag);
        if (AfterCallback()) break;
      }
      if (aborted_) break;
    }
  }
  if (scene_ && !aborted_) DeliverInput();
  if (scene_ && !aborted_) RunUpdates();
  if (scene_ && !aborted_) RunTimers();
  if (scene_ && !aborted_) RunDestroys();
  if (scene_) scene_->Compact();
  // 8. The store's commit of whole frames: a kill loses at most the last second of play.
  store_->EndFrame(kTicksPerFrame);
  inFrame_ = false;
}

void Engine::DeliverInput() {
  // Taken out whole, so input posted by a callback waits for the next frame and a load's
  // input_.clear() cannot disturb this loop.
  auto events = std::exchange(input_, {});
  auto each = [&](Object* o, void (Component::*fn)()) {
    if (!o) return;
    // Iterates a copy, because a callback may add components to the object.
    std::vector<Component*> comps;
    for (auto& c : o->components()) comps.push_back(c.get());
    for (Component* c : comps) {
      if (aborted_) return;
      if (!c->IsActive()) continue;
      (c->*fn)();
      AfterCallback();
    }
  };
  for (auto& e : events) {
    if (aborted_) return;
    switch (e.kind) {
      case InputEvent::Kind::Down: {
        Object* hit = scene_->HitTest(e.point);
        pressedId_ = hit ? hit->id() : 0;
        BeginDrag(hit, e.point);
        each(hit, &Component::OnPointerDown);
        break;
      }
      case InputEvent::Kind::Move:
        if (dragViewId_) MoveDrag(e.point);
        break;
      case InputEvent::Kind::Up: {
        Object* pressed = scene_->ById(pressedId_);
        // Saved before ClearPress resets it.
        bool dragged = dragging_;
        ClearPress();
        each(pressed, &Component::OnPointerUp);
        if (aborted_ || dragged || !pressed || !scene_->ById(pressed->id())) break;
        // Tested after OnPointerUp, so a target which that callback moved away or covered gets no
        // click.
        if (scene_->HitTest(e.point) == pressed) each(pressed, &Component::OnClick);
        break;
      }
      case InputEvent::Kind::Wheel:
        // Two notches away from the player give ScrollBy(-120), the direction of a drag towards
        // smaller y.
        if (ScrollView* view = ScrollViewAround(scene_->HitTest(e.point)))
          view->ScrollBy(-e.notches * kWheelStep);
        break;
      case InputEvent::Kind::Back:
        backDown_ = true;
        break;
      case InputEvent::Kind::Text: {
        Object* o = scene_->ById(e.objectId);
        // Text for a null field, or one gone since it was posted, is dropped.
        if (auto* field = o ? o->Get<InputField>() : nullptr) {
          field->Receive(e.text);
          AfterCallback();
        }
        break;
      }
    }
  }
}

void Engine::RunUpdates() {
  std::size_t n = scene_->components_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = scene_->components_[i];
    // A component that became active after step 2 has not started, so its first Update waits for
    // its Start in the next frame.
    if (!c || !c->started_ || !c->IsActive()) continue;
    c->Update();
    if (AfterCallback()) return;
  }
}

void Engine::RunTimers() {
  struct Due {
    Ticks due;
    std::uint64_t seq;
    Scene::Timer* timer;
    Scene::RoutineSlot* routine;
  };
  // Collected before any runs: a timer scheduled by a callback, even with no delay, waits for the
  // next frame.
  std::vector<Due> due;
  for (auto& t : scene_->timers_)
    if (!t->cancelled && t->due <= now_) due.push_back({t->due, t->seq, t.get(), nullptr});
  for (auto& r : scene_->routines_)
    if (!r->stopped && r->due <= now_ && r->resumeFrame <= frame_)
      due.push_back({r->due, r->seq, nullptr, r.get()});
  std::sort(due.begin(), due.end(),
            [](const Due& a, const Due& b) { return a.due != b.due ? a.due < b.due : a.seq < b.seq; });
  for (auto& d : due) {
    if (d.timer) {
      Scene::Timer& t = *d.timer;
      // A callback earlier in this step may have cancelled it.
      if (t.cancelled) continue;
      if (t.interval == 0) {
        t.cancelled = true;  // done: the call may schedule the same name again
        scene_->dirty_ = true;
      } else {
        t.due += t.interval;
        // Missed beats are dropped, not made up: with interval 10 and due 100, at time 105 the
        // next is 110, but at 135 it is 145.
        if (t.due <= now_) t.due = now_ + t.interval;  // at most once per frame
      }
      auto fn = t.fn;
      fn();
    } else {
      scene_->ResumeRoutine(*d.routine);
    }
    if (AfterCallback()) return;
  }
}

void Engine::RunDestroys() {
  // Ids are taken off the queue first, because a destroy callback may itself call Destroy, which
  // appends to it.
  std::vector<std::uint64_t> ids;
  auto& q = scene_->destroyQueue_;
  for (auto it = q.begin(); it != q.end();) {
    if (it->due <= now_) {
      ids.push_back(it->objectId);
      it = q.erase(it);
    } else {
      ++it;
    }
  }
  for (auto id : ids) {
    // The object may already have gone along with an earlier one in the list.
    if (Object* o = scene_->ById(id)) scene_->DestroyNow(*o);
    if (AfterCallback()) return;
  }
}

}  // namespace pf
