#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"

// Shows one of its texts: a random one when something enters its trigger (`useCollision`)
// or when the button on its object is pressed (otherwise), or the next one in turn.
class TextChanger : public engine::Component {
 public:
  engine::Ref<engine::GameObject> textQuest;
  std::vector<std::string> texts;
  bool useCollision = false;
  int32_t currentIndex = 0;

  void ChangeTextRandom();
  void ChangeTextSequential();

 protected:
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
};
