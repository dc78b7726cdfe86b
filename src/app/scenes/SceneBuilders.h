/*
 * Declares the scene builders, which share one signature, the scene to fill and the loaded
 * content, except for the menu's, which also needs to know about the saved game.
 */
#pragma once

#include <string_view>

#include "content/Content.h"
#include "flow/NewGame.h"
#include "platform/Scene.h"

// Builders of the game's scenes; each fills the freshly opened scene.
void BuildStartup(engine::Scene& scene, const content::Content& content);
// An empty saveNotice means that no notice is shown; keepAside is passed on to the new-game
// question.
void BuildMenu(engine::Scene& scene, const content::Content& content, const std::string& saveNotice,
               const KeepSavedGame& keepAside);
void BuildGameplay(engine::Scene& scene, const content::Content& content);
void BuildHomeYard(engine::Scene& scene, const content::Content& content);
void BuildHomeInner(engine::Scene& scene, const content::Content& content);
void BuildYardAal(engine::Scene& scene, const content::Content& content);
void BuildHomeAal(engine::Scene& scene, const content::Content& content);
void BuildStore(engine::Scene& scene, const content::Content& content);
void BuildMarket(engine::Scene& scene, const content::Content& content);
