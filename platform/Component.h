#pragma once
// A behaviour of a scene object. The engine calls, in its fixed frame order (Engine.h):
//   Awake      when the object is first active in the scene (at scene wake, or when created);
//   OnEnable   after Awake, and whenever object and component become active again;
//   Start      before the component's first frame step, in the frame after it woke;
//   Update     once per frame while the object is shown and the component enabled;
//   OnDisable  on a real change to inactive, and before OnDestroy;
//   OnDestroy  when the object is destroyed or its scene unloaded;
//   OnCollision(tag)  once when its body first touches another body with that tag;
//   OnPointerDown / OnPointerUp / OnClick  pointer events on the object (the topmost target).
// Named timers and routines belong to the component and end with it.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Routine.h"

namespace pf {

class Engine;
class Object;
class Scene;

class Component {
 public:
  virtual ~Component() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnCollision(const std::string& /*otherTag*/) {}
  virtual void OnPointerDown() {}
  virtual void OnPointerUp() {}
  virtual void OnClick() {}
  // A copy for a template's copy; components that return null are not copied.
  virtual std::unique_ptr<Component> Clone() const { return nullptr; }

  Object& object() const { return *object_; }
  Scene& scene() const;
  Engine& engine() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, awake and on an object shown in the hierarchy.
  bool IsActive() const;

  // Named timers: run `fn` after `delaySeconds` of game time (repeating every
  // `intervalSeconds` when given); cancelled by name. A timer may reschedule itself.
  void Invoke(const std::string& name, double delaySeconds, std::function<void()> fn);
  void InvokeRepeating(const std::string& name, double delaySeconds, double intervalSeconds,
                       std::function<void()> fn);
  void CancelInvoke(const std::string& name);
  void CancelAllInvokes();
  bool IsInvoking(const std::string& name) const;

  // Routines, started and stopped by name; several of one name may run at once.
  void StartRoutine(const std::string& name, Routine routine);
  void StopRoutine(const std::string& name);
  void StopAllRoutines();
  bool IsRoutineRunning(const std::string& name) const;

  // Registers `fn` under "Class.Operation" for buttons, pointer events and the driver's
  // `call`; it is unregistered when the component is destroyed.
  void Expose(const std::string& qualifiedName, std::function<void()> fn);

 private:
  friend class Object;
  friend class Scene;
  friend class Engine;
  Object* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  bool enabledCallbackState_ = false;  // whether OnEnable was the last of the pair called
  bool exposed_ = false;  // it registered an operation: its removal unregisters them
};

}  // namespace pf
