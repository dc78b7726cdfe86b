/*
 * Links a component to its object and world, and runs its delayed work as sequences.
 */
#include "platform/Component.h"

#include "platform/World.h"

namespace engine {
namespace {

// The function is taken by value so that the suspended coroutine owns it; a reference could dangle
// by the time the wait ends.
Sequence InvokeAfter(std::function<void()> f, double seconds) {
  co_await Wait(seconds);
  f();
}

}  // namespace

Component::~Component() = default;

Transform& Component::transform() const {
  return gameObject_->transform();
}

World& Component::world() const {
  return gameObject_->world();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  // Set before the sync, so that isActiveAndEnabled() already gives the new answer there.
  enabled_ = enabled;
  world().SyncComponent(*this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && gameObject_->activeInHierarchy();
}

SequenceHandle Component::StartSequence(Sequence sequence) {
  return world().Run(*this, std::move(sequence));
}

void Component::StopAllSequences() {
  for (auto& weak : runs_)
    if (auto run = weak.lock()) run->Destroy();
  runs_.clear();
}

void Component::Invoke(std::function<void()> f, double seconds) {
  StartSequence(InvokeAfter(std::move(f), seconds));
}

}  // namespace engine
