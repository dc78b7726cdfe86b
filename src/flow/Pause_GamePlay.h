#pragma once

#include "platform/Component.h"

// The pause panel: game time stands still while it is shown; the interface still answers.
class Pause_GamePlay : public engine::Component {
 public:
  static constexpr double kBackToMenuSeconds = 2;

  engine::Ref<engine::GameObject> pauseBG;

  // Also writes the saved state out, so nothing set before the pause is lost if the game
  // is closed while paused.
  void Pause();
  void Resume();
  // The menu after 2 s of game time, which runs again at once.
  void BackToMenu();

 private:
  engine::Sequence LoadMenuLater();
};
