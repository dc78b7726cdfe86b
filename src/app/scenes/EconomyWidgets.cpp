/*
 * Makes text and picture widgets under a given parent, and returns them so that the caller can
 * adjust them further.
 */
#include "app/scenes/EconomyWidgets.h"

#include "platform/Image.h"
#include "platform/RtlText.h"

namespace economy_widgets {

engine::RtlText& Caption(const SceneParts& parts, std::string_view name, engine::Vector2 size,
                         engine::Vector2 at, engine::Transform* parent, float fontSize) {
  engine::RtlText& text = parts.Widget(name, size, at, parent).AddComponent<engine::RtlText>();
  // The name does double duty: it names the widget and looks up its label, so a renamed caption
  // needs its layout entry renamed too.
  text.SetText(parts.Label(name));
  text.fontSize = fontSize;
  text.alignment = engine::TextAlignment::Center;
  return text;
}

engine::GameObject& Picture(const SceneParts& parts, std::string_view name, std::string art,
                            engine::Vector2 size, engine::Vector2 at, engine::Transform* parent) {
  engine::GameObject& go = parts.Widget(name, size, at, parent);
  go.AddComponent<engine::Image>().sprite = std::move(art);
  return go;
}

}  // namespace economy_widgets
