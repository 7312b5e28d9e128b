#pragma once
// The objects of the scene on show, their timers, routines and physics. One scene is live at
// a time (Engine.h); loading another destroys every object not kept across loads.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Object.h"
#include "platform/Physics.h"
#include "platform/Routine.h"
#include "platform/Time.h"

namespace pf {

class Engine;

class Scene {
 public:
  Scene(Engine& engine, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  Engine& engine() const { return *engine_; }
  PhysicsWorld& physics() { return *physics_; }

  // A new object under `parent` (null: a root). While the scene is being built nothing wakes;
  // afterwards the new object's components wake as they are added.
  Object* Create(const std::string& name, Object* parent = nullptr);
  // A shown copy of `source` and its subtree (name, tag, transform, size, copyable
  // components) under `parent`, keeping the source's local placement.
  Object* Instantiate(const Object& source, Object* parent);

  // By name or "Parent/Child" path: the first match in creation order, shown objects first.
  Object* Find(const std::string& nameOrPath) const;
  Object* FindWithTag(const std::string& tag) const;  // the first shown, else first hidden
  template <class T>
  T* FindComponent() const {
    for (Object* o : objects_)
      if (o)
        if (T* t = o->Get<T>()) return t;
    return nullptr;
  }
  // Every live object in creation order.
  const std::vector<Object*>& objects() const { return objects_; }
  // Shown objects in draw order (parents before children, siblings in order): the last is on
  // top.
  void ForEachShownInDrawOrder(const std::function<void(Object&)>& fn) const;
  std::vector<std::unique_ptr<Object>>& roots() { return roots_; }
  // The topmost shown object that accepts taps under a world point (and inside the rectangles
  // of its clipping ancestors), or null.
  Object* HitTest(Vec2 worldPoint) const;

  bool building() const { return building_; }
  Object* ById(std::uint64_t id) const;  // a live object by its id, or null

 private:
  friend class Engine;
  friend class Object;
  friend class Component;

  struct Timer {
    Component* owner;
    std::string name;
    Ticks due;
    Ticks interval;  // 0: runs once
    std::function<void()> fn;
    std::uint64_t seq;
    bool cancelled = false;
  };
  struct RoutineSlot {
    Component* owner;
    std::string name;
    Routine::Handle handle;
    Ticks due;
    std::uint64_t resumeFrame;  // for NextFrame: the first frame it may resume in
    std::uint64_t seq;
    bool stopped = false;
    bool running = false;
  };

  void Register(Object* o);
  void WakeComponent(Component* c);
  void WakeTree(Object& o);
  void FinishBuilding();
  void SetActiveChanged(Object& o, bool wasActive);
  void DestroyNow(Object& o);
  void RunDestroyCallbacks(Object& top);
  void DestroyObjects(const std::vector<Object*>& tops);  // disjoint subtrees
  void DestroyAll(bool keepKept);
  void RemoveTimersOf(Component* c);
  void StopRoutinesOf(Component* c);
  void ResumeRoutine(RoutineSlot& slot);
  void Compact();

  Engine* engine_;
  std::string name_;
  bool building_ = true;
  std::vector<std::unique_ptr<Object>> roots_;
  std::vector<Object*> objects_;        // creation order; null once destroyed
  std::unordered_map<std::uint64_t, Object*> byId_;
  std::vector<Component*> components_;  // creation order; null once destroyed
  std::vector<std::unique_ptr<Timer>> timers_;
  std::vector<std::unique_ptr<RoutineSlot>> routines_;
  struct DelayedDestroy {
    std::uint64_t objectId;
    Ticks due;
  };
  std::vector<DelayedDestroy> destroyQueue_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::uint64_t seq_ = 0;
  bool dirty_ = false;
};

}  // namespace pf
