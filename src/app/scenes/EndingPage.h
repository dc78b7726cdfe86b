#pragma once

#include "app/scenes/SceneParts.h"

// The page the story ends on: the night town behind a card with the game's title, «پایان», a
// closing line, the people of the story and who made it, all centred; a tap goes on to the
// menu once the page says so.
engine::GameObject& BuildEndingPage(const SceneParts& parts);
