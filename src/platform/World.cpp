/*
 * Drives the frame loop and owns the lifetime of scenes, objects and components. Step() advances
 * the clocks, delivers outside answers and input, runs the component hooks and sequences, and only
 * then carries out the destroys and loads queued meanwhile. Objects belong to their scene through
 * unique_ptr, while the world's lists hold raw component pointers, so a removal goes in a fixed
 * order: teardown hooks, ForgetTornDown(), then freeing. Activation passes through
 * SyncComponent(), which a build holds back until its outermost EndBuild().
 */
#include "platform/World.h"

#include <algorithm>

#include "platform/Camera.h"
#include "platform/Collider.h"

namespace engine {
namespace {

// The object and all its descendants, parents before children.
std::vector<GameObject*> Subtree(GameObject& root) {
  std::vector<GameObject*> subtree{&root};
  // Grows while it is walked, hence the index. Root A with children B and C, and D under B, gives
  // A, B, C, D.
  for (size_t i = 0; i < subtree.size(); ++i)
    for (Transform* child : subtree[i]->transform().children())
      subtree.push_back(&child->gameObject());
  return subtree;
}

}  // namespace

World::World(Services services)
    : services_(services),
      persistent_(std::make_unique<Scene>(*this, std::string(kPersistentSceneName))) {}

World::~World() {
  // allScenes() returns a copy, so UnloadNow may erase from scenes_ during the loop; the
  // persistent scene comes last.
  for (Scene* scene : allScenes()) UnloadNow(*scene);
}

void World::EnterBackground() {
  services_.store.Flush();
  enteredBackground.Invoke();
}

void World::Step(double dt) {
  // Counted first, so a load asked for during this step is due at its end. With dt 0.02 and time
  // scale 0.5, deltaTime_ becomes 0.01 while the unscaled delta stays 0.02.
  ++frame_;
  inStep_ = true;
  unscaledDeltaTime_ = static_cast<float>(dt);
  deltaTime_ = static_cast<float>(dt * timeScale_);
  unscaledTime_ += dt;
  time_ += dt * timeScale_;

  adverts_->DeliverPending();
  // Replies that came since the last frame are there for this frame's updates and sequences.
  if (services_.http) services_.http->Poll();
  input_.DispatchToJoysticks();
  RunStarts();
  DispatchTap();
  RunFixedSteps();
  RunHook(updaters_, Component::kUpdate, [](Component& c) { c.Update(); });
  RunSequences();
  RunHook(lateUpdaters_, Component::kLateUpdate, [](Component& c) { c.LateUpdate(); });
  services_.audio.Advance(dt);
  // Destroys go before loads, so objects already marked get their teardown before a new scene is
  // built. inStep_ is still set here: a request made by a teardown hook counts for this frame.
  FlushDestroys();
  FlushLoads();
  input_.EndFrame();
  inStep_ = false;
}

// A press that no button took goes to the object under the pointer, through the active camera.
void World::DispatchTap() {
  const Camera* camera = activeCamera();
  if (!camera || !input_.GetPointerDown() || input_.pointerConsumed()) return;
  const auto hit = physics_.Raycast(camera->ScreenPointToRay(input_.pressPosition()));
  if (!hit) return;
  const Ref<GameObject> target(hit->collider->gameObject());
  for (const Ref<Component>& c : target->ComponentRefs())
    if (c && c->isActiveAndEnabled()) c->OnTapped();
}

void World::SendTrigger(GameObject& to, Collider& other, bool enter) {
  const Ref<Collider> otherRef(other);
  for (const Ref<Component>& c : to.ComponentRefs()) {
    // Checked again for each component, since an earlier handler may have disabled this one or
    // removed the other collider.
    if (!c || !otherRef || !c->isActiveAndEnabled()) continue;
    enter ? c->OnTriggerEnter(*otherRef) : c->OnTriggerExit(*otherRef);
  }
}

void World::CameraEnabled(Camera& camera) {
  // Erasing first keeps one entry per camera and moves it to the back, where activeCamera() looks.
  // Enabling A, B and A again leaves B, A; disabling A then makes B the active one.
  std::erase(cameras_, &camera);
  cameras_.push_back(&camera);
}

void World::CameraDisabled(Camera& camera) {
  std::erase(cameras_, &camera);
}

// Components drop out of the list once their hook turns out to be the base's empty one;
// destroys wait for the end of the frame, so none is freed meanwhile.
template <class F>
void World::RunHook(std::vector<Component*>& list, uint8_t hook, F&& f) {
  const size_t count = list.size();  // components created meanwhile wait for Start
  bool lacking = false;
  for (size_t i = 0; i < count; ++i) {
    Component* c = list[i];
    if (!c->started_ || c->destroyRequested_ || !c->activeNotified_) continue;
    f(*c);
    lacking |= (c->lacks_ & hook) != 0;
  }
  // Erasing waits until the loop is over so that no index shifts under it.
  if (lacking) std::erase_if(list, [hook](const Component* c) { return c->lacks_ & hook; });
}

void World::RunStarts() {
  bool started = false;
  // The size is read afresh each round, so an active component created by a Start() gets its own
  // Start() in the same pass. Inactive ones stay listed until a later frame finds them active.
  for (size_t i = 0; i < unstarted_.size(); ++i) {
    Component* c = unstarted_[i];
    if (c->started_ || !c->activeNotified_ || c->destroyRequested_) continue;
    c->started_ = started = true;
    c->Start();
  }
  if (started) std::erase_if(unstarted_, [](const Component* c) { return c->started_; });
}

void World::RunFixedSteps() {
  // Epsilon: 0.02 s steps accumulated from 1/60 s frames must not drift by a step.
  constexpr double kEpsilon = 1e-9;
  inFixedStep_ = true;
  // The remainder carries over: with time_ at 0.05 and fixedTime_ at 0, two steps run and about
  // 0.01 s waits for the next frame. At time scale 0 time_ stands still, so no step comes due.
  while (time_ - fixedTime_ >= kFixedDeltaTime - kEpsilon) {
    fixedTime_ += kFixedDeltaTime;
    RunHook(fixedUpdaters_, Component::kFixedUpdate, [](Component& c) { c.FixedUpdate(); });
    physics_.Step(kFixedDeltaTime);
  }
  inFixedStep_ = false;
}

void World::RunSequences() {
  // Runs started by a resumed sequence land behind this count and wait for the next frame. The
  // reference below survives growth of runs_, because each run lives in its own heap block.
  const size_t count = runs_.size();
  for (size_t i = 0; i < count; ++i) {
    SequenceRun& run = *runs_[i];
    if (run.finished() || run.suspendedFrame >= frame_) continue;
    const auto& ready = run.leaf.promise().ready;
    if (ready && ready()) run.Resume();
  }
  // Finished runs are destroyed after the loop, not on finishing, so the indexes above hold.
  std::erase_if(runs_, [](const std::shared_ptr<SequenceRun>& run) {
    if (!run->finished()) return false;
    run->Destroy();
    return true;
  });
}

SequenceHandle World::Run(Component& owner, Sequence sequence) {
  auto run = std::make_shared<SequenceRun>();
  run->world = this;
  run->owner = &owner;
  run->root = run->leaf = sequence.Release();
  if (!run->root) return {};
  run->root.promise().run = run.get();
  run->suspendedFrame = frame_;
  // The owner keeps weak references only; dropping the expired ones here stops its list from
  // growing with each run.
  std::erase_if(owner.runs_, [](const std::weak_ptr<SequenceRun>& w) { return w.expired(); });
  owner.runs_.push_back(run);
  runs_.push_back(run);
  // Runs the body up to its first wait inside this call, so the promise's link and both lists must
  // be set up before it.
  run->Resume();
  return SequenceHandle(run);
}

// --- activation -------------------------------------------------------------------------

void World::Register(Component& c) {
  // A new component is entered for all three update hooks; RunHook drops it from those it turns
  // out to lack.
  for (auto* list : {&components_, &unstarted_, &fixedUpdaters_, &updaters_, &lateUpdaters_})
    list->push_back(&c);
  if (buildDepth_ > 0)
    pendingAwake_.push_back(&c);
  else
    SyncComponent(c);
}

void World::EndBuild() {
  // Builds nest: Instantiate() inside a scene builder raises the depth to 2, and its own
  // EndBuild() returns here at 1. The components wake when the scene's build ends.
  if (--buildDepth_ > 0) return;
  // Taken out before the loop because an Awake() may instantiate a prefab, which fills and empties
  // pendingAwake_ again.
  auto pending = std::move(pendingAwake_);
  pendingAwake_.clear();
  for (Component* c : pending) SyncComponent(*c);
}

void World::SyncActivation(GameObject& root) {
  if (buildDepth_ > 0) return;  // the build's end wakes everything in order
  for (size_t i = 0; i < root.components_.size(); ++i) SyncComponent(*root.components_[i]);
  // A copy, since hooks run below may re-parent objects and change the original list.
  const auto children = root.transform().children();
  for (Transform* child : children) SyncActivation(child->gameObject());
}

void World::SyncComponent(Component& c) {
  // A component being torn down gets at most its closing OnDisable(), never Awake() or OnEnable().
  if (c.destroyRequested_ && c.activeNotified_) {
    c.activeNotified_ = false;
    c.OnDisable();
    return;
  }
  if (c.destroyRequested_) return;
  const bool objectActive = c.gameObject_->activeInHierarchy();
  if (objectActive && !c.awoken_) {
    // Set before the hook, like activeNotified_ below, so that a nested sync from inside it does
    // not call it twice.
    c.awoken_ = true;
    c.Awake();
  }
  // enabled_ is read after Awake(), so a component that disables itself there gets no OnEnable().
  const bool active = objectActive && c.enabled_;
  if (active && !c.activeNotified_ && c.awoken_) {
    c.activeNotified_ = true;
    c.OnEnable();
  } else if (!active && c.activeNotified_) {
    c.activeNotified_ = false;
    c.OnDisable();
  }
}

// --- objects ----------------------------------------------------------------------------

GameObject& World::CreateObject(std::string name, Transform* parent) {
  Scene& scene = parent ? parent->gameObject().scene() : (active_ ? *active_ : *persistent_);
  return scene.CreateObject(std::move(name), parent);
}

GameObject& World::Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation,
                               Transform* parent) {
  BeginBuild();
  GameObject& go = CreateObject(prefab.name, parent);
  // Placed before the builder runs and before EndBuild() wakes anything, so both find the object
  // at its position.
  go.transform().SetPositionAndRotation(position, rotation);
  if (prefab.build) prefab.build(go);
  EndBuild();
  return go;
}

void World::Destroy(GameObject& go) {
  if (go.destroyRequested_) return;
  // Marks the object at once, which hides it from Find() and drops repeated requests. Its children
  // are gathered only when the destroy is carried out.
  go.destroyRequested_ = true;
  destroyObjects_.emplace_back(&go);
}

void World::Destroy(Component& c) {
  if (c.destroyRequested_) return;
  // The flag stays unset here: TeardownComponent takes it to mean that the hooks have already run
  // and would skip them.
  destroyComponents_.emplace_back(&c);
}

void World::FlushDestroys() {
  // Loops because teardown hooks may ask for more destroys; the lists are moved out first so that
  // those requests don't disturb the iteration.
  while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
    auto components = std::move(destroyComponents_);
    destroyComponents_.clear();
    for (auto& ref : components)
      if (Component* c = ref.get()) DestroyComponentNow(*c);
    auto objects = std::move(destroyObjects_);
    destroyObjects_.clear();
    for (auto& ref : objects)
      if (GameObject* go = ref.get()) DestroyNow(*go);
  }
}

// Hooks only: the component stays listed (and alive) until ForgetTornDown, so that handlers
// running meanwhile may still search the lists.
void World::TeardownComponent(Component& c) {
  if (c.destroyRequested_) return;
  c.destroyRequested_ = true;
  // With the flag set this can only send OnDisable(). Sequences stop next, and OnDestroy() comes
  // last, only for a component that had its Awake().
  SyncComponent(c);
  c.StopAllSequences();
  if (c.awoken_) c.OnDestroy();
}

// One pass over each list, however many went: unloading a big scene stays linear.
void World::ForgetTornDown() {
  for (auto* list : {&components_, &unstarted_, &fixedUpdaters_, &updaters_, &lateUpdaters_})
    std::erase_if(*list, [](const Component* c) { return c->destroyRequested_; });
}

void World::TeardownObjects(const std::vector<GameObject*>& objects) {
  for (GameObject* go : objects) {
    go->destroyRequested_ = true;
    for (size_t i = 0; i < go->components_.size(); ++i) TeardownComponent(*go->components_[i]);
  }
}

void World::DestroyComponentNow(Component& c) {
  TeardownComponent(c);
  ForgetTornDown();
  auto& list = c.gameObject_->components_;
  std::erase_if(list, [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
}

void World::DestroyNow(GameObject& root) {
  const std::vector<GameObject*> subtree = Subtree(root);
  TeardownObjects(subtree);
  ForgetTornDown();
  // The parent must let go of the root before it is freed, or its child list would keep a dangling
  // pointer.
  root.transform().DetachFromParent();
  auto& objects = root.scene().objects_;
  std::erase_if(objects, [&](const std::unique_ptr<GameObject>& go) {
    return std::find(subtree.begin(), subtree.end(), go.get()) != subtree.end();
  });
}

GameObject* World::Find(std::string_view name) const {
  for (Scene* scene : allScenes())
    for (const auto& go : scene->objects_)
      if (go->name == name && go->activeInHierarchy() && !go->destroyRequested_) return go.get();
  return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
  auto all = FindGameObjectsWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> found;
  for (Scene* scene : allScenes())
    for (const auto& go : scene->objects_)
      if (go->tag == tag && go->activeInHierarchy() && !go->destroyRequested_)
        found.push_back(go.get());
  return found;
}

// --- scenes -----------------------------------------------------------------------------

void World::RegisterScene(std::string name, SceneBuilder builder) {
  builders_[std::move(name)] = std::move(builder);
}

std::vector<std::string> World::SceneNames() const {
  std::vector<std::string> names;
  for (const auto& [name, builder] : builders_) names.push_back(name);
  return names;
}

AsyncOperation World::LoadScene(std::string_view name) {
  AsyncOperation op;
  if (!HasScene(name)) {
    log().Error("Scene '" + std::string(name) + "' is not registered; nothing was loaded.");
    // Done as well as failed, so a sequence waiting on isDone() goes on instead of hanging.
    op.state_->done = op.state_->failed = true;
    return op;
  }
  loads_.push_back({std::string(name), false, false, RequestFrame(), op});
  return op;
}

AsyncOperation World::LoadSceneAdditive(std::string_view name) {
  AsyncOperation op;
  if (!HasScene(name)) {
    log().Error("Scene '" + std::string(name) + "' is not registered; nothing was loaded.");
    op.state_->done = op.state_->failed = true;
    return op;
  }
  // Asked for during frame 10 this is due in frame 11, a single load in frame 10. Between frames
  // 10 and 11 the two are due in 12 and 11.
  loads_.push_back({std::string(name), true, false, RequestFrame() + 1, op});
  return op;
}

AsyncOperation World::UnloadScene(std::string_view name) {
  AsyncOperation op;
  // Searches scenes_ only, so the persistent scene cannot be unloaded by name, nor can one whose
  // load is still queued.
  if (!FindScene(name)) {
    log().Error("Scene '" + std::string(name) + "' is not loaded; nothing was unloaded.");
    op.state_->done = op.state_->failed = true;
    return op;
  }
  loads_.push_back({std::string(name), false, true, RequestFrame(), op});
  return op;
}

void World::FlushLoads() {
  // Keeps the order of the requests. Due frames 10, 11, 10 in frame 10 run the first and third and
  // leave the second queued.
  auto due = std::stable_partition(loads_.begin(), loads_.end(),
                                   [&](const PendingLoad& l) { return l.dueFrame <= frame_; });
  std::vector<PendingLoad> now(std::make_move_iterator(loads_.begin()),
                               std::make_move_iterator(due));
  loads_.erase(loads_.begin(), due);
  for (PendingLoad& load : now) {
    if (load.unload) {
      // Looked up again, since an earlier load of this batch may have removed the scene; the
      // unload then still counts as done.
      if (Scene* scene = FindScene(load.name)) UnloadNow(*scene);
    } else {
      BuildScene(load.name, load.additive);
    }
    load.op.state_->done = true;
    if (!load.unload) sceneLoaded.Invoke(load.name);
  }
}

void World::BuildScene(const std::string& name, bool additive) {
  if (!additive) {
    while (!scenes_.empty()) UnloadNow(*scenes_.back());
  }
  scenes_.push_back(std::make_unique<Scene>(*this, name));
  Scene& scene = *scenes_.back();
  // Set before the builder runs, so parentless objects made through CreateObject() land in the new
  // scene. An additive load leaves an existing active scene in place, so its builder must create
  // through the scene it is handed.
  if (!additive || !active_) active_ = &scene;
  BeginBuild();
  builders_.at(name)(scene);
  EndBuild();
}

void World::UnloadNow(Scene& scene) {
  physics_.SetQuiet(true);
  // All hooks of the scene run before anything is freed, so an OnDestroy() can still reach the
  // scene's other objects.
  for (GameObject* root : scene.rootObjects()) TeardownObjects(Subtree(*root));
  physics_.SetQuiet(false);
  ForgetTornDown();
  scene.objects_.clear();
  // The persistent scene is emptied but stays, as it is not in scenes_. For others the active role
  // passes to the longest loaded scene left.
  if (&scene == persistent_.get()) return;
  if (active_ == &scene) active_ = nullptr;
  std::erase_if(scenes_, [&](const std::unique_ptr<Scene>& s) { return s.get() == &scene; });
  if (!active_ && !scenes_.empty()) active_ = scenes_.front().get();
}

Scene* World::FindScene(std::string_view name) const {
  // The same name can be loaded twice additively; the earlier one is found.
  for (const auto& s : scenes_)
    if (s->name() == name) return s.get();
  return nullptr;
}

std::vector<Scene*> World::loadedScenes() const {
  std::vector<Scene*> out;
  for (const auto& s : scenes_) out.push_back(s.get());
  return out;
}

std::vector<Scene*> World::allScenes() const {
  std::vector<Scene*> out = loadedScenes();
  out.push_back(persistent_.get());
  return out;
}

void World::DontDestroyOnLoad(GameObject& root) {
  // Climbs to the topmost parent because a tree must stay in one scene: a parent left behind would
  // be freed under its child.
  GameObject* top = &root;
  while (top->transform().parent()) top = &top->transform().parent()->gameObject();
  Scene& from = top->scene();
  if (&from == persistent_.get()) return;
  for (GameObject* go : Subtree(*top)) {
    auto it = std::find_if(from.objects_.begin(), from.objects_.end(),
                           [&](const std::unique_ptr<GameObject>& p) { return p.get() == go; });
    // Only ownership moves; the object keeps its address, so raw pointers to it stay valid. scene_
    // must follow, as DestroyNow() looks for the object in its scene's list.
    persistent_->objects_.push_back(std::move(*it));
    from.objects_.erase(it);
    go->scene_ = persistent_.get();
  }
}

}  // namespace engine
