#include <set>
#include <string>

#include "app/scenes/DesignerComponents.h"
#include "app/scenes/SceneBuilders.h"
#include "app/scenes/SceneParts.h"
#include "app/scenes/Widgets.h"
#include "flow/SceneNames.h"
#include "platform/Animator.h"
#include "platform/Image.h"
#include "platform/Renderer.h"
#include "platform/RtlText.h"
#include "platform/SphereCollider.h"
#include "platform/World.h"
#include "sidestory/Aal_CameraFollow.h"
#include "sidestory/Aal_HomeManager.h"
#include "sidestory/Aal_YardManager.h"
#include "sidestory/HomeAal_ClickablePoint.h"
#include "sidestory/YardAal_ClickablePoint.h"

namespace {

// A point is drawn standing up, a star over a glow on the floor: a tap anywhere on that
// picture takes it, the star first of all, since that is what a player taps.
constexpr float kPointRadius = 1.5f;  // world units
constexpr float kPointMiddle = 1.1f;  // the picture's middle, above the floor

// The camera follows the figure through the night: a dark sky and a cold light on everything.
// Before nightfall (the yard's first, daytime look) the layout's "dusk" colours light it.
void BuildNightCamera(const SceneParts& parts, engine::GameObject& figure, bool dusk) {
  engine::Camera& camera = AddCamera(parts.scene(), &parts);
  camera.backgroundColor = parts.Colour("camera", "background", camera.backgroundColor);
  camera.ambientLight = parts.Colour("camera", "ambientLight", camera.ambientLight);
  if (dusk) {
    camera.backgroundColor = parts.Colour("camera", "duskBackground", camera.backgroundColor);
    camera.ambientLight = parts.Colour("camera", "duskAmbientLight", camera.ambientLight);
  }
  Aal_CameraFollow& follow = camera.gameObject().AddComponent<Aal_CameraFollow>();
  follow.target = &figure.transform();
  if (const content::SceneObject* o = parts.Find("camera"); o && o->vectors.contains("offset"))
    follow.offset = o->vectors.at("offset");
  camera.transform().SetPosition(figure.transform().position() + follow.offset);
}

// In the town's hint look and place: cream paper, indigo ink, under the top edge.
engine::GameObject& BuildTapHint(const SceneParts& parts) {
  engine::GameObject& hint =
      Panel(parts, "tapHint", {1000, 84}, {960, 930}, engine::Color::White());
  hint.GetComponent<engine::Image>()->sprite = "ui/hint";
  engine::RtlText& label = hint.AddComponent<engine::RtlText>();
  label.SetText(parts.Label("tapHint"));
  label.fontSize = 34;
  label.color = {0.09f, 0.13f, 0.24f, 1};
  label.alignment = engine::TextAlignment::Center;
  hint.SetActive(false);
  return hint;
}

template <class Point>
void BuildPoints(const SceneParts& parts, std::string_view managerName, AalSceneManager& manager) {
  const content::SceneObject* o = parts.Find(managerName);
  const auto points = [o](std::string_view key) {
    const std::vector<engine::Vector3>* list = o ? o->Points(key) : nullptr;
    return list ? *list : std::vector<engine::Vector3>{};
  };
  const std::string art = parts.Text(managerName, "pointArt");
  int i = 0;
  for (const engine::Vector3& at : points("waypoints")) {
    engine::GameObject& go = parts.scene().CreateObject("waypoint_" + std::to_string(i++));
    go.transform().SetPosition(at);
    manager.waypoints.emplace_back(&go.transform());
  }
  i = 0;
  for (const engine::Vector3& at : points("nextButtons")) {
    engine::GameObject& go = parts.scene().CreateObject("nextButton_" + std::to_string(i++));
    go.transform().SetPosition(at);
    if (!art.empty()) go.AddComponent<engine::Renderer>().art = art;
    auto& sphere = go.AddComponent<engine::SphereCollider>();
    sphere.radius = kPointRadius;
    sphere.center = {0, kPointMiddle, 0};
    sphere.isTrigger = true;
    go.AddComponent<Point>();
    manager.nextButtons.emplace_back(&go);
  }
}

template <class Manager, class Point>
void BuildHaunted(engine::Scene& scene, const content::Content& content, std::string_view name,
                  std::string_view managerName, bool dusk = false) {
  const SceneParts parts(scene, content, LayoutName(name));
  engine::GameObject& figure = parts.Object("figure");
  // Before nightfall Rahim comes without his lantern, and no moon is up.
  if (const std::string day = parts.Text("figure", "duskArt"); dusk && !day.empty())
    if (auto* picture = figure.GetComponent<engine::Renderer>()) picture->art = day;
  BuildNightCamera(parts, figure, dusk);
  Manager& manager = parts.Object(managerName).AddComponent<Manager>();
  manager.character = &figure.transform();
  manager.animator = &figure.AddComponent<engine::Animator>();
  manager.moveSpeed = parts.Number(managerName, "moveSpeed", 3);
  manager.stoppingDistance = parts.Number(managerName, "stoppingDistance", 0.5f);
  BuildPoints<Point>(parts, managerName, manager);
  manager.tapHint = &BuildTapHint(parts);
  const content::SceneLayout* layout = content.Scene(LayoutName(name));
  if (!layout) return;
  for (const content::SceneObject& o : layout->objects)
    if (o.name != "figure" && o.name != "camera" && o.name != managerName &&
        o.name != SceneParts::kLabels && !(dusk && o.numbers.contains("nightOnly")))
      parts.Object(o.name);
  AttachDesignerComponents(parts);
}

}  // namespace

void BuildYardAal(engine::Scene& scene, const content::Content& content) {
  // The first visit comes by day: the night falls between it and the second.
  const bool firstVisit = scene.world().store().GetInt(Aal_YardManager::kYardHasLoadedKey, 0) == 0;
  BuildHaunted<Aal_YardManager, YardAal_ClickablePoint>(scene, content, scenes::kYardAal, "aalYard",
                                                        firstVisit);
}

void BuildHomeAal(engine::Scene& scene, const content::Content& content) {
  BuildHaunted<Aal_HomeManager, HomeAal_ClickablePoint>(scene, content, scenes::kHomeAal,
                                                        "aalHome");
}
