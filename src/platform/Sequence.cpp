/*
 * Runs nested coroutines as one chain, in which the run's leaf marks the frame to resume next.
 * Awaiting a child moves the leaf down, and finishing it moves the leaf back up to the parent,
 * both by direct transfer within one Resume call. The wait types store a condition in the leaf's
 * promise and leave the chain suspended.
 */
#include "platform/Sequence.h"

#include "platform/World.h"

namespace engine {
namespace {

// Float noise must not cost a frame: 3.5 s at 60 frames per second ends on frame 210.
constexpr double kTimeEpsilon = 1e-7;

void Suspend(Sequence::Handle h, std::function<bool()> ready) {
  SequenceRun* run = h.promise().run;
  h.promise().ready = std::move(ready);
  run->leaf = h;
  run->suspendedFrame = run->world->frameCount();
}

}  // namespace

Sequence& Sequence::operator=(Sequence&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Sequence::~Sequence() {
  if (handle_) handle_.destroy();
}

std::coroutine_handle<> Sequence::Awaiter::await_suspend(Handle parent) noexcept {
  SequenceRun* run = parent.promise().run;
  // The child needs the run too, since waits inside it find the world and the leaf through their
  // own promise.
  child.promise().run = run;
  child.promise().continuation = parent;
  run->leaf = child;
  return child;
}

std::coroutine_handle<> Sequence::promise_type::FinalAwaiter::await_suspend(Handle self) noexcept {
  Handle parent = self.promise().continuation;
  // A top-level sequence has no parent, so control returns to Resume; its frame stays suspended at
  // the end and root.done() turns true.
  if (!parent) return std::noop_coroutine();
  self.promise().run->leaf = parent;
  return parent;
}

void SequenceRun::Resume() {
  if (finished() || executing) return;
  executing = true;
  // Dropped before resuming, so that the condition just met does not linger if the frame next
  // awaits a child.
  leaf.promise().ready = nullptr;
  leaf.resume();
  executing = false;
  // A sequence that stops itself while executing is only marked by Destroy; its frames are freed
  // here, once it has suspended.
  if (stopped) Destroy();
}

void SequenceRun::Destroy() {
  stopped = true;
  if (executing || !root) return;
  std::exchange(root, {}).destroy();  // frees awaited children through their owning temporaries
  leaf = {};
}

bool SequenceHandle::running() const {
  auto run = run_.lock();
  return run && !run->finished();
}

void SequenceHandle::Stop() {
  if (auto run = run_.lock()) run->Destroy();
}

void WaitUntil::await_suspend(Sequence::Handle h) {
  Suspend(h, std::move(predicate_));
}

void Wait::await_suspend(Sequence::Handle h) {
  World* world = h.promise().run->world;
  const double until = world->time() + seconds_ - kTimeEpsilon;
  Suspend(h, [world, until] { return world->time() >= until; });
}

void WaitUnscaled::await_suspend(Sequence::Handle h) {
  World* world = h.promise().run->world;
  const double until = world->unscaledTime() + seconds_ - kTimeEpsilon;
  Suspend(h, [world, until] { return world->unscaledTime() >= until; });
}

WaitUntil NextFrame() {
  return WaitUntil([] { return true; });
}

}  // namespace engine
