/*
 * Makes the interface's common widgets in layers: Panel creates the object and its image,
 * StyledPanel adds a default picture, and ReadingPanel and LabelledButton build on these. At each
 * layer a picture named by the layout wins over the default in code.
 */
#include "app/scenes/Widgets.h"

#include "flow/TextZoom.h"
#include "platform/Backdrop.h"
#include "platform/Image.h"
#include "platform/RtlText.h"

engine::GameObject& Panel(const SceneParts& parts, std::string_view name, engine::Vector2 size,
                          engine::Vector2 at, engine::Color color, engine::Transform* parent) {
  engine::GameObject& go = parts.Widget(name, size, at, parent);
  engine::Image& image = go.AddComponent<engine::Image>();
  image.color = color;
  if (const content::SceneObject* o = parts.Find(name)) image.sprite = o->art;
  return go;
}

engine::GameObject& StyledPanel(const SceneParts& parts, std::string_view name,
                                engine::Vector2 size, engine::Vector2 at, engine::Transform* parent,
                                std::string_view art) {
  engine::GameObject& go = Panel(parts, name, size, at, engine::Color::White(), parent);
  // Panel has just added the Image, so the pointer is not null here.
  if (engine::Image* face = go.GetComponent<engine::Image>(); face->sprite.empty())
    face->sprite = std::string(art);
  return go;
}

engine::GameObject& ReadingPanel(const SceneParts& parts, std::string_view name,
                                 engine::Vector2 size, engine::Vector2 at, std::string_view art) {
  constexpr engine::Color kDim{0.03f, 0.04f, 0.12f, 0.45f};
  // Centred at 960, 540, a 1920 by 1080 cover spans 0 to 1920 across and 0 to 1080 up. It is made
  // before the panel and is a separate object, not its parent.
  engine::GameObject& backdrop =
      Panel(parts, std::string(name) + "Backdrop", {1920, 1080}, {960, 540}, kDim);
  backdrop.AddComponent<engine::Button>();
  backdrop.SetActive(false);
  engine::GameObject& panel = StyledPanel(parts, name, size, at, nullptr, art);
  panel.AddComponent<engine::Backdrop>().backdrop = &backdrop;
  TextZoom& zoom = panel.AddComponent<TextZoom>();
  zoom.origin = at;
  // Only the panel is zoomed, about its own position; the backdrop keeps covering the whole
  // screen.
  zoom.parts = {&panel};
  return panel;
}

engine::Button& LabelledButton(const SceneParts& parts, std::string_view name, engine::Vector2 size,
                               engine::Vector2 at, engine::Transform* parent) {
  engine::GameObject& go = Panel(parts, name, size, at, {0.85f, 0.6f, 0.2f, 1}, parent);
  // Buttons share the interface's picture unless their layout gives one of their own.
  if (engine::Image* face = go.GetComponent<engine::Image>(); face->sprite.empty()) {
    face->sprite = "ui/button";
    // White replaces the amber given to Panel only with the shared picture; a layout's own picture
    // keeps the amber.
    face->color = engine::Color::White();
  }
  engine::RtlText& label = go.AddComponent<engine::RtlText>();
  label.SetText(parts.Label(name));
  label.alignment = engine::TextAlignment::Center;
  return go.AddComponent<engine::Button>();
}
