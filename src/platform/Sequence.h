#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Component;
class World;
struct SequenceRun;

// A timed sequence: a coroutine run on one component, resumed at most once per frame.
//   Sequence Component::Intro() { Show(); co_await Wait(2.15); Hide(); }
// It starts with Component::StartSequence or by being awaited from another sequence, and ends
// when it returns, when it is stopped, or when its component is destroyed. A sequence never
// holds references to a caller's locals: take arguments by value, reach state through `this`.
class Sequence {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Sequence& operator=(Sequence&& other) noexcept;
  ~Sequence();

  // Awaiting a sequence runs it inside the caller, which resumes when it returns.
  struct Awaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() && noexcept { return Awaiter{handle_}; }

 private:
  friend class World;
  explicit Sequence(Handle h) : handle_(h) {}
  Handle Release() { return std::exchange(handle_, {}); }
  Handle handle_;
};

struct Sequence::promise_type {
  SequenceRun* run = nullptr;
  Handle continuation;
  std::function<bool()> ready;  // the condition this frame of the chain waits for

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle self) noexcept;
    void await_resume() const noexcept {}
  };

  Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  FinalAwaiter final_suspend() noexcept { return {}; }
  void return_void() noexcept {}
  void unhandled_exception() noexcept { std::terminate(); }
};

// One running top-level sequence. `leaf` is the innermost awaited sequence of its chain.
struct SequenceRun {
  World* world = nullptr;
  Component* owner = nullptr;
  Sequence::Handle root;
  Sequence::Handle leaf;
  uint64_t suspendedFrame = 0;
  bool executing = false;
  bool stopped = false;

  bool finished() const { return stopped || !root || root.done(); }
  void Resume();   // runs the chain until it suspends again or ends
  void Destroy();  // frees the coroutine frames
};

// A handle to stop or watch a started sequence; it reads as not running once the sequence
// ended for any reason.
class SequenceHandle {
 public:
  SequenceHandle() = default;
  explicit SequenceHandle(std::weak_ptr<SequenceRun> run) : run_(std::move(run)) {}
  bool running() const;
  void Stop();

 private:
  std::weak_ptr<SequenceRun> run_;
};

// Suspends until `predicate` holds; it is tested once per frame, starting with the next one.
class WaitUntil {
 public:
  explicit WaitUntil(std::function<bool()> predicate) : predicate_(std::move(predicate)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h);
  void await_resume() const noexcept {}

 private:
  std::function<bool()> predicate_;
};

// Suspends for `seconds` of game time (frozen while the time scale is 0).
class Wait {
 public:
  explicit Wait(double seconds) : seconds_(seconds) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h);
  void await_resume() const noexcept {}

 private:
  double seconds_;
};

// Suspends for `seconds` of unscaled time (runs on while the game is paused).
class WaitUnscaled {
 public:
  explicit WaitUnscaled(double seconds) : seconds_(seconds) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h);
  void await_resume() const noexcept {}

 private:
  double seconds_;
};

// Suspends until the next frame.
WaitUntil NextFrame();

}  // namespace engine
