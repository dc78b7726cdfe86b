#pragma once

#include "sidestory/AalSceneManager.h"

// The haunted house's yard. The first visit plays the quest's yard dialogues and goes back to
// the town; a later visit plays the after-purchase dialogues, shows tappable point 0, walks
// the figure to waypoint 0 and goes on into the house under the black page.
class Aal_YardManager : public AalSceneManager {
 public:
  static Aal_YardManager* Instance;
  static constexpr const char* kYardHasLoadedKey = "YardHasLoaded";

  void Yard_OnNextButtonClicked();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Arrived() override;

 private:
  void FirstVisitStep();
  void ReturnVisitStep();
  engine::Sequence YardExit();
};
