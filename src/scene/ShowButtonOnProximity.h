#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Transform.h"

// Offers a purchase while the player stands near: the buy button and its panel show within
// `proximityDistance`, and a picture is swapped for another the first time.
class ShowButtonOnProximity : public engine::Component {
 public:
  engine::Ref<engine::Transform> player;
  engine::Ref<engine::GameObject> buttonBuy;
  engine::Ref<engine::GameObject> buys;
  engine::Ref<engine::GameObject> textItem;
  engine::Ref<engine::GameObject> textCoin;
  engine::Ref<engine::GameObject> imageToShow;
  engine::Ref<engine::GameObject> imageToDestroy;
  float proximityDistance = 5;
  std::string itemText = "Default Item Text";
  std::string coinText = "Default Coin Text";

 protected:
  void Start() override;
  void Update() override;
};
