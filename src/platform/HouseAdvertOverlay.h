#pragma once

#include "platform/Component.h"

namespace engine {

class HouseAdvert;
class RtlText;

// Counts the house advert's time on its overlay and keeps the countdown up to date.
class HouseAdvertOverlay : public Component {
 public:
  HouseAdvert* owner = nullptr;  // outlives the overlay
  Ref<RtlText> countdown;
  double shownAt = 0;  // unscaled time

 protected:
  void Update() override;

 private:
  friend class HouseAdvert;
  void ShowSecondsLeft(double left);
};

}  // namespace engine
