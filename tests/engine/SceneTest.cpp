/*
 * Checks loading, adding, unloading and replacing scenes, and building objects from a template.
 * The Scenes fixture registers three scenes with one marked root each and records every
 * sceneLoaded event, so a test can compare what is present with what was announced. Requests take
 * effect only as frames pass: a plain load is complete after one Step, an additive one after two.
 */
#include <gtest/gtest.h>

#include "support/TestWorld.h"

using engine::Component;
using engine::GameObject;
using engine::Scene;

namespace {

struct Marker : Component {};

struct Scenes : TestWorld {
  std::vector<std::string> loaded;
  Scenes() {
    for (const char* name : {"Menu", "Gameplay", "Home_Yard"})
      world.RegisterScene(name, [name](Scene& s) {
        s.CreateObject(std::string(name) + " root").AddComponent<Marker>();
      });
    // The handler holds a pointer to this fixture, so the fixture must stay where it was built.
    world.sceneLoaded.Subscribe([this](const std::string& n) { loaded.push_back(n); });
  }
  std::vector<std::string> SceneNames() const {
    std::vector<std::string> names;
    for (Scene* s : world.loadedScenes()) names.push_back(s->name());
    return names;
  }
};

}  // namespace

TEST(Scenes, SingleLoadReplacesEverySceneButThePersistentObjects) {
  Scenes t;
  t.world.LoadScene("Gameplay");
  t.Step();
  GameObject& keeper = t.world.CreateObject("audio");
  t.world.DontDestroyOnLoad(keeper);
  engine::Ref<GameObject> keeperRef(keeper);
  t.world.LoadSceneAdditive("Home_Yard");
  t.Step(2);
  EXPECT_EQ(t.SceneNames(), (std::vector<std::string>{"Gameplay", "Home_Yard"}));
  t.world.LoadScene("Menu");
  t.Step();
  EXPECT_EQ(t.SceneNames(), std::vector<std::string>{"Menu"});
  EXPECT_TRUE(keeperRef);
  // Only Menu's root is counted: the two earlier roots went with their scenes, and the keeper
  // carries no Marker.
  EXPECT_EQ(t.world.FindObjectsOfType<Marker>().size(), 1u);
  EXPECT_EQ(t.loaded, (std::vector<std::string>{"Gameplay", "Home_Yard", "Menu"}));
}

TEST(Scenes, AdditiveLoadCompletesOnALaterFrameAndKeepsTheActiveScene) {
  Scenes t;
  t.world.LoadScene("Gameplay");
  t.Step();
  auto op = t.world.LoadSceneAdditive("Home_Yard");
  t.Step();
  EXPECT_FALSE(op.isDone());
  // After one frame the scene cannot be found yet, so code that needs it has to wait for isDone.
  EXPECT_EQ(t.world.FindScene("Home_Yard"), nullptr);
  t.Step();
  EXPECT_TRUE(op.isDone());
  EXPECT_NE(t.world.FindScene("Home_Yard"), nullptr);
  // An additive load does not take over as the active scene.
  EXPECT_EQ(t.world.activeScene()->name(), "Gameplay");
  EXPECT_EQ(t.loaded.back(), "Home_Yard");
  t.world.UnloadScene("Home_Yard");
  t.Step();
  EXPECT_EQ(t.SceneNames(), std::vector<std::string>{"Gameplay"});
}

TEST(Scenes, UnknownSceneLogsAClearErrorAndChangesNothing) {
  Scenes t;
  t.world.LoadScene("Gameplay");
  t.Step();
  // This spelling is not among the registered names. The request fails without unloading the scene
  // that is there.
  auto op = t.world.LoadScene("Gamplay");
  t.Step();
  EXPECT_TRUE(op.failed());
  EXPECT_EQ(t.SceneNames(), std::vector<std::string>{"Gameplay"});
  EXPECT_TRUE(t.log.Contains("Scene 'Gamplay' is not registered; nothing was loaded."));
}

TEST(Scenes, InstantiateBuildsATemplateWhoseComponentsAwakeWired) {
  TestWorld t;
  struct Wired : Component {
    int value = 0;
    int seenAtAwake = -1;
    void Awake() override { seenAtAwake = value; }
  };
  const engine::Prefab prefab{"npc", [](GameObject& go) {
                                go.tag = "Character";
                                // The value is set after AddComponent returns, and Awake still
                                // sees 7 instead of 0. Awake therefore runs only after the
                                // template function has finished.
                                go.AddComponent<Wired>().value = 7;
                              }};
  GameObject& a = t.world.Instantiate(prefab, {1, 0, 2}, engine::Quaternion::Euler(0, 180, 0));
  EXPECT_EQ(a.GetComponent<Wired>()->seenAtAwake, 7);
  EXPECT_EQ(a.transform().position(), (engine::Vector3{1, 0, 2}));
  EXPECT_EQ(t.world.FindWithTag("Character"), &a);
}
