#pragma once

#include "app/scenes/SceneParts.h"

// The menu's gift control, the phone's dial pad and the gift window with its card.
void BuildMenuGifts(const SceneParts& parts);
