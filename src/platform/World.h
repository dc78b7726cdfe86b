#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AudioBackend.h"
#include "platform/AudioMixer.h"
#include "platform/Clock.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Http.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Physics.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/RewardedAdverts.h"
#include "platform/Scene.h"
#include "platform/Sequence.h"
#include "platform/Store.h"

namespace engine {

class Camera;
class Collider;
class Component;

// Builds a scene's objects and wires their components; called when the scene is opened.
using SceneBuilder = std::function<void(Scene&)>;

// A template: a named builder that fills a fresh object (components, children, fields).
struct Prefab {
  std::string name;
  std::function<void(GameObject&)> build;
};

// Progress of a scene load or unload; a sequence may wait on isDone().
class AsyncOperation {
 public:
  AsyncOperation() : state_(std::make_shared<State>()) {}
  bool isDone() const { return state_->done; }
  bool failed() const { return state_->failed; }

 private:
  friend class World;
  struct State {
    bool done = false;
    bool failed = false;
  };
  std::shared_ptr<State> state_;
};

// What the world needs from outside; the caller owns them and keeps them alive.
struct Services {
  Store& store;
  Log& log;
  AudioBackend& audio;
  Resources& resources;
  Random& random;
  Clock& clock;
  Http* http = nullptr;  // none: every request fails at once
};

// The game world: loaded scenes, the frame loop and game time. One Step(dt) is one frame:
// starts, fixed steps, updates, sequences, late updates, then deferred destroys and loads.
class World {
 public:
  static constexpr float kFixedDeltaTime = 0.02f;
  static constexpr std::string_view kPersistentSceneName = "DontDestroyOnLoad";

  explicit World(Services services);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  void Step(double dt);

  // Game time stands still at time scale 0; unscaled time always runs.
  double time() const { return time_; }
  double unscaledTime() const { return unscaledTime_; }
  float deltaTime() const { return inFixedStep_ ? kFixedDeltaTime : deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  float fixedDeltaTime() const { return kFixedDeltaTime; }
  float timeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
  uint64_t frameCount() const { return frame_; }

  // Scenes. A single load replaces every loaded scene (but the persistent one) at the end of
  // this frame; an additive load completes at the end of the next frame. Unknown names log an
  // error and change nothing.
  void RegisterScene(std::string name, SceneBuilder builder);
  bool HasScene(std::string_view name) const { return builders_.contains(name); }
  std::vector<std::string> SceneNames() const;  // in name order
  AsyncOperation LoadScene(std::string_view name);
  AsyncOperation LoadSceneAdditive(std::string_view name);
  AsyncOperation UnloadScene(std::string_view name);
  Event<const std::string&> sceneLoaded;
  Scene* activeScene() const { return active_; }
  Scene* FindScene(std::string_view name) const;
  std::vector<Scene*> loadedScenes() const;  // the persistent scene not included
  void DontDestroyOnLoad(GameObject& root);

  // Objects. New objects go into the active scene (or the persistent one before any load).
  GameObject& CreateObject(std::string name, Transform* parent = nullptr);
  GameObject& Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation,
                          Transform* parent = nullptr);
  void Destroy(GameObject& go);  // at the end of the frame, with its children
  void Destroy(Component& c);

  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
  GameObject* Find(std::string_view name) const;  // active objects only
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;

  // The device took the game away (focus lost, minimised, hidden, sent to the background),
  // perhaps never to give it back: what was played is flushed, then `enteredBackground` is
  // raised so that a scene can pause.
  void EnterBackground();
  Event<> enteredBackground;

  Store& store() const { return services_.store; }
  Log& log() const { return services_.log; }
  AudioBackend& audio() const { return services_.audio; }
  Resources& resources() const { return services_.resources; }
  Random& random() const { return services_.random; }
  Clock& clock() const { return services_.clock; }
  // The advert platform (the caller keeps it alive); without one every request fails. Its
  // answers are delivered at the start of each step.
  RewardedAdverts& adverts() const { return *adverts_; }
  void SetAdverts(RewardedAdverts* adverts) { adverts_ = adverts ? adverts : &noAdverts_; }
  Http* http() const { return services_.http; }
  // The game's one mixer; it outlives every scene, so sources may point at its groups.
  AudioMixer& mixer() { return mixer_; }
  const AudioMixer& mixer() const { return mixer_; }
  Physics& physics() { return physics_; }
  const Physics& physics() const { return physics_; }
  Input& input() { return input_; }
  const Input& input() const { return input_; }

  // The camera that became active last among those still active; null when none is.
  Camera* activeCamera() const { return cameras_.empty() ? nullptr : cameras_.back(); }

  // Interface layout is worked out whenever the front end draws; a forced refresh is counted
  // so that the front end and tests can see it was asked for.
  void ForceUpdateCanvases() { ++canvasRefreshes_; }
  int canvasRefreshCount() const { return canvasRefreshes_; }

 private:
  friend class Camera;
  friend class Component;
  friend class GameObject;
  friend class Physics;
  friend struct SequenceRun;

  struct PendingLoad {
    std::string name;
    bool additive;
    bool unload;
    uint64_t dueFrame;
    AsyncOperation op;
  };

  static bool Findable(const Component* c, bool includeInactive);
  void Register(Component& c);
  void SyncActivation(GameObject& root);
  void SyncComponent(Component& c);
  SequenceHandle Run(Component& owner, Sequence sequence);
  void BeginBuild() { ++buildDepth_; }
  void EndBuild();

  template <class F>
  static void RunHook(std::vector<Component*>& list, uint8_t hook, F&& f);
  void CameraEnabled(Camera& camera);
  void CameraDisabled(Camera& camera);
  void SendTrigger(GameObject& to, Collider& other, bool enter);
  void DispatchTap();
  void RunStarts();
  void RunFixedSteps();
  void RunSequences();
  void FlushDestroys();
  void FlushLoads();
  void DestroyNow(GameObject& go);
  void DestroyComponentNow(Component& c);
  void TeardownComponent(Component& c);
  void ForgetTornDown();
  void TeardownObjects(const std::vector<GameObject*>& objects);
  void BuildScene(const std::string& name, bool additive);
  void UnloadNow(Scene& scene);
  std::vector<Scene*> allScenes() const;
  // The frame a request belongs to: between steps, the coming one.
  uint64_t RequestFrame() const { return inStep_ ? frame_ : frame_ + 1; }

  Services services_;
  UnavailableAdverts noAdverts_;
  RewardedAdverts* adverts_ = &noAdverts_;
  AudioMixer mixer_;
  Physics physics_{*this};
  Input input_;
  std::vector<Camera*> cameras_;  // in the order they became active
  std::map<std::string, SceneBuilder, std::less<>> builders_;
  std::unique_ptr<Scene> persistent_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* active_ = nullptr;

  // Each list in creation order; torn-down components leave them before they are freed.
  std::vector<Component*> components_;
  std::vector<Component*> unstarted_;  // Start has not run yet
  // Per hook, those that may have it: walking every component for each hook costs a large
  // scene more than the hooks themselves.
  std::vector<Component*> fixedUpdaters_, updaters_, lateUpdaters_;
  std::vector<std::shared_ptr<SequenceRun>> runs_;
  std::vector<Component*> pendingAwake_;
  std::vector<Ref<GameObject>> destroyObjects_;
  std::vector<Ref<Component>> destroyComponents_;
  std::vector<PendingLoad> loads_;
  int buildDepth_ = 0;
  int canvasRefreshes_ = 0;

  uint64_t frame_ = 0;
  double time_ = 0, unscaledTime_ = 0, fixedTime_ = 0;
  float deltaTime_ = 0, unscaledDeltaTime_ = 0, timeScale_ = 1;
  bool inFixedStep_ = false;
  bool inStep_ = false;
};

inline bool World::Findable(const Component* c, bool includeInactive) {
  return !c->destroyRequested_ && (includeInactive || c->isActiveAndEnabled());
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> found;
  for (Component* c : components_)
    if (auto* t = dynamic_cast<T*>(c); t && Findable(c, includeInactive)) found.push_back(t);
  return found;
}

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
  for (Component* c : components_)
    if (auto* t = dynamic_cast<T*>(c); t && Findable(c, includeInactive)) return t;
  return nullptr;
}

}  // namespace engine
