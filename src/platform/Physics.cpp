#include "platform/Physics.h"

#include <algorithm>

#include "platform/Collider.h"
#include "platform/Rigidbody.h"
#include "platform/World.h"

namespace engine {

// Colliders and bodies leave their lists as holes, closed in one pass at the next step, so
// that tearing down a big scene stays linear.
template <class T>
void Physics::CloseHolesIn(std::vector<T*>& list) {
  std::erase(list, nullptr);
  for (size_t i = 0; i < list.size(); ++i) list[i]->physicsSlot_ = i;
}

bool Physics::Before(const Contact& x, const Contact& y) {
  if (x.a->physicsId_ != y.a->physicsId_) return x.a->physicsId_ < y.a->physicsId_;
  return x.b->physicsId_ < y.b->physicsId_;
}

float Physics::Bound(const Shape& s) {
  return s.kind == Shape::Kind::Sphere ? s.radius : s.halfExtents.Magnitude();
}

// Most pairs are far apart; their bounding spheres tell so before the exact test.
bool Physics::Near(const Entry& a, const Entry& b) {
  const float reach = a.bound + b.bound;
  return (a.shape.center - b.shape.center).SqrMagnitude() <= reach * reach;
}

Physics::Contact Physics::MakeContact(Collider& x, Collider& y) {
  return x.physicsId_ < y.physicsId_ ? Contact{&x, &y} : Contact{&y, &x};
}

void Physics::Add(Collider& collider) {
  collider.physicsId_ = ++lastId_;
  collider.body_ = collider.attachedRigidbody();
  collider.physicsSlot_ = colliders_.size();
  colliders_.push_back(&collider);
}

void Physics::Remove(Collider& collider) {
  colliders_[collider.physicsSlot_] = nullptr;
  holes_ = true;
  std::vector<Contact> ended;
  std::erase_if(contacts_, [&](const Contact& c) {
    if (c.a != &collider && c.b != &collider) return false;
    ended.push_back(c);
    return true;
  });
  if (quiet_) return;
  for (const Contact& c : ended) {
    const bool otherIsA = c.b == &collider;
    if (otherIsA ? c.aEntered : c.bEntered) Send(otherIsA ? *c.a : *c.b, collider, false);
  }
}

void Physics::Add(Rigidbody& body) {
  body.physicsSlot_ = bodies_.size();
  bodies_.push_back(&body);
  bodiesDirty_ = true;
}

void Physics::Remove(Rigidbody& body) {
  bodies_[body.physicsSlot_] = nullptr;
  holes_ = true;
  bodiesDirty_ = true;
  // Never left pointing at a body that may go. An unloading scene takes the body's colliders
  // with it (hierarchies stay inside one scene), and walking them all per body would cost
  // the square of the scene's size.
  if (quiet_) return;
  for (Collider* c : colliders_)
    if (c && c->body_ == &body) c->body_ = nullptr;
}

void Physics::CloseHoles() {
  if (!holes_) return;
  holes_ = false;
  CloseHolesIn(colliders_);
  CloseHolesIn(bodies_);
}

void Physics::Step(float dt) {
  CloseHoles();
  if (bodiesDirty_) RefreshBodies();
  MoveBodies(dt);
  Snapshot();
  PushOutOfBlockers();
  UpdateContacts();
}

void Physics::RefreshBodies() {
  bodiesDirty_ = false;
  for (Collider* c : colliders_) c->body_ = c->attachedRigidbody();
}

void Physics::MoveBodies(float dt) {
  for (Rigidbody* body : bodies_)
    if (body->velocity != Vector3::Zero()) body->transform().Translate(body->velocity * dt);
}

void Physics::Snapshot() {
  entries_.clear();
  for (Collider* c : colliders_) {
    const Shape shape = c->WorldShape();
    entries_.push_back({c, shape, c->body_, c->isTrigger, Bound(shape)});
  }
}

void Physics::PushOutOfBlockers() {
  blockers_.clear();
  for (const Entry& e : entries_)
    if (!e.body && !e.trigger) blockers_.push_back(&e);
  for (Entry& mover : entries_) {
    if (!mover.body || mover.trigger) continue;
    for (const Entry* blocker : blockers_) {
      if (!Near(mover, *blocker)) continue;
      const Vector3 push = GroundPushOut(mover.shape, blocker->shape);
      if (push == Vector3::Zero()) continue;
      mover.body->transform().Translate(push);
      mover.shape = mover.collider->WorldShape();
    }
  }
  for (Entry& e : entries_)  // a body's other colliders moved with it
    if (e.body) e.shape = e.collider->WorldShape();
}

std::vector<Physics::Contact> Physics::Touching() {
  triggers_.clear();
  for (const Entry& e : entries_)
    if (e.trigger) triggers_.push_back(&e);
  std::vector<Contact> touching;
  auto consider = [&](const Entry& m, const Entry& o) {
    if (&m == &o || o.body == m.body || (!m.trigger && !o.trigger)) return;
    // Two movers would each find the pair: the one with the lower id keeps it.
    if (o.body && o.collider->physicsId_ < m.collider->physicsId_) return;
    if (Near(m, o) && Overlaps(m.shape, o.shape))
      touching.push_back(MakeContact(*m.collider, *o.collider));
  };
  for (const Entry& m : entries_) {
    if (!m.body) continue;
    if (m.trigger) {
      for (const Entry& o : entries_) consider(m, o);
    } else {
      for (const Entry* o : triggers_) consider(m, *o);
    }
  }
  std::sort(touching.begin(), touching.end(), Before);
  return touching;
}

Physics::Contact* Physics::FindContact(const Contact& c) {
  auto it = std::lower_bound(contacts_.begin(), contacts_.end(), c, Before);
  return it != contacts_.end() && !Before(c, *it) ? &*it : nullptr;
}

void Physics::UpdateContacts() {
  std::vector<Contact> now = Touching();
  std::vector<Contact> exits, enters;
  std::set_difference(contacts_.begin(), contacts_.end(), now.begin(), now.end(),
                      std::back_inserter(exits), Before);
  std::set_difference(now.begin(), now.end(), contacts_.begin(), contacts_.end(),
                      std::back_inserter(enters), Before);
  // Pairs that go on keep what their sides have heard.
  for (Contact& c : now)
    if (const Contact* old = FindContact(c)) c = *old;
  contacts_ = std::move(now);
  // Handlers may hide or show colliders meanwhile (destroys wait for the end of the frame).
  for (const Contact& c : exits) {
    if (c.aEntered) Send(*c.a, *c.b, false);
    if (c.bEntered) Send(*c.b, *c.a, false);
  }
  for (const Contact& c : enters) SendEnters(c);
}

// An enter whose pair has ended meanwhile is not sent.
void Physics::SendEnters(const Contact& c) {
  if (Contact* live = FindContact(c)) {
    live->aEntered = true;
    Send(*c.a, *c.b, true);
  }
  if (Contact* live = FindContact(c)) {
    live->bEntered = true;
    Send(*c.b, *c.a, true);
  }
}

void Physics::Send(Collider& to, Collider& other, bool enter) {
  GameObject& own = to.gameObject();
  world_->SendTrigger(own, other, enter);
  if (to.body_ && &to.body_->gameObject() != &own)
    world_->SendTrigger(to.body_->gameObject(), other, enter);
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance) const {
  std::optional<RaycastHit> nearest;
  for (Collider* c : colliders_) {
    if (!c) continue;
    const auto distance = engine::Raycast(c->WorldShape(), ray);
    if (!distance || *distance > maxDistance) continue;
    if (!nearest || *distance < nearest->distance)
      nearest = RaycastHit{c, ray.GetPoint(*distance), *distance};
  }
  return nearest;
}

}  // namespace engine
