#pragma once

#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"

// Goes on the town camera: the town's light follows the story's hours, each light holding from
// its quest on (day, evening from the labour's first pains, night from the lantern, morning for
// the epilogue).
class TownDaylight : public engine::Component {
 public:
  struct Light {
    int fromQuest = 0;
    engine::Color sky, ambient;
  };
  std::vector<Light> lights;  // by their first quest, earliest first

 protected:
  void Update() override;
};
