/*
 * Derives world values by walking up the parent chain and turns world-space writes into local
 * ones. The setters end in Moved, which raises the version of the whole subtree so that values
 * kept from it can be seen as stale. Parent and child links are changed together in SetParent and
 * DetachFromParent.
 */
#include "platform/Transform.h"

#include <algorithm>

#include "platform/GameObject.h"

namespace engine {

Vector3 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

Quaternion Transform::rotation() const {
  return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

// Scales multiply axis by axis, without regard to rotations between the levels.
Vector3 Transform::lossyScale() const {
  return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::SetLocalPosition(Vector3 p) {
  localPosition_ = p;
  Moved();
}

void Transform::SetLocalRotation(Quaternion r) {
  localRotation_ = r;
  Moved();
}

void Transform::SetLocalScale(Vector3 s) {
  localScale_ = s;
  Moved();
}

void Transform::SetPosition(Vector3 world) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(Quaternion world) {
  // World rotation is parent times local, so the parent's inverse goes on the left.
  SetLocalRotation(parent_ ? parent_->rotation().Inverse() * world : world);
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion r) {
  SetPosition(p);
  SetRotation(r);
}

void Transform::LookAt(Vector3 worldTarget, Vector3 up) {
  const Vector3 dir = worldTarget - position();
  // A target at the object's own position gives no direction, so the rotation stays.
  if (dir.SqrMagnitude() > 0) SetRotation(Quaternion::LookRotation(dir, up));
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  // Scale first, then rotation, then position: at (10, 0, 0), unrotated and with scale 2, local
  // (1, 0, 0) becomes (12, 0, 0).
  return position() + rotation() * Vector3::Scale(lossyScale(), local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  const Vector3 s = lossyScale();
  const Vector3 p = rotation().Inverse() * (world - position());
  // Undoes TransformPoint in reverse order. An axis with scale 0 has no inverse and gives 0
  // instead of a division by zero.
  return {s.x != 0 ? p.x / s.x : 0, s.y != 0 ? p.y / s.y : 0, s.z != 0 ? p.z / s.z : 0};
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  // Refuses a parent that is this object or lies below it, since a cycle would make the walks up
  // and down the tree endless.
  if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) return;
  // World values must be read before the parent changes, as they are derived from it.
  const Vector3 p = position();
  const Quaternion r = rotation();
  DetachFromParent();
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) SetPositionAndRotation(p, r);
  // Needed when there was no old parent and the local values are kept, because nothing above has
  // raised the version then.
  Moved();
  owner_->HierarchyChanged();
}

Transform* Transform::Find(std::string_view childName) const {
  for (Transform* c : children_)
    if (c->gameObject().name == childName) return c;
  return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
  Moved();
}

// Recurses through the children, since their world values depend on this transform.
void Transform::Moved() {
  ++version_;
  for (Transform* child : children_) child->Moved();
}

}  // namespace engine
