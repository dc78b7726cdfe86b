/*
 * Runs the notes, pause and passers-by builders, in that order.
 */
#include "app/scenes/GameplayTown.h"

void BuildTownExtras(const SceneParts& parts, GameplayTown& town) {
  BuildTownNotes(parts, town);
  BuildTownPause(parts, town);
  BuildTownPassersBy(parts);
}
