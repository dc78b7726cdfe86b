#pragma once

#include <map>
#include <vector>

#include "platform/InputScript.h"

namespace engine {
class World;
}

namespace engine::sdl {

class PointerRouter;

// Plays an input script into the world through the same pointer routing as a real pointer,
// so that scripted taps press buttons and scripted drags move the joystick.
class InputPlayer {
 public:
  InputPlayer(const InputScript& script, World& world, PointerRouter& pointer);

  // Feeds what is due by `elapsed` seconds of the run; call before each frame.
  void Feed(double elapsed);
  // Nothing is left to feed.
  bool done() const { return queue_.empty() && nextFrame_.empty(); }

 private:
  void Apply(const InputEvent& event);

  World* world_;
  PointerRouter* pointer_;
  std::multimap<double, InputEvent> queue_;  // equal times keep their order
  std::vector<InputEvent> nextFrame_;        // releases of taps
};

}  // namespace engine::sdl
