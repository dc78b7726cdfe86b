#pragma once

#include <cstdint>

#include "platform/Component.h"

// A tutorial's label on the HUD. The labels share one place, so showing one hides the others;
// each goes by itself once the quest it was shown in is over.
class TutorialLabel : public engine::Component {
 protected:
  void OnEnable() override;
  void Update() override;

 private:
  int32_t shownAt_ = 0;
};
