/*
 * Keeps the tree of a scene's objects and moves their components through waking, hiding and
 * destruction. roots_ and each object's children_ own the objects, while objects_, byId_ and
 * components_ hold plain pointers that must be cleared before an object is freed. Create and
 * Instantiate add to the tree; FinishBuilding, WakeTree and SetActiveChanged run the wake and
 * enable callbacks. Destruction runs callbacks, then marks, then empties the slots. Timers and
 * routines are only flagged at first, and Compact erases them.
 */
#include "platform/Scene.h"

#include <algorithm>

#include "platform/Engine.h"

namespace pf {

// building_ starts out true, so SetActiveChanged does nothing until FinishBuilding has run.
Scene::Scene(Engine& engine, std::string name)
    : engine_(&engine), name_(std::move(name)), physics_(std::make_unique<PhysicsWorld>()) {}

Scene::~Scene() {
  // A slot holds a bare coroutine handle, so its frame must be destroyed by hand. This comes
  // before roots_.clear() since locals in a frame may still refer to objects.
  for (auto& r : routines_)
    if (r->handle) r->handle.destroy();
  roots_.clear();
}

Object* Scene::Create(const std::string& name, Object* parent) {
  auto obj = std::make_unique<Object>(*this, name);
  Object* raw = obj.get();
  raw->parent_ = parent;
  (parent ? parent->children_ : roots_).push_back(std::move(obj));
  Register(raw);
  return raw;
}

void Scene::Register(Object* o) {
  objects_.push_back(o);
  byId_[o->id()] = o;
}

Object* Scene::Instantiate(const Object& source, Object* parent) {
  // Saved rather than assumed false, so a copy made during building, or inside another copy,
  // leaves the waking to the outer caller.
  bool wasBuilding = building_;
  building_ = true;  // nothing wakes until the whole copy exists
  std::function<Object*(const Object&, Object*)> copy = [&](const Object& src, Object* under) {
    std::vector<const Object*> kids;  // taken first: the copy may go under `src` itself
    for (auto& ch : src.children_) kids.push_back(ch.get());
    Object* o = Create(src.name(), under);
    o->tag_ = src.tag_;
    o->active_ = src.active_;
    o->acceptsTaps_ = src.acceptsTaps_;
    o->clipsChildren_ = src.clipsChildren_;
    o->position_ = src.position_;
    o->rotation_ = src.rotation_;
    o->scale_ = src.scale_;
    o->size_ = src.size_;
    for (auto& c : src.components_)
      if (auto clone = c->Clone()) {
        // The clone may carry the flags of a source already awake; left set, they would make
        // WakeComponent skip Awake and OnEnable.
        clone->awoken_ = clone->started_ = clone->destroyed_ = false;
        clone->enabledCallbackState_ = false;
        o->AddComponent(std::move(clone));
      }
    for (const Object* ch : kids) copy(*ch, o);
    return o;
  };
  Object* root = copy(source, parent);
  root->active_ = true;  // templates are kept hidden; their copies are shown
  building_ = wasBuilding;
  if (!building_) WakeTree(*root);
  return root;
}

Object* Scene::Find(const std::string& nameOrPath) const {
  auto slash = nameOrPath.find('/');
  // For "Panel/Title" the head is "Panel" and Child gets "Title". Without a slash, npos makes
  // substr take the whole name.
  std::string head = nameOrPath.substr(0, slash);
  Object* firstHidden = nullptr;
  for (Object* o : objects_) {
    if (!o || o->name_ != head) continue;
    Object* match = slash == std::string::npos ? o : o->Child(nameOrPath.substr(slash + 1));
    if (!match) continue;
    if (match->ActiveInHierarchy()) return match;
    if (!firstHidden) firstHidden = match;
  }
  return firstHidden;
}

Object* Scene::FindWithTag(const std::string& tag) const {
  Object* firstHidden = nullptr;
  for (Object* o : objects_) {
    if (!o || o->tag_ != tag || o->destroyPending_) continue;
    if (o->ActiveInHierarchy()) return o;
    if (!firstHidden) firstHidden = o;
  }
  return firstHidden;
}

Object* Scene::ById(std::uint64_t id) const {
  auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : it->second;
}

void Scene::ForEachShownInDrawOrder(const std::function<void(Object&)>& fn) const {
  std::function<void(Object&)> visit = [&](Object& o) {
    if (!o.active_) return;
    fn(o);
    for (auto& ch : o.children_) visit(*ch);
  };
  for (auto& r : roots_) visit(*r);
}

Object* Scene::HitTest(Vec2 p) const {
  Object* top = nullptr;
  ForEachShownInDrawOrder([&](Object& o) {
    if (!o.acceptsTaps_ || o.destroyPending_ || o.size_.x <= 0 || o.size_.y <= 0) return;
    if (o.WorldBounds().Contains(p) && o.InsideClips(p)) top = &o;
  });
  return top;
}

void Scene::WakeComponent(Component* c) {
  if (c->awoken_ || c->destroyed_) return;
  // Set before the call, so code in Awake that leads back here cannot wake the component twice.
  c->awoken_ = true;
  c->Awake();
  // Awake may have disabled, hidden or destroyed the component, or already enabled it, so
  // everything is tested again.
  if (c->enabled_ && !c->destroyed_ && c->object_->ActiveInHierarchy() &&
      !c->enabledCallbackState_) {
    c->enabledCallbackState_ = true;
    c->OnEnable();
  }
}

void Scene::WakeTree(Object& o) {
  if (!o.ActiveInHierarchy()) return;
  std::vector<Component*> comps;
  for (auto& c : o.components_) comps.push_back(c.get());
  for (Component* c : comps) WakeComponent(c);
  std::vector<Object*> kids;
  for (auto& ch : o.children_) kids.push_back(ch.get());
  for (Object* k : kids) WakeTree(*k);
}

void Scene::FinishBuilding() {
  building_ = false;
  // Every component of a shown object wakes, in creation order.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    // Read by index with the size tested each time, because Awake can append to components_; what
    // it appends is reached too.
    Component* c = components_[i];
    if (c && c->object_->ActiveInHierarchy()) WakeComponent(c);
  }
}

void Scene::SetActiveChanged(Object& o, bool wasActive) {
  if (building_) return;
  bool now = o.ActiveInHierarchy();
  // Turning on a child of a hidden parent leaves it hidden, so no callback runs.
  if (now == wasActive) return;
  if (!now) engine_->EndPressWithin(o);  // before anything below it is disabled
  // Visits the subtree below `o` whose own flags are on: these changed with `o`.
  std::function<void(Object&)> visit = [&](Object& x) {
    std::vector<Component*> comps;
    for (auto& c : x.components_) comps.push_back(c.get());
    for (Component* c : comps) {
      if (c->destroyed_) continue;
      if (now) {
        if (!c->awoken_) {
          WakeComponent(c);
        } else if (c->enabled_ && !c->enabledCallbackState_) {
          c->enabledCallbackState_ = true;
          c->OnEnable();
        }
      } else {
        StopRoutinesOf(c);  // routines end when their object is hidden
        if (c->enabledCallbackState_) {
          c->enabledCallbackState_ = false;
          c->OnDisable();
        }
      }
    }
    std::vector<Object*> kids;
    for (auto& ch : x.children_)
      if (ch->active_) kids.push_back(ch.get());
    for (Object* k : kids) visit(*k);
  };
  visit(o);
}

void Scene::DestroyNow(Object& o) { DestroyObjects({&o}); }

void Scene::RunDestroyCallbacks(Object& top) {
  engine_->EndPressWithin(top);
  // Callbacks may add objects or components to the dying subtree: they are destroyed too.
  for (int pass = 0; pass < 8; ++pass) {
    // Collected anew in each pass, since a callback may have added children. A pass that finds no
    // undestroyed component ends the loop, and eight passes are the limit.
    std::vector<Object*> subtree;
    std::function<void(Object&)> collect = [&](Object& x) {
      subtree.push_back(&x);
      for (auto& ch : x.children_) collect(*ch);
    };
    collect(top);
    bool ranAny = false;
    for (Object* x : subtree) {
      x->destroyPending_ = true;
      for (std::size_t i = 0; i < x->components_.size(); ++i) {
        Component* c = x->components_[i].get();
        if (c->destroyed_) continue;
        ranAny = true;
        if (c->enabledCallbackState_) {
          c->enabledCallbackState_ = false;
          c->OnDisable();
        }
        // A component that never woke gets no OnDestroy. Timers and routines go after the
        // callbacks, so those started in them are removed as well.
        if (c->awoken_) c->OnDestroy();
        c->destroyed_ = true;
        RemoveTimersOf(c);
        StopRoutinesOf(c);
        if (c->exposed_) engine_->operations().RemoveOwner(c);
      }
    }
    if (!ranAny) return;
  }
}

void Scene::DestroyObjects(const std::vector<Object*>& tops) {
  // Callbacks first, for every subtree, then the removal in one sweep.
  for (Object* top : tops) RunDestroyCallbacks(*top);
  // Runs after the callbacks of all the subtrees, so a callback in one can still reach objects in
  // another through ById.
  std::function<void(Object&)> mark = [&](Object& x) {
    x.removed_ = true;
    byId_.erase(x.id());
    for (auto& c : x.components_) {
      if (c->destroyed_) continue;
      c->destroyed_ = true;  // moved in by a callback: removed without callbacks of its own
      RemoveTimersOf(c.get());
      StopRoutinesOf(c.get());
      if (c->exposed_) engine_->operations().RemoveOwner(c.get());
    }
    for (auto& ch : x.children_) mark(*ch);
  };
  for (Object* top : tops) mark(*top);
  // These pointers do not own, so they are emptied while the objects still exist; afterwards
  // reading destroyed_ or removed_ would touch freed memory.
  for (auto& slot : components_)
    if (slot && slot->destroyed_) slot = nullptr;
  for (auto& slot : objects_)
    if (slot && slot->removed_) slot = nullptr;
  dirty_ = true;
  // Routines of the subtrees are stopped and not running: their frames go before the objects.
  Compact();
  for (Object* top : tops) {
    // Erasing the owning pointer frees the whole subtree. With one top inside another, the inner
    // one would already be gone, hence the need for disjoint subtrees.
    auto& owner = top->parent_ ? top->parent_->children_ : roots_;
    owner.erase(std::remove_if(owner.begin(), owner.end(),
                               [&](const std::unique_ptr<Object>& p) { return p.get() == top; }),
                owner.end());
  }
}

void Scene::DestroyAll(bool keepKept) {
  // Objects made by destroy callbacks are roots too: repeat until only kept ones are left.
  for (int pass = 0; pass < 8; ++pass) {
    std::vector<Object*> doomed;
    // Only a root's kept_ counts: a kept object below an unkept root goes with it. The list is
    // taken first because DestroyObjects edits roots_.
    for (auto& r : roots_)
      if (!(keepKept && r->kept_)) doomed.push_back(r.get());
    if (doomed.empty()) break;
    DestroyObjects(doomed);
  }
  destroyQueue_.erase(std::remove_if(destroyQueue_.begin(), destroyQueue_.end(),
                                     [&](const DelayedDestroy& d) { return !ById(d.objectId); }),
                      destroyQueue_.end());
}

void Scene::RemoveTimersOf(Component* c) {
  for (auto& t : timers_)
    if (t->owner == c) t->cancelled = true;
  dirty_ = true;
}

// Only marks the slots, as the caller may be the routine itself; Compact destroys a frame only
// when it is not running.
void Scene::StopRoutinesOf(Component* c) {
  for (auto& r : routines_)
    if (r->owner == c) r->stopped = true;
  dirty_ = true;
}

void Scene::ResumeRoutine(RoutineSlot& slot) {
  if (slot.stopped || slot.running || !slot.handle) return;
  // While this is set Compact keeps the frame, which a resumed routine that destroys its own
  // object still needs.
  slot.running = true;
  slot.handle.resume();
  slot.running = false;
  if (slot.handle.done()) {
    slot.stopped = true;
    dirty_ = true;
    return;
  }
  // Every wait ends in a later frame, even a wait of no time.
  auto& pr = slot.handle.promise();
  // A negative wait counts as zero. In frame 10 a zero wait is due at once, yet resumeFrame
  // becomes 11.
  slot.due = engine_->now() + (pr.nextFrame ? 0 : std::max<Ticks>(0, pr.wait));
  slot.resumeFrame = engine_->frameCount() + 1;
}

void Scene::Compact() {
  if (!dirty_) return;
  dirty_ = false;
  components_.erase(std::remove(components_.begin(), components_.end(), nullptr), components_.end());
  objects_.erase(std::remove(objects_.begin(), objects_.end(), nullptr), objects_.end());
  timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](auto& t) { return t->cancelled; }),
                timers_.end());
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                 [](auto& r) {
                                   // Destroying a coroutine that is not suspended is undefined
                                   // behaviour, so a running one stays in the list.
                                   if (!r->stopped || r->running) return false;
                                   if (r->handle) r->handle.destroy();
                                   return true;
                                 }),
                  routines_.end());
}

}  // namespace pf
