#pragma once

#include <string>
#include <string_view>

#include "app/scenes/SceneParts.h"

namespace engine {
class RtlText;
}

// Interface pieces the shop and the economy's panels are made of.
namespace economy_widgets {

// A centred right-to-left text with its label from the layout.
engine::RtlText& Caption(const SceneParts& parts, std::string_view name, engine::Vector2 size,
                         engine::Vector2 at, engine::Transform* parent, float fontSize = 36);
// A picture of the interface (art/NAME).
engine::GameObject& Picture(const SceneParts& parts, std::string_view name, std::string art,
                            engine::Vector2 size, engine::Vector2 at, engine::Transform* parent);

}  // namespace economy_widgets
