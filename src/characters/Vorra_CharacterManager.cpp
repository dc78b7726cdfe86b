/*
 * Spawns a quest's characters, walks them to points over many frames and clears away one that is
 * left behind. SpawnCharacters fills the current list; a finished MoveCharacters walk moves that
 * list to the previous one, which Update watches for distance from the player.
 * SpawnBetweenCharacters records its characters with New_QuestManager instead, and neither it nor
 * MoveBetweenCharacters touches those two lists. Walks run as sequences on this component and
 * report their end through a callback, which also runs when a walk cannot start.
 */
#include "characters/Vorra_CharacterManager.h"

#include "characters/CharacterTemplate.h"
#include "characters/Vorra_CharacterBehaviour.h"
#include "platform/World.h"
#include "quests/New_QuestManager.h"

namespace {

constexpr float kArrived = 0.1f;
constexpr int32_t kHanaQuest = 32;
constexpr int32_t kRajabQuest = 36;
constexpr int32_t kFollowSwapQuest = 7;

// Points and rotations are read by character index, so each list must be at least as long as the
// characters'; extra entries are ignored.
bool CanSpawn(const Vorra_CharacterManager::Templates& characters,
              const Vorra_CharacterManager::Points& points,
              const Vorra_CharacterManager::Rotations& rotations) {
  return characters && points && rotations && !characters->empty() &&
         points->size() >= characters->size() && rotations->size() >= characters->size();
}

// An empty character list counts as unable to walk, which sends the caller straight to its
// callback.
bool CanWalk(const Vorra_CharacterManager::CharacterList& characters,
             const Vorra_CharacterManager::Points& points) {
  return points && !characters.empty() && points->size() >= characters.size();
}

void Run(const std::function<void()>& callback) {
  if (callback) callback();
}

// One frame's step of a walk; true while the character is still short of the point.
bool StepToward(Vorra_CharacterBehaviour& c, engine::Vector3 point, float speed, float dt) {
  engine::Transform& t = c.transform();
  // A speed of 0 never closes the distance, so a walk needs positive speeds to end.
  t.SetPosition(engine::Vector3::MoveTowards(t.position(), point, speed * dt));
  return engine::Vector3::Distance(t.position(), point) > kArrived;
}

void Append(Vorra_CharacterManager::CharacterList& to,
            const Vorra_CharacterManager::CharacterList& from) {
  to.insert(to.end(), from.begin(), from.end());
}

}  // namespace

Vorra_CharacterManager* Vorra_CharacterManager::Instance = nullptr;

void Vorra_CharacterManager::Awake() {
  Instance = this;
}

void Vorra_CharacterManager::OnDestroy() {
  // An older manager that goes away late must not unregister its successor.
  if (Instance == this) Instance = nullptr;
}

int32_t Vorra_CharacterManager::CurrentQuestIndex() const {
  return world().store().GetInt(kQuestIndexKey);
}

Vorra_CharacterBehaviour* Vorra_CharacterManager::Create(const CharacterTemplate* figure,
                                                         engine::Vector3 position,
                                                         engine::Quaternion rotation) {
  // The caller stores this null as an empty entry, so the positions after it still match their
  // points.
  if (!figure) return nullptr;
  engine::GameObject& go =
      world().Instantiate(Vorra_CharacterBehaviour::FromTemplate(*figure), position, rotation);
  return go.GetComponent<Vorra_CharacterBehaviour>();
}

void Vorra_CharacterManager::SpawnCharacters(const Templates& characters, const Points& spawnPoints,
                                             const Rotations& rotationPoints) {
  // Cleared before the check, so a call with unusable lists leaves nobody current.
  currentSpawnedCharacters.clear();
  if (!CanSpawn(characters, spawnPoints, rotationPoints)) return;
  const int32_t quest = CurrentQuestIndex();
  for (size_t i = 0; i < characters->size(); ++i) {
    currentSpawnedCharacters.emplace_back(
        Create((*characters)[i], (*spawnPoints)[i], (*rotationPoints)[i]));
    // The quest-36 moving lines count positions in these lists, repeats included.
    if (quest == kHanaQuest) Append(hana, currentSpawnedCharacters);
    // Each pass appends the whole list so far: figures A, B, C leave A, A, B, A, B, C. Appending
    // once after the loop would shift the positions that the moving lines count.
    if (quest == kRajabQuest) Append(rajab, currentSpawnedCharacters);
  }
}

void Vorra_CharacterManager::MoveCharacters(CharacterList characters, Points movePoints,
                                            std::function<void()> onComplete) {
  StartSequence(
      MoveCharactersSequence(std::move(characters), std::move(movePoints), std::move(onComplete)));
}

// The arguments are held by value because the coroutine outlives the call that started it.
engine::Sequence Vorra_CharacterManager::MoveCharactersSequence(CharacterList characters,
                                                                Points movePoints,
                                                                std::function<void()> onComplete) {
  if (!CanWalk(characters, movePoints)) {
    // A walk that cannot start still reports its end, or whatever waits for it would never go on.
    Run(onComplete);
    co_return;
  }
  bool moving = true;
  while (moving) {
    moving = false;
    for (size_t i = 0; i < characters.size(); ++i) {
      Vorra_CharacterBehaviour* c = characters[i].get();
      // A character removed during the walk no longer holds it up.
      if (!c) continue;
      const bool away = StepToward(*c, (*movePoints)[i], c->runSpeed, world().deltaTime());
      c->SetWalk(away);
      moving = moving || away;
    }
    co_await engine::NextFrame();
  }
  // Everyone current is handed over, whoever walked. This comes before the callback, so that a
  // SpawnCharacters call made there does not clear them unrecorded.
  Append(previousSpawnedCharacters, currentSpawnedCharacters);
  currentSpawnedCharacters.clear();
  world().log().Info("currentSpawnedCharacters.Clear() !!!! ");
  Run(onComplete);
}

void Vorra_CharacterManager::ActivateFollowingOnCharacter(int32_t followerIndex,
                                                          float desiredFollowDistance) {
  // The index counts in the current list, which a finished MoveCharacters walk empties.
  if (followerIndex < 0 || static_cast<size_t>(followerIndex) >= currentSpawnedCharacters.size())
    return;
  Vorra_CharacterBehaviour* c = currentSpawnedCharacters[followerIndex].get();
  if (!c) return;
  c->isFollowing = true;
  // At this quest the new follower takes over from the one of the quest before.
  if (CurrentQuestIndex() == kFollowSwapQuest &&
      static_cast<size_t>(followerIndex) < previousSpawnedCharacters.size()) {
    if (auto* earlier = previousSpawnedCharacters[followerIndex].get())
      earlier->isFollowing = false;
  }
  c->followTarget = playerTransform;
  c->followDistance = desiredFollowDistance;
}

void Vorra_CharacterManager::SpawnBetweenCharacters(const Templates& characters,
                                                    const Points& spawnPoints,
                                                    const Rotations& rotationPoints) {
  if (!CanSpawn(characters, spawnPoints, rotationPoints)) return;
  New_QuestManager* quests = New_QuestManager::Instance;
  for (size_t i = 0; i < characters->size(); ++i) {
    engine::Ref<Vorra_CharacterBehaviour> c =
        Create((*characters)[i], (*spawnPoints)[i], (*rotationPoints)[i]);
    // Added behind what the list already holds; nothing is cleared here.
    if (quests) quests->charactersBetweenDialogues_Spawned.push_back(c);
  }
}

void Vorra_CharacterManager::MoveBetweenCharacters(CharacterList characters, Points movePoints,
                                                   std::function<void()> onComplete) {
  StartSequence(MoveBetweenCharactersSequence(std::move(characters), std::move(movePoints),
                                              std::move(onComplete)));
}

// One character steps per frame, in turn; a pass ends the walk when the last character
// still in the scene has arrived, whatever the others' state. A walk whose characters have
// all been removed ends too, so its dialogue goes on.
engine::Sequence Vorra_CharacterManager::MoveBetweenCharactersSequence(
    CharacterList characters, Points movePoints, std::function<void()> onComplete) {
  if (!CanWalk(characters, movePoints)) {
    Run(onComplete);
    co_return;
  }
  bool moving = true;
  bool anyLeft = true;
  while (moving && anyLeft) {
    anyLeft = false;
    for (size_t i = 0; i < characters.size(); ++i) {
      if (Vorra_CharacterBehaviour* c = characters[i].get()) {
        anyLeft = true;
        const engine::Vector3 point = (*movePoints)[i];
        moving = engine::Vector3::Distance(c->transform().position(), point) > kArrived;
        // Distance is tested before the step, so a character that arrives by this step is noticed
        // only on the next pass.
        if (moving) StepToward(*c, point, c->betweenSpawnSpeed, world().deltaTime());
        c->SetWalk(moving);
      }
      // The wait sits inside the loop, so with three entries each steps every third frame: at
      // betweenSpawnSpeed 6 it covers about 2 units per second. An empty entry costs a frame too.
      co_await engine::NextFrame();
    }
  }
  Run(onComplete);
}

void Vorra_CharacterManager::Update() {
  RemoveFarPreviousCharacter();
}

// Removes the last previous character that is out of range and stops watching the rest.
void Vorra_CharacterManager::RemoveFarPreviousCharacter() {
  if (!playerTransform || previousSpawnedCharacters.empty()) return;
  const engine::Vector3 player = playerTransform->transform().position();
  // Testing and lowering in one step lets an unsigned index count down through 0.
  for (size_t i = previousSpawnedCharacters.size(); i-- > 0;) {
    Vorra_CharacterBehaviour* c = previousSpawnedCharacters[i].get();
    // With a limit of 30 and distances 5, 50 and 10, entry 1 is removed; exactly 30 still counts
    // as near.
    if (!c || engine::Vector3::Distance(c->transform().position(), player) <= distanceToRemove)
      continue;
    world().Destroy(c->gameObject());
    previousSpawnedCharacters.clear();
    return;
  }
}
