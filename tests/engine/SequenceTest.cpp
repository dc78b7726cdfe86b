/*
 * Checks sequences, which are coroutines that a component starts and the world resumes as frames
 * pass. The Host component supplies a few of them and a log of what they reached, and the tests
 * step the world to see when each wait ends. They also cover frozen time, stopping, and sequences
 * whose component or scene disappears while they wait.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/TestWorld.h"

using engine::Component;
using engine::NextFrame;
using engine::Sequence;
using engine::Wait;
using engine::WaitUnscaled;
using engine::WaitUntil;

namespace {

class Host : public Component {
 public:
  std::vector<std::string> log;
  double mark = -1;

  // The note is taken by value so that the coroutine keeps its own copy. A reference could point
  // to a dead temporary once the wait is over.
  Sequence WaitThenNote(double seconds, std::string note) {
    co_await Wait(seconds);
    log.push_back(std::move(note));
    mark = world().time();
  }
  Sequence Outer() {
    log.push_back("outer begins");
    co_await Inner();
    log.push_back("outer ends");
  }
  Sequence Inner() {
    co_await NextFrame();
    log.push_back("inner");
  }
};

Host& MakeHost(TestWorld& t) {
  return t.world.CreateObject("host").AddComponent<Host>();
}

}  // namespace

TEST(Sequence, WaitResumesOnTheFrameThatReachesTheTime) {
  TestWorld t;
  Host& h = MakeHost(t);
  h.StartSequence(h.WaitThenNote(3.5, "done"));
  // A default frame lasts 1/60 s, so 3.5 seconds take 210 frames: after 209 the wait is still
  // open, and the next one ends it.
  t.Step(209);
  EXPECT_TRUE(h.log.empty());
  t.Step();
  EXPECT_EQ(h.log, std::vector<std::string>{"done"});
  EXPECT_NEAR(h.mark, 3.5, 1e-6);
}

TEST(Sequence, RunsToItsFirstWaitAtOnceAndAwaitsNestedSequences) {
  TestWorld t;
  Host& h = MakeHost(t);
  h.StartSequence(h.Outer());
  EXPECT_EQ(h.log, std::vector<std::string>{"outer begins"});
  t.Step();
  // The inner sequence ends and the outer one goes on within the same frame, with no extra frame
  // for the return.
  EXPECT_EQ(h.log, (std::vector<std::string>{"outer begins", "inner", "outer ends"}));
}

TEST(Sequence, TimeScaleZeroFreezesGameTimeWaitsButNotUnscaledOnes) {
  TestWorld t;
  Host& h = MakeHost(t);
  h.StartSequence(h.WaitThenNote(1.0, "scaled"));
  // Passes the host as a parameter, not a capture. Parameters are copied into the coroutine, while
  // captures would die with the temporary lambda at the end of this statement.
  h.StartSequence([](Host* self) -> Sequence {
    co_await WaitUnscaled(1.0);
    self->log.push_back("unscaled");
  }(&h));
  h.Invoke([self = &h] { self->log.push_back("delayed call"); }, 1.0);
  t.world.SetTimeScale(0);
  t.RunFor(2.0);
  EXPECT_EQ(h.log, std::vector<std::string>{"unscaled"});
  // Game time has not moved, so both scaled delays still have their full second to run afterwards.
  EXPECT_DOUBLE_EQ(t.world.time(), 0.0);
  t.world.SetTimeScale(1);
  t.RunFor(1.0);
  EXPECT_EQ(h.log, (std::vector<std::string>{"unscaled", "scaled", "delayed call"}));
}

TEST(Sequence, WaitUntilTestsOncePerFrameFromTheNextFrame) {
  TestWorld t;
  Host& h = MakeHost(t);
  int tests = 0;
  bool open = true;
  h.StartSequence([](Host* self, int* tests, bool* open) -> Sequence {
    // The comma counts the test and then yields the value of open.
    co_await WaitUntil([=] { return ++*tests, *open; });
    self->log.push_back("passed");
  }(&h, &tests, &open));
  // The condition is already true, but it is not looked at until the next frame.
  EXPECT_EQ(tests, 0);
  t.Step();
  EXPECT_EQ(tests, 1);
  EXPECT_EQ(h.log, std::vector<std::string>{"passed"});
}

TEST(Sequence, DiesWithItsComponentAndWithItsScene) {
  TestWorld t;
  Host& h = MakeHost(t);
  auto handle = h.StartSequence(h.WaitThenNote(1.0, "late"));
  // The host is gone after the coming Step, so only the handle may be used from then on.
  t.world.Destroy(h.gameObject());
  t.Step();
  EXPECT_FALSE(handle.running());
  t.RunFor(2.0);

  Host* inScene = nullptr;
  t.world.RegisterScene(
      "A", [&](engine::Scene& s) { inScene = &s.CreateObject("h").AddComponent<Host>(); });
  t.world.RegisterScene("B", [](engine::Scene&) {});
  t.world.LoadScene("A");
  t.Step();
  auto sceneHandle = inScene->StartSequence(inScene->WaitThenNote(1.0, "late"));
  t.world.LoadScene("B");
  t.Step();
  EXPECT_FALSE(sceneHandle.running());
  t.RunFor(2.0);  // a sequence resumed after its scene went would crash here under the sanitizers
}

TEST(Sequence, StopEndsItAndInvokeCallsOnceAfterTheDelay) {
  TestWorld t;
  Host& h = MakeHost(t);
  auto handle = h.StartSequence(h.WaitThenNote(0.5, "stopped?"));
  handle.Stop();
  int calls = 0;
  h.Invoke([&] { ++calls; }, 1.0);
  // Stops short of the full second. The longer run after it shows that the call comes once and
  // does not repeat.
  t.RunFor(0.95);
  EXPECT_EQ(calls, 0);
  t.RunFor(2.0);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(h.log.empty());
}

TEST(Sequence, MayStopItselfAndStartAnother) {
  TestWorld t;
  Host& h = MakeHost(t);
  h.StartSequence([](Host* self) -> Sequence {
    co_await NextFrame();
    // The running sequence is stopped too, but carries on to its next co_await and is not resumed
    // from there. The one started after this call is unaffected.
    self->StopAllSequences();
    self->StartSequence(self->WaitThenNote(0, "next"));
    co_await NextFrame();
    self->log.push_back("never");
  }(&h));
  t.Step(3);
  EXPECT_EQ(h.log, std::vector<std::string>{"next"});
}
