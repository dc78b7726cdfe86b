#pragma once

#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Transform.h"
#include "scene/ModelWithMaterial.h"

namespace engine {
class Button;
}  // namespace engine
class PointCar;

// The car-repair point: a random car stands at a random point; near it the fix button shows,
// and fixing sends the car off (after 5 s) for a new one elsewhere.
class RandomModelLoaderWithSpecificTexture : public engine::Component {
 public:
  static constexpr double kRemoveSeconds = 5;

  std::vector<ModelWithMaterial> modelsWithMaterials;
  std::vector<engine::Ref<PointCar>> pointCars;
  engine::Ref<engine::Transform> player;
  engine::Ref<engine::Button> buttonFix;
  float proximityDistance = 5;
  int32_t previousPointCarIndex = -1;

  void LoadRandomModel();
  void OnFixButtonClicked();

 protected:
  void Start() override;
  void Update() override;

 private:
  int32_t PickPoint();
  void RemoveLater(engine::Ref<engine::GameObject> model);

  engine::Ref<engine::GameObject> currentModel_;
};
