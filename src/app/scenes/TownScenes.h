#pragma once

#include "content/Content.h"
#include "flow/NewGame.h"
#include "platform/World.h"

#include <string>
#include <string_view>
#include <vector>

// Registers every scene of the game with its builder. The content outlives the world. The
// menu shows `saveNotice` when there is one (a damaged save was replaced, say); its new game
// keeps the saved one aside with `keepAside`.
void RegisterTownScenes(engine::World& world, const content::Content& content,
                        std::string saveNotice = {}, KeepSavedGame keepAside = {});

// The names of the scenes RegisterTownScenes registers, the start-up scene first.
std::vector<std::string_view> TownSceneNames();
