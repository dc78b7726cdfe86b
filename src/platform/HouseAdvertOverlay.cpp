/*
 * Works out the time left afresh on each Update from the moment the advert was shown, so no
 * rounding error builds up, and ends the advert as watched when it reaches zero.
 */
#include "platform/HouseAdvertOverlay.h"

#include <cmath>
#include <string>

#include "platform/HouseAdvert.h"
#include "platform/PersianDigits.h"
#include "platform/RtlText.h"
#include "platform/World.h"

namespace engine {

void HouseAdvertOverlay::Update() {
  const double left = owner->settings().seconds - (world().unscaledTime() - shownAt);
  if (left <= 0) {
    owner->Finish(true);
    return;
  }
  ShowSecondsLeft(left);
}

void HouseAdvertOverlay::ShowSecondsLeft(double left) {
  if (!countdown) return;
  std::string text = owner->settings().countdownFormat;
  // Rounding up shows 5 for 4.2 seconds left, and never 0 while time remains.
  const std::string seconds = PersianNumber(static_cast<int64_t>(std::ceil(left)));
  // A format without the marker is replaced by the bare number.
  const size_t at = text.find("{0}");
  if (at == std::string::npos)
    text = seconds;
  else
    text.replace(at, 3, seconds);
  countdown->SetText(std::move(text));
}

}  // namespace engine
