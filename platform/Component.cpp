/*
 * Gives a component its enable state, its named timers and routines, and its exposed operations.
 * Timers and routines are stored in the scene with the component as owner, so they are found again
 * by owner and name. CancelInvoke and StopRoutine only mark entries and set dirty_, so the lists
 * keep their shape if a callback cancels while they are being walked.
 */
#include "platform/Component.h"

#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Scene.h"

namespace pf {

Scene& Component::scene() const { return object_->scene(); }
Engine& Component::engine() const { return object_->scene().engine(); }

bool Component::IsActive() const {
  return enabled_ && awoken_ && !destroyed_ && object_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The new setting is kept even when the callbacks are skipped here; enabledCallbackState_
  // records which one is due, so neither runs twice in a row.
  if (!awoken_ || destroyed_ || !object_->ActiveInHierarchy()) return;
  if (enabled && !enabledCallbackState_) {
    enabledCallbackState_ = true;
    OnEnable();
  } else if (!enabled && enabledCallbackState_) {
    enabledCallbackState_ = false;
    OnDisable();
  }
}

void Component::Invoke(const std::string& name, double delaySeconds, std::function<void()> fn) {
  InvokeRepeating(name, delaySeconds, 0, std::move(fn));
}

// A second timer under the same name is added beside the first, and CancelInvoke then cancels
// both.
void Component::InvokeRepeating(const std::string& name, double delaySeconds,
                                double intervalSeconds, std::function<void()> fn) {
  if (destroyed_) return;
  Scene& s = scene();
  auto t = std::make_unique<Scene::Timer>();
  t->owner = this;
  t->name = name;
  t->due = engine().now() + SecondsToTicks(delaySeconds < 0 ? 0 : delaySeconds);
  // 0 means a single run, as Invoke asks. A positive interval shorter than one tick becomes 1,
  // since 0 would turn a repeating timer into a single one.
  t->interval = intervalSeconds > 0 ? std::max<Ticks>(1, SecondsToTicks(intervalSeconds)) : 0;
  t->fn = std::move(fn);
  // Timers and routines draw from one counter, so seq gives their order of creation across both
  // lists.
  t->seq = ++s.seq_;
  s.timers_.push_back(std::move(t));
}

void Component::CancelInvoke(const std::string& name) {
  for (auto& t : scene().timers_)
    if (t->owner == this && t->name == name) t->cancelled = true;
  scene().dirty_ = true;
}

void Component::CancelAllInvokes() {
  for (auto& t : scene().timers_)
    if (t->owner == this) t->cancelled = true;
  scene().dirty_ = true;
}

bool Component::IsInvoking(const std::string& name) const {
  for (auto& t : scene().timers_)
    if (t->owner == this && t->name == name && !t->cancelled) return true;
  return false;
}

void Component::StartRoutine(const std::string& name, Routine routine) {
  if (destroyed_ || !object_->ActiveInHierarchy()) return;  // routines need a shown object
  Scene& s = scene();
  auto slot = std::make_unique<Scene::RoutineSlot>();
  slot->owner = this;
  slot->name = name;
  slot->handle = routine.Release();
  slot->due = engine().now();
  slot->resumeFrame = 0;
  slot->seq = ++s.seq_;
  // Taken before the move empties slot; the RoutineSlot itself stays where it is when the list
  // grows.
  Scene::RoutineSlot* raw = slot.get();
  s.routines_.push_back(std::move(slot));
  s.ResumeRoutine(*raw);  // runs at once up to its first wait
}

void Component::StopRoutine(const std::string& name) {
  for (auto& r : scene().routines_)
    if (r->owner == this && r->name == name) r->stopped = true;
  scene().dirty_ = true;
}

void Component::StopAllRoutines() { scene().StopRoutinesOf(this); }

bool Component::IsRoutineRunning(const std::string& name) const {
  for (auto& r : scene().routines_)
    if (r->owner == this && r->name == name && !r->stopped) return true;
  return false;
}

void Component::Expose(const std::string& qualifiedName, std::function<void()> fn) {
  exposed_ = true;
  engine().operations().Add(qualifiedName, this, std::move(fn));
}

}  // namespace pf
