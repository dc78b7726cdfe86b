/*
 * Creates the character manager around the player's object, puts the coin counter on the HUD and
 * creates the apprentice. The HUD and the player must already be in the town. The apprentice's
 * reference is left there for BuildTownEconomy, which gives him his offers and his button.
 */
#include "app/scenes/GameplayTown.h"
#include "app/scenes/Widgets.h"
#include "characters/PlayerMovement.h"
#include "characters/Vorra_CharacterManager.h"
#include "economy/CoinManager.h"
#include "economy/Shagerd_M.h"
#include "platform/Text.h"

void BuildTownCharacters(const SceneParts& parts, GameplayTown& town) {
  engine::Scene& scene = parts.scene();
  Vorra_CharacterManager& characters =
      scene.CreateObject("characterManager").AddComponent<Vorra_CharacterManager>();
  characters.playerTransform = &town.player->gameObject();
  characters.distanceToRemove = parts.Number("characterManager", "distanceToRemove", 60);

  Panel(parts, "coinIcon", {64, 64}, {70, 1020}, engine::Color::White(), &town.hud->transform());
  engine::GameObject& coins =
      parts.Widget("coinText", {260, 80}, {170, 1020}, &town.hud->transform());
  coins.AddComponent<CoinManager>()._coinText = &coins.AddComponent<engine::Text>();
  town.apprentice = &scene.CreateObject("shagerdManager").AddComponent<Shagerd_M>();
}
