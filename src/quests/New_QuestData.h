#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "characters/CharacterTemplate.h"
#include "characters/PropTemplate.h"
#include "dialogue/Vorra_DialogueData.h"
#include "platform/Math.h"
#include "quests/QuestType.h"

// One authored quest. Lists may be absent (never authored) or present and empty; the game
// tests for absence, so the two stay apart. Pointers lead into the loaded content, which
// outlives every quest manager.
struct New_QuestData {
  template <typename T>
  using List = std::optional<std::vector<T>>;
  using OptionalDialogues = std::optional<DialogueList>;

  // Quests Info
  QuestType questActivateButton = QuestType::None;
  std::string questName;
  std::string questInfoPanel;
  int32_t coinRequirement = 0;
  int32_t coinAfter_ADS = 0;
  std::string questSprite;  // picture name; empty when none
  engine::Vector3 questPos;
  engine::Vector3 questSpawnPoint;
  engine::Quaternion questSpawnPoint_playerRotation;
  engine::Vector3 questRotation;  // Euler degrees

  // DisableIndex
  List<int32_t> yard_DisabledCharacterIndex;
  List<int32_t> home_DisabledCharacterIndex;

  // Spawn Info
  List<const CharacterTemplate*> spawnCharacters;
  List<engine::Vector3> spawnPoints;
  List<engine::Quaternion> rotationSpawnPoints;

  // Conditions
  bool isDialogueActiveWhileWalking = false;
  bool isMoving = false;
  List<engine::Vector3> movePoints;
  bool isActiveAfterChangeScene = false;
  bool isFollowing = false;
  bool isAtHome_Yard = false;
  bool isAtHome_Inner = false;
  bool isAtHome_AAL = false;
  bool isEndPart = false;
  bool isEndPart_Inner = false;
  bool isOnlyDialogue = false;
  bool isBlackPageAppear = false;
  bool isAfterWhileAppear = false;
  bool isDialogueTrigger = false;
  bool isRinging = false;
  bool isRingingAfterBuy = false;
  bool isSpawnedObjMustDestroy = false;
  const PropTemplate* spawnObj = nullptr;
  engine::Vector3 objPos;

  // Characters
  List<const CharacterTemplate*> charactersBetweenDialogues;
  List<engine::Quaternion> charactersBetweenRotationPoints;
  List<engine::Vector3> charactersBetweenSpawnPoints;
  List<engine::Vector3> charactersBetweenGoPoint;

  // Dialogues
  OptionalDialogues beforeBuyDialogues;
  OptionalDialogues afterBuyDialogues;
  OptionalDialogues dontHaveEnoughCoinDialogues;
  OptionalDialogues backToGameplayFromAnyHome;
  OptionalDialogues aalHomeInnerDialogue;

  // Yard & Home Dialogues
  OptionalDialogues yardDialogues;
  OptionalDialogues innerDialogues;
};
