#pragma once

#include "app/scenes/SceneParts.h"

class CoinManager;
class GameManager;
class New_QuestManager;
class New_QuestPanel;
class PlayerMovement;
class Shagerd_M;
class ShopPart;
class Vorra_DialogueManager;

namespace engine {
class Button;
class FloatingJoystick;
class RtlText;
}  // namespace engine

// The layout entry the quest places are copied from; it is no object of its own.
inline constexpr std::string_view kQuestPlaceTemplate = "questPlace";

// What the town's builder steps hand on to each other.
struct GameplayTown {
  engine::Ref<engine::FloatingJoystick> joystick;
  engine::Ref<engine::GameObject> hud;
  engine::Ref<PlayerMovement> player;
  engine::Ref<PlayerMovement> player_Fanoos;
  engine::Ref<engine::Camera> camera;
  engine::Ref<engine::Button> questButtons[4];  // Enter, Buy, Investigate, Speak
  engine::Ref<engine::RtlText> currentQuestText;
  // The compass, work and purchase tutorials, and what the work-place arrow leads to.
  engine::Ref<engine::GameObject> hints[4];
  engine::Ref<New_QuestPanel> questPanel;
  engine::Ref<engine::Button> acceptButton;
  engine::Ref<ShopPart> shopPanel;
  engine::Ref<Shagerd_M> apprentice;
  engine::Ref<GameManager> controller;
  engine::Ref<engine::Button> historyButton;  // on the dialogue box
};

// The steps of building "Gameplay", in the order the town needs them (creation order is start
// order): the interface, the figures and camera, the dialogue and character managers, the
// coins and apprentice, the town controller, the quest manager, the economy's pieces.
void BuildTownHud(const SceneParts& parts, GameplayTown& town);
void BuildTownShop(const SceneParts& parts, GameplayTown& town);
void BuildTownFigures(const SceneParts& parts, GameplayTown& town);
void BuildTownDialogue(const SceneParts& parts, GameplayTown& town);
void BuildTownCharacters(const SceneParts& parts, GameplayTown& town);
void BuildTownController(const SceneParts& parts, GameplayTown& town);
void BuildTownQuests(const SceneParts& parts, GameplayTown& town);
// The apprentice, the advert panels and payment, and the work place with its arrow.
void BuildTownEconomy(const SceneParts& parts, GameplayTown& town);
// Later pieces of the town, each feature's in its own file: notes and journal, pause, music,
// passers-by.
void BuildTownExtras(const SceneParts& parts, GameplayTown& town);
void BuildTownCovers(const SceneParts& parts, GameplayTown& town);
void BuildTownNotes(const SceneParts& parts, GameplayTown& town);
void BuildTownPause(const SceneParts& parts, GameplayTown& town);
void BuildTownPassersBy(const SceneParts& parts);
