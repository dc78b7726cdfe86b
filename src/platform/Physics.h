#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "platform/PhysicsShapes.h"

namespace engine {

class Collider;
class Rigidbody;
class World;

struct RaycastHit {
  Collider* collider = nullptr;
  Vector3 point;
  float distance = 0;
};

// The world's physics: what the game needs and no more. Each fixed step, after FixedUpdate:
//  1. every active Rigidbody moves by its velocity;
//  2. solid colliders of movers are pushed out of blockers (solid colliders without a body)
//     on the ground plane;
//  3. trigger contacts are updated: a pair touches when one of its colliders is a trigger and
//     at least one has a body (two colliders of one body never pair). Exits are sent before
//     enters, each once, as OnTriggerEnter/Exit(other) to the components of each collider's
//     object (and of its body's object, when that is another).
// A collider that stops being active (disabled, object hidden, destroyed) ends its contacts
// at once: the other side hears OnTriggerExit, its own side hears nothing. A side that never
// heard a pair's enter hears no exit. Colliders of a scene being unloaded leave without any
// events.
class Physics {
 public:
  explicit Physics(World& world) : world_(&world) {}
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;

  // Colliders and bodies join while they are active.
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(Rigidbody& body);
  void Remove(Rigidbody& body);
  // Re-parenting may hand a collider to another body.
  void HierarchyChanged() { bodiesDirty_ = true; }

  void Step(float dt);

  // The nearest active collider (triggers too) that the ray enters within maxDistance.
  std::optional<RaycastHit> Raycast(
      const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity()) const;

  int contactCount() const { return static_cast<int>(contacts_.size()); }

  // While set, leaving colliders send no events (the world sets it around scene unloads).
  bool quiet() const { return quiet_; }
  void SetQuiet(bool quiet) { quiet_ = quiet; }

 private:
  struct Entry {
    Collider* collider;
    Shape shape;
    Rigidbody* body;
    bool trigger;
    float bound;  // radius of a sphere around the shape, for a cheap first test
  };
  struct Contact {
    Collider* a;  // the one with the lower id
    Collider* b;
    bool aEntered = false;  // each side hears its exit only if it heard its enter
    bool bEntered = false;
  };

  static bool Before(const Contact& x, const Contact& y);
  static bool Near(const Entry& a, const Entry& b);
  static float Bound(const Shape& s);
  static Contact MakeContact(Collider& x, Collider& y);
  template <class T>
  static void CloseHolesIn(std::vector<T*>& list);
  void CloseHoles();
  void RefreshBodies();
  void MoveBodies(float dt);
  void Snapshot();
  void PushOutOfBlockers();
  std::vector<Contact> Touching();
  void UpdateContacts();
  Contact* FindContact(const Contact& c);
  void SendEnters(const Contact& c);
  void Send(Collider& to, Collider& other, bool enter);

  World* world_;
  std::vector<Collider*> colliders_;  // null where one left since the last step
  std::vector<Rigidbody*> bodies_;    // likewise
  std::vector<Contact> contacts_;     // sorted by Before
  std::vector<Entry> entries_;        // this step's shapes
  // This step's blockers and triggers among entries_, kept to spare an allocation per step.
  std::vector<const Entry*> blockers_, triggers_;
  uint64_t lastId_ = 0;
  bool bodiesDirty_ = false;
  bool holes_ = false;
  bool quiet_ = false;
};

}  // namespace engine
