#pragma once

#include "platform/Component.h"

// The pause panel: game time and the dialogue's voices stand still while it is shown; the
// interface still answers.
// The game pauses by itself when the device takes it away (focus lost, minimised, sent to
// the background), as phone games do; the player's tap on resume brings it back.
class Pause_GamePlay : public engine::Component {
 public:
  static constexpr double kBackToMenuSeconds = 2;

  engine::Ref<engine::GameObject> pauseBG;

  // Also writes the saved state out, so nothing set before the pause is lost if the game
  // is closed while paused.
  void Pause();
  void Resume();
  // The menu after 2 s of game time, which runs again at once. Asked again while on the
  // way, it changes nothing: one request to leave, however many presses.
  void BackToMenu();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Sequence LoadMenuLater();
  void HoldVoices(bool hold);

  int backgroundSubscription_ = 0;
  bool leaving_ = false;
  bool holding_ = false;
};
