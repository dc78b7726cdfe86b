#pragma once

#include <memory>

#include "content/Content.h"
#include "platform/HouseAdvert.h"

// The game's own advert, as the start-up scene's layout authors it ("houseAdvert").
std::unique_ptr<engine::HouseAdvert> MakeHouseAdvert(engine::World& world,
                                                     const content::Content& content);
