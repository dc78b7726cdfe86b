#pragma once

#include "content/Content.h"
#include "platform/World.h"

// Registers every scene of the game with its builder. The content outlives the world.
void RegisterTownScenes(engine::World& world, const content::Content& content);
