#pragma once

#include "app/scenes/SceneParts.h"
#include "platform/Color.h"

class CoinManager;
namespace FastFood {
class Core;
}
namespace engine {
class Button;
}

// The steps of building "Market", in drawing order (later steps lie on top and take the
// pointer first): the stage with the customer, the board and the cash counter; the menu; the
// bar with the timer and takings; the pages that cover everything while they show.
void BuildMarketStage(const SceneParts& parts, FastFood::Core& core);
void BuildMarketMenu(const SceneParts& parts, FastFood::Core& core);
void BuildMarketBar(const SceneParts& parts, FastFood::Core& core);
void BuildMarketPages(const SceneParts& parts, FastFood::Core& core, CoinManager& coins);

// How much larger the shop's names and prices are drawn for the player's text size.
float MarketTextScale(const SceneParts& parts);
// Names of items shrink to fit their boxes, but never below this.
inline constexpr float kSmallestItemName = 26;

// A full-screen cover for a page: drawn in `dim`, and a control of its own so that no tap
// reaches what lies under it while the page shows.
engine::GameObject& CoverPage(const SceneParts& parts, std::string_view name, engine::Color dim);
// A button drawn by its picture alone (the layout's art).
engine::Button& PictureButton(const SceneParts& parts, std::string_view name, engine::Vector2 size,
                              engine::Vector2 at, engine::Transform* parent = nullptr);
