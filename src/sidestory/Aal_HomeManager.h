#pragma once

#include "sidestory/AalSceneManager.h"

// The haunted house's interior: after the quest's interior dialogue, one tappable point per
// waypoint; each tap moves the story on by one quest and walks the figure to the next room,
// where that quest's after-purchase dialogue plays. After the last waypoint the town opens on
// the morning after, the story's last quest, whose end is the ending page.
class Aal_HomeManager : public AalSceneManager {
 public:
  static Aal_HomeManager* Instance;
  static constexpr double kOpeningDelaySeconds = 1.5;
  static constexpr double kMorningDelaySeconds = 2.1;  // the black page before the town

  Aal_HomeManager() {
    currentWaypointIndex = -1;
    currentButtonIndex = -1;
  }

  void OnNextButtonClicked();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Arrived() override;

 private:
  engine::Sequence Opening();
  engine::Sequence BackToTheMorning();
};
