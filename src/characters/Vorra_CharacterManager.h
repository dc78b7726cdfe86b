/*
 * Declares the spawning and walking interface and the lists its methods share. List arguments are
 * optional: spawning with one absent creates nobody, and walking without points goes straight to
 * the callback. Walks match character i with point i. Following and the watch over characters left
 * behind both depend on playerTransform being set.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

struct CharacterTemplate;
class Vorra_CharacterBehaviour;

// Creates the story characters a quest names, walks them to points, and forgets or removes
// them once the player has walked far enough away.
class Vorra_CharacterManager : public engine::Component {
 public:
  using CharacterList = std::vector<engine::Ref<Vorra_CharacterBehaviour>>;
  using Templates = std::optional<std::vector<const CharacterTemplate*>>;
  using Points = std::optional<std::vector<engine::Vector3>>;
  using Rotations = std::optional<std::vector<engine::Quaternion>>;

  static Vorra_CharacterManager* Instance;

  // Refilled by each SpawnCharacters call and emptied when a MoveCharacters walk ends.
  CharacterList currentSpawnedCharacters;
  // Grows with each finished MoveCharacters walk until one member is removed for distance, then
  // starts over empty.
  CharacterList previousSpawnedCharacters;
  // Gathered at quest 32, and rajab at quest 36; the manager itself never empties either.
  CharacterList hana;
  CharacterList rajab;
  engine::Ref<engine::GameObject> playerTransform;
  // A previous character farther than this from playerTransform is removed.
  float distanceToRemove = 0;

  void SpawnCharacters(const Templates& characters, const Points& spawnPoints,
                       const Rotations& rotationPoints);
  void MoveCharacters(CharacterList characters, Points movePoints,
                      std::function<void()> onComplete);
  // Start the returned sequence on this manager.
  engine::Sequence MoveCharactersSequence(CharacterList characters, Points movePoints,
                                          std::function<void()> onComplete);
  // Indices outside the current list are ignored.
  void ActivateFollowingOnCharacter(int32_t followerIndex, float desiredFollowDistance);
  void SpawnBetweenCharacters(const Templates& characters, const Points& spawnPoints,
                              const Rotations& rotationPoints);
  void MoveBetweenCharacters(CharacterList characters, Points movePoints,
                             std::function<void()> onComplete);
  // Start the returned sequence on this manager.
  engine::Sequence MoveBetweenCharactersSequence(CharacterList characters, Points movePoints,
                                                 std::function<void()> onComplete);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static constexpr std::string_view kQuestIndexKey = "currentQuestIndex";

  int32_t CurrentQuestIndex() const;
  Vorra_CharacterBehaviour* Create(const CharacterTemplate* figure, engine::Vector3 position,
                                   engine::Quaternion rotation);
  void RemoveFarPreviousCharacter();
};
