/*
 * Turns a scene's layout data into engine objects and answers the builders' questions about it.
 * Lookups go through Find, which gives null both for an unknown name and for a missing layout, so
 * a builder works without a file and gets its fallbacks. Object creates what the layout describes,
 * as a world object or as an interface element, while Widget creates an element the builder has
 * designed and lets the layout move, tag or hide it.
 */
#include "app/scenes/SceneParts.h"

#include <cctype>

#include "platform/BoxCollider.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Renderer.h"
#include "platform/Rigidbody.h"
#include "platform/RtlText.h"
#include "platform/SphereCollider.h"

// Scene and content are kept as references and the layout as a pointer, so they must outlive this
// reader. The pointer may be null, which Find allows for.
SceneParts::SceneParts(engine::Scene& scene, const content::Content& content,
                       std::string_view layout)
    : scene_(scene), content_(content), layout_(content.Scene(layout)) {}

const content::SceneObject* SceneParts::Find(std::string_view name) const {
  return layout_ ? layout_->Find(name) : nullptr;
}

float SceneParts::Number(std::string_view object, std::string_view key, float fallback) const {
  const content::SceneObject* o = Find(object);
  return o ? o->Number(key, fallback) : fallback;
}

// A layout vector has no fourth part, so a colour found there is opaque; the fallback is returned
// with its own alpha.
engine::Color SceneParts::Colour(std::string_view object, std::string_view key,
                                 engine::Color fallback) const {
  const content::SceneObject* o = Find(object);
  if (!o) return fallback;
  const auto it = o->vectors.find(key);
  return it == o->vectors.end() ? fallback
                                : engine::Color{it->second.x, it->second.y, it->second.z, 1};
}

// A missing object, a missing key and an empty entry all give an empty string, so callers cannot
// tell them apart.
std::string SceneParts::Text(std::string_view object, std::string_view key) const {
  const content::SceneObject* o = Find(object);
  if (!o) return {};
  const auto it = o->texts.find(key);
  return it == o->texts.end() ? std::string() : it->second;
}

namespace {

// Any kind other than Sphere becomes a box, which uses the shape's size and ignores its radius.
void AddCollider(engine::GameObject& go, const content::TriggerShape& shape, bool trigger) {
  if (shape.kind == content::TriggerShape::Kind::Sphere) {
    auto& sphere = go.AddComponent<engine::SphereCollider>();
    sphere.radius = shape.radius;
    sphere.isTrigger = trigger;
  } else {
    auto& box = go.AddComponent<engine::BoxCollider>();
    box.size = shape.size;
    box.isTrigger = trigger;
  }
}

// An interface element a scene file describes in place of a world object.
engine::GameObject& DesignedWidget(engine::Scene& scene, const content::SceneObject& o,
                                   engine::Transform* parent) {
  engine::GameObject& go = scene.CreateObject(o.name, parent);
  auto& rect = go.AddComponent<engine::RectTransform>();
  rect.sizeDelta = o.widget->size;
  rect.anchoredPosition = {o.position.x, o.position.y};
  const auto& [r, g, b, a] = o.widget->color;
  // A picture is added for a visible colour or for art. An element with alpha 0 and no art gets
  // none, and so stays a bare rectangle that may still carry text or a button.
  if (a > 0 || !o.art.empty()) {
    auto& image = go.AddComponent<engine::Image>();
    // With art the colour is a tint and alpha is forced to 1: {1, 1, 1, 0} with a sprite is shown
    // in full, not invisible.
    image.color = {r, g, b, o.art.empty() ? a : 1};
    image.sprite = o.art;
  }
  if (!o.widget->text.empty()) {
    auto& text = go.AddComponent<engine::RtlText>();
    text.SetText(o.widget->text);
    text.alignment = engine::TextAlignment::Center;
  }
  if (o.widget->button) go.AddComponent<engine::Button>();
  go.tag = o.tag;
  go.SetActive(o.active);
  return go;
}

}  // namespace

// An entry with a widget part takes the interface route and gets no renderer or colliders. A name
// the layout lacks gives a bare object with nothing set beyond its name and parent.
engine::GameObject& SceneParts::Object(std::string_view name, engine::Transform* parent) const {
  const content::SceneObject* o = Find(name);
  if (o && o->widget) return DesignedWidget(scene_, *o, parent);
  engine::GameObject& go = scene_.CreateObject(std::string(name), parent);
  if (!o) return go;
  go.tag = o->tag;
  go.transform().SetPositionAndRotation(o->position, o->rotation);
  go.transform().SetLocalScale(o->scale);
  if (!o->art.empty()) {
    auto& renderer = go.AddComponent<engine::Renderer>();
    renderer.art = o->art;
    renderer.groundTile = o->Number("ground", 0);
  }
  // Trigger and body are independent: an object with both carries two colliders, one that senses
  // and one that is solid. The body's collider is added along with the rigid body.
  if (o->trigger) AddCollider(go, *o->trigger, true);
  if (o->body) {
    go.AddComponent<engine::Rigidbody>();
    AddCollider(go, *o->body, false);
  }
  if (o->blocker) go.AddComponent<engine::BoxCollider>().size = *o->blocker;
  // The active flag is applied last, when the components are in place.
  go.SetActive(o->active);
  return go;
}

// The size is always the builder's. A layout entry replaces the position as a whole, using x and y
// and ignoring z, so `at` counts only when the name is missing.
engine::GameObject& SceneParts::Widget(std::string_view name, engine::Vector2 size,
                                       engine::Vector2 at, engine::Transform* parent) const {
  engine::GameObject& go = scene_.CreateObject(std::string(name), parent);
  auto& rect = go.AddComponent<engine::RectTransform>();
  rect.sizeDelta = size;
  rect.anchoredPosition = at;
  if (const content::SceneObject* o = Find(name)) {
    rect.anchoredPosition = {o->position.x, o->position.y};
    go.tag = o->tag;
    go.SetActive(o->active);
  }
  return go;
}

std::string LayoutName(std::string_view sceneName) {
  std::string name(sceneName);
  // The cast to unsigned char is needed because std::tolower is undefined for negative values
  // other than EOF, which a plain char can hold. Characters such as "_" pass through unchanged.
  for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return name;
}

engine::Camera& AddCamera(engine::Scene& scene, const SceneParts* parts) {
  // Without a reader the camera is a plain object; with one, a layout that lacks "camera" leads to
  // the same result through Object.
  engine::GameObject& go = parts ? parts->Object("camera") : scene.CreateObject("camera");
  return go.AddComponent<engine::Camera>();
}
