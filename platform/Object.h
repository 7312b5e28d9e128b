#pragma once
// A scene object: name, tag, shown flag, a place in the object tree and a 2D transform.
// Positions are in the units of the parent (the screen root is logical pixels, origin at the
// screen's centre, y up); rotation is about the screen's axis in degrees. An object owns its
// children and its components. Hiding a parent hides its children.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace pf {

class Scene;

class Object {
 public:
  Object(Scene& scene, std::string name);
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  std::uint64_t id() const { return id_; }  // creation order
  Scene& scene() const { return *scene_; }

  // Shown flag of this object alone; ActiveInHierarchy also asks every parent.
  bool activeSelf() const { return active_; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);

  Object* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
  // Moves the object under `parent` (null: a root). With keepWorld the world position stays,
  // otherwise the local placement stays. A move under itself or one of its descendants is
  // refused (one log line).
  void SetParent(Object* parent, bool keepWorld = false);
  // The child with this name, or a path "A/B" below this object; null if none.
  Object* Child(const std::string& path) const;
  // Moves the object to the end of its parent's children (of the scene's roots for a root),
  // so that it is drawn over its siblings and hit before them.
  void SetAsLastSibling();

  Vec3 localPosition() const { return position_; }
  void SetLocalPosition(Vec3 p) { position_ = p; }
  float localRotation() const { return rotation_; }  // degrees
  void SetLocalRotation(float degrees) { rotation_ = degrees; }
  Vec3 localScale() const { return scale_; }
  void SetLocalScale(Vec3 s) { scale_ = s; }
  Vec3 WorldPosition() const;
  void SetWorldPosition(Vec3 p);
  float WorldRotation() const;
  Vec3 WorldScale() const;  // product of the scales (rotation ignored)

  // The object's rectangle (width, height) in its own units, centred on its position:
  // what is drawn and where a pointer hits it.
  Vec2 size() const { return size_; }
  void SetSize(Vec2 s) { size_ = s; }
  // Whether pointer presses stop at this object (set by the scene).
  bool acceptsTaps() const { return acceptsTaps_; }
  void SetAcceptsTaps(bool accepts) { acceptsTaps_ = accepts; }
  // Whether its descendants are drawn and hit only inside its rectangle (a scroll view's).
  bool clipsChildren() const { return clipsChildren_; }
  void SetClipsChildren(bool clips) { clipsChildren_ = clips; }

  // Its rectangle in world units: the size times the world scale about the world position
  // (rotation ignored).
  struct Bounds {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool Contains(Vec2 p) const { return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top; }
  };
  Bounds WorldBounds() const;
  // Whether a world point lies inside the rectangle of every clipping ancestor.
  bool InsideClips(Vec2 worldPoint) const;
  // Whether this object is `ancestor` or lies below it.
  bool IsWithin(const Object& ancestor) const;

  template <class T, class... Args>
  T* Add(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    AddComponent(std::move(c));
    return raw;
  }
  template <class T>
  T* Get() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  // This object's component of type T, or the first one among its descendants.
  template <class T>
  T* GetInChildren() const {
    if (T* t = Get<T>()) return t;
    for (auto& ch : children_)
      if (T* t = ch->GetInChildren<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  void AddComponent(std::unique_ptr<Component> c);

  // Destroys the object at the end of this frame, or at the end of the first frame at least
  // `delaySeconds` later.
  void Destroy(double delaySeconds = 0);
  bool destroyPending() const { return destroyPending_; }
  // Keeps the object (a root) across scene loads.
  void KeepAcrossLoads() { kept_ = true; }
  bool kept() const { return kept_; }

 private:
  friend class Scene;
  void ActivationChanged();

  Scene* scene_;
  std::string name_;
  std::string tag_;
  std::uint64_t id_;
  bool active_ = true;
  bool acceptsTaps_ = false;
  bool clipsChildren_ = false;
  bool destroyPending_ = false;
  bool removed_ = false;  // being removed from the scene (its destroy callbacks have run)
  bool kept_ = false;
  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 position_{};
  float rotation_ = 0;
  Vec3 scale_{1, 1, 1};
  Vec2 size_{0, 0};
};

// A reference to a scene object that reads null once the object is destroyed, for a component
// that may outlive the objects it refers to (one kept across scene loads). It is valid as long
// as the scene of the object lives (the engine keeps one scene across loads).
class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(Object* object)  // NOLINT(google-explicit-constructor): assigned like a pointer
      : scene_(object ? &object->scene() : nullptr), id_(object ? object->id() : 0) {}
  Object* get() const;  // null for none, or once the object is destroyed
  Object* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  Scene* scene_ = nullptr;
  std::uint64_t id_ = 0;
};

// Shows or hides `o` where there is one: a scene reference left unset is skipped.
inline void SetShown(Object* o, bool shown) {
  if (o) o->SetActive(shown);
}

}  // namespace pf
