// The world walks, for each per-frame hook, only the components that may have it; these
// cases change the lists from inside the hooks and check the order stays creation order.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/TestWorld.h"

using engine::Component;
using engine::GameObject;

namespace {

using Lines = std::vector<std::string>;

// Notes its hooks with its label; its next Update may act once on the world.
class Updater : public Component {
 public:
  Updater(Lines& out, std::string label) : out_(&out), label_(std::move(label)) {}
  std::function<void()> once;

 protected:
  void Start() override { Note("Start"); }
  void Update() override {
    Note("Update");
    if (once) std::exchange(once, nullptr)();
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void Note(const char* hook) { out_->push_back(label_ + "." + hook); }

 private:
  Lines* out_;
  std::string label_;
};

struct Heard {
  Lines heard;  // outlives the world, whose teardown still reports
};

// Three updaters a, b, c, started; each frame is one fixed step.
struct Trio : Heard, TestWorld {
  std::vector<Updater*> u;
  Trio() {
    for (const char* label : {"a", "b", "c"})
      u.push_back(&world.CreateObject(label).AddComponent<Updater>(heard, label));
    Step();
    heard.clear();
  }
  Lines Frame() {
    heard.clear();
    Step(1, engine::World::kFixedDeltaTime);
    return heard;
  }
};

const Lines kAllThree{"a.Update",     "b.Update",     "c.Update",
                      "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"};

}  // namespace

TEST(HookLists, AComponentAddedDuringUpdateStartsNextFrameAfterTheOlderOnes) {
  Trio t;
  t.u[1]->once = [&] { t.world.CreateObject("n").AddComponent<Updater>(t.heard, "n"); };
  EXPECT_EQ(t.Frame(), kAllThree);
  EXPECT_EQ(t.Frame(), (Lines{"n.Start", "a.Update", "b.Update", "c.Update", "n.Update",
                              "a.LateUpdate", "b.LateUpdate", "c.LateUpdate", "n.LateUpdate"}));
}

TEST(HookLists, AComponentDestroyedDuringUpdateFinishesTheFrameThenLeaves) {
  Trio t;
  t.u[0]->once = [&] { t.world.Destroy(*t.u[1]); };
  Lines expected = kAllThree;
  expected.push_back("b.OnDestroy");
  EXPECT_EQ(t.Frame(), expected);
  EXPECT_EQ(t.Frame(), (Lines{"a.Update", "c.Update", "a.LateUpdate", "c.LateUpdate"}));
}

TEST(HookLists, AComponentDisabledMidHookSkipsItAndReturnsToItsPlaceWhenEnabled) {
  Trio t;
  t.u[0]->once = [&] { t.u[1]->SetEnabled(false); };
  EXPECT_EQ(t.Frame(), (Lines{"a.Update", "c.Update", "a.LateUpdate", "c.LateUpdate"}));
  // Enabled by an earlier component's Update: it runs in this very walk, in its old place.
  t.u[0]->once = [&] { t.u[1]->SetEnabled(true); };
  EXPECT_EQ(t.Frame(), kAllThree);
  t.u[2]->once = [&] { t.u[2]->gameObject().SetActive(false); };
  EXPECT_EQ(t.Frame(), (Lines{"a.Update", "b.Update", "c.Update", "a.LateUpdate", "b.LateUpdate"}));
  t.u[2]->gameObject().SetActive(true);
  EXPECT_EQ(t.Frame(), kAllThree);  // started once only
}

TEST(HookLists, ComponentsWithSomeHooksOnlyKeepTheirOrderFrameAfterFrame) {
  struct Fixed : Component {
    Lines* out;
    void FixedUpdate() override { out->push_back(gameObject().name + ".FixedUpdate"); }
  };
  struct Late : Component {
    Lines* out;
    void LateUpdate() override { out->push_back(gameObject().name + ".LateUpdate"); }
  };
  struct Inherits : Updater {  // overrides nothing: the base class's hooks are its own
    using Updater::Updater;
  };
  struct Hookless : Component {};
  Lines heard;
  TestWorld t;
  t.world.CreateObject("f").AddComponent<Fixed>().out = &heard;
  t.world.CreateObject("x").AddComponent<Hookless>();
  t.world.CreateObject("l").AddComponent<Late>().out = &heard;
  t.world.CreateObject("i").AddComponent<Inherits>(heard, "i");
  t.world.CreateObject("g").AddComponent<Fixed>().out = &heard;
  t.Step();
  for (int frame = 0; frame < 3; ++frame) {
    SCOPED_TRACE(frame);
    heard.clear();
    t.Step(1, engine::World::kFixedDeltaTime);
    EXPECT_EQ(heard, (Lines{"f.FixedUpdate", "g.FixedUpdate", "i.Update", "l.LateUpdate",
                            "i.LateUpdate"}));
  }
}

TEST(HookLists, StartsRunInCreationOrderWhateverWaitedLongest) {
  Lines heard;
  TestWorld t;
  GameObject& hidden = t.world.CreateObject("hidden");
  hidden.SetActive(false);
  hidden.AddComponent<Updater>(heard, "h");
  Updater& a = t.world.CreateObject("a").AddComponent<Updater>(heard, "a");
  t.Step(2);
  heard.clear();
  // h, made first but shown only after a's Update made n, still starts first.
  a.once = [&] { t.world.CreateObject("n").AddComponent<Updater>(heard, "n"); };
  t.Step();
  hidden.SetActive(true);
  heard.clear();
  t.Step(1, engine::World::kFixedDeltaTime);
  EXPECT_EQ(heard, (Lines{"h.Start", "n.Start", "h.Update", "a.Update", "n.Update", "h.LateUpdate",
                          "a.LateUpdate", "n.LateUpdate"}));
}
