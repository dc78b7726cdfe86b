/*
 * Start places the first car, and each press of the fix button places another and schedules the
 * old one's removal. previousPointCarIndex links the steps: loading records where the car stands,
 * Update measures the player's distance to that point, and the next pick avoids it.
 */
#include "scene/RandomModelLoaderWithSpecificTexture.h"

#include "platform/Button.h"
#include "platform/Renderer.h"
#include "platform/World.h"
#include "scene/PointCar.h"

void RandomModelLoaderWithSpecificTexture::Start() {
  LoadRandomModel();
  if (!buttonFix) return;
  buttonFix->gameObject().SetActive(false);
  buttonFix->onClick.Subscribe([self = engine::Ref<RandomModelLoaderWithSpecificTexture>(this)] {
    if (self) self->OnFixButtonClicked();
  });
}

void RandomModelLoaderWithSpecificTexture::Update() {
  if (!buttonFix) return;
  // The index is -1 until a car has been placed, and the button stays hidden meanwhile.
  const bool known =
      previousPointCarIndex >= 0 && static_cast<size_t>(previousPointCarIndex) < pointCars.size();
  const engine::Ref<PointCar> point = known ? pointCars[previousPointCarIndex] : nullptr;
  buttonFix->gameObject().SetActive(
      point && player &&
      engine::Vector3::Distance(player->position(), point->transform().position()) <=
          proximityDistance);
}

void RandomModelLoaderWithSpecificTexture::OnFixButtonClicked() {
  // Does nothing if no car has been placed yet.
  if (!currentModel_) return;
  LoadRandomModel();
}

void RandomModelLoaderWithSpecificTexture::LoadRandomModel() {
  if (modelsWithMaterials.empty() || pointCars.empty()) return;
  // Must run before currentModel_ takes the new car, or the new one would be removed. Old and new
  // cars share the scene until the delay ends.
  RemoveLater(currentModel_);
  const ModelWithMaterial& model =
      modelsWithMaterials[world().random().Range(0, static_cast<int>(modelsWithMaterials.size()))];
  const int32_t index = PickPoint();
  PointCar* point = pointCars[index].get();
  if (!point) return;
  engine::GameObject& car = world().CreateObject(model.model, &point->transform());
  car.transform().SetPositionAndRotation(point->transform().position(),
                                         point->transform().rotation());
  // Added before the loop so that this renderer gets the material color along with those of the
  // children.
  car.AddComponent<engine::Renderer>().art = model.model;
  for (engine::Renderer* renderer : car.GetComponentsInChildren<engine::Renderer>(true))
    renderer->color = model.material;
  point->hasModel = true;
  previousPointCarIndex = index;
  currentModel_ = &car;
}

// A new point differs from the last one; with a single point, that point is the only choice.
int32_t RandomModelLoaderWithSpecificTexture::PickPoint() {
  // The caller has ruled out an empty list, so the loop below has at least two points to choose
  // from. With three points and the last at 1, draws of 1 repeat until 0 or 2 comes; the initial
  // -1 accepts the first draw.
  const int count = static_cast<int>(pointCars.size());
  if (count == 1) return 0;
  int32_t index = previousPointCarIndex;
  while (index == previousPointCarIndex) index = world().random().Range(0, count);
  return index;
}

void RandomModelLoaderWithSpecificTexture::RemoveLater(engine::Ref<engine::GameObject> model) {
  if (!model) return;
  // The timer holds its own reference to the old car, since currentModel_ may name another by
  // then. Both references are checked again when it fires.
  Invoke(
      [self = engine::Ref<RandomModelLoaderWithSpecificTexture>(this), model] {
        if (self && model) self->world().Destroy(*model);
      },
      kRemoveSeconds);
}
