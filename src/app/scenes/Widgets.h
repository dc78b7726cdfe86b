#pragma once

#include <string_view>

#include "app/scenes/SceneParts.h"
#include "platform/Button.h"
#include "platform/Color.h"

// A coloured rectangle of the interface (a panel, a cover, a highlight).
engine::GameObject& Panel(const SceneParts& parts, std::string_view name, engine::Vector2 size,
                          engine::Vector2 at, engine::Color color,
                          engine::Transform* parent = nullptr);
// A panel in the interface's one style (indigo in a gold frame, as the menu's), or in the
// picture its layout names; `art` picks another picture of the style ("ui/card").
engine::GameObject& StyledPanel(const SceneParts& parts, std::string_view name,
                                engine::Vector2 size, engine::Vector2 at,
                                engine::Transform* parent = nullptr,
                                std::string_view art = "ui/panel");
// A panel the player reads, in the interface's style: over a dimmed screen that takes every
// press its own controls do not (drawn over the town's HUD, so no button of the HUD shows
// over it), and growing with the player's text size about its centre.
engine::GameObject& ReadingPanel(const SceneParts& parts, std::string_view name,
                                 engine::Vector2 size, engine::Vector2 at,
                                 std::string_view art = "ui/panel");
// A button with its right-to-left label, from the layout's labels.
engine::Button& LabelledButton(const SceneParts& parts, std::string_view name, engine::Vector2 size,
                               engine::Vector2 at, engine::Transform* parent = nullptr);
// Calls `method` on `target` when the button is pressed, while the target lives.
template <class T>
void OnClick(engine::Button& button, T& target, void (T::*method)()) {
  button.onClick.Subscribe([ref = engine::Ref<T>(target), method] {
    if (ref) (ref.get()->*method)();
  });
}
