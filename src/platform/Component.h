#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Object.h"
#include "platform/Sequence.h"

namespace engine {

class Collider;
class GameObject;
class Transform;
class World;

// Behaviour attached to a GameObject. Override the hooks you need; each hook's contract is
// stated here once. "Active" means enabled and its object active in the hierarchy.
class Component : public Object {
 public:
  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  World& world() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;

  // Runs the sequence at once up to its first wait; the world resumes it once per frame.
  SequenceHandle StartSequence(Sequence sequence);
  void StopAllSequences();
  // Calls f after `seconds` of game time, unless this component is destroyed first.
  void Invoke(std::function<void()> f, double seconds);

 protected:
  Component() = default;

  // Awake: once, when the object is first active after creation; a scene builder's or a
  // template's components are all created and wired before any of them awakes.
  virtual void Awake() {}
  // OnEnable / OnDisable: each time the component becomes active / stops being active
  // (OnDisable also runs before OnDestroy).
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // Start: once, before the first Update, at the start of the next frame, in creation order.
  virtual void Start() {}
  // FixedUpdate: every 0.02 s of game time (world.fixedDeltaTime()); none while the time scale
  // is 0. Update: once per frame, read world.deltaTime(); never read a wall clock.
  // LateUpdate: once per frame after every Update and sequence.
  // These three base versions tell the world the component has no such hook, so that it is
  // walked no more; an override never calls them.
  virtual void FixedUpdate() { lacks_ |= kFixedUpdate; }
  virtual void Update() { lacks_ |= kUpdate; }
  virtual void LateUpdate() { lacks_ |= kLateUpdate; }
  // Trigger volumes: the other collider entered or left one of this object's triggers, or this
  // object's collider entered or left another object's trigger (checked on fixed steps).
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  // The player tapped one of this object's colliders (pointer ray from the active camera).
  virtual void OnTapped() {}
  // OnDestroy: the component is being destroyed (only if it was awoken); its sequences are gone.
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class World;

  enum Hook : uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };

  GameObject* gameObject_ = nullptr;
  uint8_t lacks_ = 0;  // the per-frame hooks found not overridden
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool activeNotified_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroyRequested_ = false;
  std::vector<std::weak_ptr<SequenceRun>> runs_;
};

}  // namespace engine

#include "platform/GameObject.h"

namespace engine {

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}

}  // namespace engine
