/*
 * Keeps the tree of scene objects: a parent owns its children, the scene owns the roots, and
 * position, rotation and scale are stored relative to the parent. World values are worked out on
 * request by walking up the parents, so a move leaves nothing to refresh, but deep trees cost
 * more. Activity changes, new components and delayed removals are handed to the Scene, and the
 * removals are carried out by the engine's frame.
 */
#include "platform/Object.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/Scene.h"

namespace pf {

namespace {
std::uint64_t g_nextObjectId = 1;  // creation order across scenes

struct Affine {  // world = [a b; c d] * local + (tx, ty)
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
};

// Scales, then rotates (degrees, counter-clockwise with y up), then moves: with scale (2, 1) and
// rotation 90 the local point (1, 0) lands at (0, 2) from the position.
Affine LocalAffine(const Object& o) {
  float rad = o.localRotation() * 3.14159265358979f / 180.0f;
  float cs = std::cos(rad), sn = std::sin(rad);
  Vec3 s = o.localScale();
  Vec3 p = o.localPosition();
  return {cs * s.x, -sn * s.y, sn * s.x, cs * s.y, p.x, p.y};
}

// The result applies n first, then m, so the parent's transform goes on the left.
Affine Compose(const Affine& m, const Affine& n) {  // m * n
  return {m.a * n.a + m.b * n.c, m.a * n.b + m.b * n.d, m.c * n.a + m.d * n.c,
          m.c * n.b + m.d * n.d, m.a * n.tx + m.b * n.ty + m.tx, m.c * n.tx + m.d * n.ty + m.ty};
}

Affine WorldAffine(const Object& o) {
  Affine local = LocalAffine(o);
  return o.parent() ? Compose(WorldAffine(*o.parent()), local) : local;
}
}  // namespace

Object::Object(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), id_(g_nextObjectId++) {}

Object::~Object() = default;

bool Object::ActiveInHierarchy() const {
  for (const Object* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

void Object::SetActive(bool active) {
  if (active_ == active) return;
  // Read before the flag changes, as the scene needs the old state to tell whether anything really
  // changed; under a hidden parent it did not.
  bool was = ActiveInHierarchy();
  active_ = active;
  scene_->SetActiveChanged(*this, was);
}

void Object::SetParent(Object* parent, bool keepWorld) {
  if (parent == parent_) return;
  // Walks up from the new parent; meeting this object there would mean a cycle cut off from the
  // roots.
  for (const Object* p = parent; p; p = p->parent_) {
    if (p == this) {
      scene_->engine().log().Write("\"" + name_ + "\" cannot be moved under itself");
      return;
    }
  }
  // Only the position can be kept: rotation and scale stay as local values and take on the new
  // parent's.
  Vec3 world = WorldPosition();
  bool was = ActiveInHierarchy();
  std::unique_ptr<Object> self;
  auto& from = parent_ ? parent_->children_ : scene_->roots_;
  for (auto it = from.begin(); it != from.end(); ++it) {
    if (it->get() == this) {
      // Ownership is held here between the two lists, so erase removes an empty pointer and not
      // the object.
      self = std::move(*it);
      from.erase(it);
      break;
    }
  }
  parent_ = parent;
  (parent ? parent->children_ : scene_->roots_).push_back(std::move(self));
  if (keepWorld) SetWorldPosition(world);
  if (was != ActiveInHierarchy()) scene_->SetActiveChanged(*this, was);
}

void Object::SetAsLastSibling() {
  auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [this](const std::unique_ptr<Object>& o) { return o.get() == this; });
  // Moves this one to the end and keeps the others in order: A in [A, B, C] gives [B, C, A].
  if (it != siblings.end()) std::rotate(it, it + 1, siblings.end());
}

Object* ObjectRef::get() const { return scene_ ? scene_->ById(id_) : nullptr; }

Object* Object::Child(const std::string& path) const {
  auto slash = path.find('/');
  std::string head = path.substr(0, slash);
  for (auto& ch : children_) {
    if (ch->name_ != head) continue;
    if (slash == std::string::npos) return ch.get();
    // Siblings may share a name: if the first "a" has no "b", the path "a/b" goes on to the next
    // "a".
    if (Object* found = ch->Child(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Vec3 Object::WorldPosition() const {
  if (!parent_) return position_;
  Affine m = WorldAffine(*parent_);
  Vec3 pz = parent_->WorldPosition();
  // Rotation acts in the x-y plane only; z is just scaled and added.
  return {m.a * position_.x + m.b * position_.y + m.tx, m.c * position_.x + m.d * position_.y + m.ty,
          pz.z + position_.z * parent_->WorldScale().z};
}

void Object::SetWorldPosition(Vec3 p) {
  if (!parent_) {
    position_ = p;
    return;
  }
  Affine m = WorldAffine(*parent_);
  float det = m.a * m.d - m.b * m.c;
  float x = p.x - m.tx, y = p.y - m.ty;
  if (det == 0) {  // a parent scaled to nothing: any local place gives its point
    position_ = {0, 0, 0};
    return;
  }
  Vec3 pz = parent_->WorldPosition();
  float sz = parent_->WorldScale().z;
  // Inverts the parent's 2x2 part, the reverse of WorldPosition; a zero z scale cannot be undone
  // and gives 0.
  position_ = {(m.d * x - m.b * y) / det, (-m.c * x + m.a * y) / det,
               sz != 0 ? (p.z - pz.z) / sz : 0.0f};
}

float Object::WorldRotation() const {
  return parent_ ? parent_->WorldRotation() + rotation_ : rotation_;
}

Vec3 Object::WorldScale() const {
  if (!parent_) return scale_;
  Vec3 ps = parent_->WorldScale();
  return {ps.x * scale_.x, ps.y * scale_.y, ps.z * scale_.z};
}

Object::Bounds Object::WorldBounds() const {
  Vec3 w = WorldPosition();
  Vec3 s = WorldScale();
  // The position is the centre, rotation is not considered, and abs keeps the minimum below the
  // maximum when a negative scale mirrors the object: width 100 at scale -2 and x 50 spans -50 to
  // 150.
  float hw = std::abs(size_.x * s.x) / 2, hh = std::abs(size_.y * s.y) / 2;
  return {w.x - hw, w.y - hh, w.x + hw, w.y + hh};
}

bool Object::InsideClips(Vec2 p) const {
  // Starts at the parent, as an object's own clip flag limits only what lies below it.
  for (const Object* o = parent_; o; o = o->parent_)
    if (o->clipsChildren_ && !o->WorldBounds().Contains(p)) return false;
  return true;
}

bool Object::IsWithin(const Object& ancestor) const {
  for (const Object* o = this; o; o = o->parent_)
    if (o == &ancestor) return true;
  return false;
}

void Object::AddComponent(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->object_ = this;
  components_.push_back(std::move(c));
  scene_->components_.push_back(raw);
  if (!scene_->building_ && ActiveInHierarchy()) scene_->WakeComponent(raw);
}

void Object::Destroy(double delaySeconds) {
  // Even a delay of zero only queues the removal, which happens at step 7 of a frame.
  Ticks due = scene_->engine().now() + SecondsToTicks(delaySeconds < 0 ? 0 : delaySeconds);
  if (destroyPending_) {  // a second request can only bring the removal forward
    for (auto& d : scene_->destroyQueue_)
      if (d.objectId == id_ && due < d.due) d.due = due;
    return;
  }
  destroyPending_ = true;
  scene_->destroyQueue_.push_back({id_, due});
}

}  // namespace pf
