/*
 * Drives the component hooks through whole frames and compares the exact order in which they
 * arrive. Recorder components append labelled lines to a vector owned by the test, while each test
 * creates, hides, disables or destroys objects and then calls Step to let a frame pass. Awake and
 * OnEnable arrive as soon as an object is active and fully built, Start waits for the next frame,
 * and destruction waits for the end of the frame. That is why the tests step the world before they
 * look at the results.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestWorld.h"

using engine::Component;
using engine::GameObject;

namespace {

// Records every hook it receives, prefixed with its label.
class Recorder : public Component {
 public:
  Recorder(std::vector<std::string>& out, std::string label)
      : out_(&out), label_(std::move(label)) {}

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* hook) { out_->push_back(label_ + "." + hook); }
  std::vector<std::string>* out_;
  std::string label_;
};

// Matches by suffix and keeps the order of the rest. "FixedUpdate" drops only that hook, while
// "Update" also drops "p.LateUpdate", since that text ends in "Update" too.
std::vector<std::string> Without(std::vector<std::string> v, const std::string& hookSuffix) {
  std::erase_if(v, [&](const std::string& s) { return s.ends_with(hookSuffix); });
  return v;
}

}  // namespace

TEST(Lifecycle, SceneComponentsAwakeAfterBuildThenStartInCreationOrder) {
  std::vector<std::string> hooks;  // outlives the world, whose teardown still reports
  TestWorld t;
  t.world.RegisterScene("S", [&](engine::Scene& s) {
    s.CreateObject("a").AddComponent<Recorder>(hooks, "a");
    // These markers share the vector with the hooks, so they prove that no Awake runs until the
    // whole scene builder has returned, not merely until its object is finished.
    hooks.push_back("built a");
    s.CreateObject("b").AddComponent<Recorder>(hooks, "b");
    hooks.push_back("built b");
  });
  t.world.LoadScene("S");
  t.Step();  // the load happens at the end of this frame
  EXPECT_EQ(hooks, (std::vector<std::string>{"built a", "built b", "a.Awake", "a.OnEnable",
                                             "b.Awake", "b.OnEnable"}));
  hooks.clear();
  // A frame of 0.02 s gives exactly one fixed step here. The expected list needs that, as it names
  // FixedUpdate once for each component.
  t.Step(1, 0.02);
  EXPECT_EQ(hooks,
            (std::vector<std::string>{"a.Start", "b.Start", "a.FixedUpdate", "b.FixedUpdate",
                                      "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST(Lifecycle, InactiveObjectAwakesWhenFirstShownAndStartsNextFrame) {
  std::vector<std::string> hooks;
  TestWorld t;
  GameObject& parent = t.world.CreateObject("parent");
  parent.SetActive(false);
  GameObject& child = t.world.CreateObject("child", &parent.transform());
  child.AddComponent<Recorder>(hooks, "c");
  // Awake is held back as long as a parent is inactive, however many frames pass, although the
  // child itself was never switched off.
  t.Step(3);
  EXPECT_TRUE(hooks.empty());
  parent.SetActive(true);
  // Read without a Step in between: SetActive runs Awake and OnEnable inside the call, and only
  // Start is left for the frame.
  EXPECT_EQ(hooks, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
  t.Step();
  // FixedUpdate is filtered out because the number of fixed steps in a default frame is not what
  // is being tested.
  EXPECT_EQ(
      Without(hooks, "FixedUpdate"),
      (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.Start", "c.Update", "c.LateUpdate"}));
  hooks.clear();
  parent.SetActive(false);
  t.Step();
  EXPECT_EQ(hooks, (std::vector<std::string>{"c.OnDisable"}));
}

TEST(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndTakesChildren) {
  std::vector<std::string> hooks;
  TestWorld t;
  GameObject& parent = t.world.CreateObject("parent");
  parent.AddComponent<Recorder>(hooks, "p");
  GameObject& child = t.world.CreateObject("child", &parent.transform());
  child.AddComponent<Recorder>(hooks, "c");
  t.Step();
  // Drops the hooks of the first frame, so that what remains comes from the frame of the
  // destruction.
  hooks.clear();
  engine::Ref<GameObject> parentRef(parent), childRef(child);
  t.world.Destroy(parent);
  EXPECT_TRUE(parentRef);  // still there until the frame ends
  t.Step();
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
  // The parent goes through both of its hooks before the child receives its first one.
  EXPECT_EQ(Without(Without(hooks, "FixedUpdate"), "Update"),
            (std::vector<std::string>{"p.OnDisable", "p.OnDestroy", "c.OnDisable", "c.OnDestroy"}));
}

TEST(Lifecycle, DisabledComponentNeitherStartsNorUpdatesUntilEnabled) {
  std::vector<std::string> hooks;
  TestWorld t;
  auto& r = t.world.CreateObject("go").AddComponent<Recorder>(hooks, "r");
  r.SetEnabled(false);
  t.Step(2);
  // The object is active, so Awake and OnEnable already ran inside AddComponent. Disabling it
  // before the first frame holds back Start, which then comes after the second OnEnable and before
  // the first Update.
  EXPECT_EQ(hooks, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable"}));
  hooks.clear();
  r.SetEnabled(true);
  t.Step();
  EXPECT_EQ(Without(hooks, "FixedUpdate"),
            (std::vector<std::string>{"r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST(Lifecycle, RefsToDestroyedComponentsReadEmptyAndLoopsSkipThem) {
  std::vector<std::string> hooks;
  TestWorld t;
  std::vector<engine::Ref<Recorder>> refs;
  for (const char* n : {"a", "b", "c"})
    refs.emplace_back(&t.world.CreateObject(n).AddComponent<Recorder>(hooks, n));
  t.world.Destroy(refs[1]->gameObject());
  t.Step();
  std::vector<std::string> alive;
  // A Ref has to be tested before it is followed: refs[1] keeps its slot in the vector but reads
  // as empty once the frame has ended.
  for (const auto& r : refs)
    if (r) alive.push_back(r->gameObject().name);
  EXPECT_EQ(alive, (std::vector<std::string>{"a", "c"}));
}

TEST(Lifecycle, SearchesFromOnDestroyNoLongerFindWhatIsBeingTornDown) {
  struct Searcher : Component {
    std::vector<size_t>* seen = nullptr;
    void OnDestroy() override { seen->push_back(world().FindObjectsOfType<Searcher>().size()); }
  };
  // Declared before the world because the keeper is still alive at the end and writes here when
  // the world is torn down.
  std::vector<size_t> seen;
  TestWorld t;
  t.world.RegisterScene("Town", [&](engine::Scene& s) {
    for (const char* n : {"a", "b", "c"}) s.CreateObject(n).AddComponent<Searcher>().seen = &seen;
  });
  t.world.RegisterScene("Menu", [](engine::Scene&) {});
  t.world.LoadScene("Town");
  t.Step();
  GameObject& keeper = t.world.CreateObject("keeper");
  keeper.AddComponent<Searcher>().seen = &seen;
  t.world.DontDestroyOnLoad(keeper);
  t.world.Destroy(*t.world.Find("b"));
  t.Step();
  t.world.LoadScene("Menu");
  t.Step();
  // Four searchers exist at first. Destroying b leaves a, c and the keeper, so it sees 3. Loading
  // Menu then removes the other two in turn, which see 2 and 1. The keeper survives and is the one
  // found below.
  EXPECT_EQ(seen, (std::vector<size_t>{3, 2, 1}));
  EXPECT_EQ(t.world.FindObjectsOfType<Searcher>().size(), 1u);
}
