#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/sdl/DrawnFrame.h"

namespace autoplay {

using engine::sdl::DrawnFrame;
using engine::sdl::DrawnThing;

// What a newcomer reads off one drawn frame: buttons by their labels, pictures by their look,
// numbers in Latin or Persian digits. Only what is drawn and not hidden under a panel counts.
class ScreenReading {
 public:
  explicit ScreenReading(const DrawnFrame& frame) : frame_(&frame) {}

  // The shown button that reads `label` and answers a press; null when none does.
  const DrawnThing* Button(std::string_view label) const;
  // The last shown thing of this kind with this picture (its name begins so).
  const DrawnThing* Shown(DrawnThing::Kind kind, std::string_view picture) const;
  // The largest text drawn inside `box` after it (its label, a dialogue's line).
  const DrawnThing* TextIn(const DrawnThing& box) const;
  // The pressable widget showing `picture` with `text` written inside it.
  const DrawnThing* CardReading(std::string_view picture, std::string_view text) const;

  // What a player reads in the corners: the quest's title and the coins beside the coin.
  std::string QuestTitle() const;
  std::optional<long> Coins() const;
  // The number a text holds ("۲۰ سکه", "1000"), digits of either kind; none without digits.
  static std::optional<long> Number(std::string_view text);

  const DrawnFrame& frame() const { return *frame_; }

 private:
  bool Shows(const DrawnThing& thing) const { return !frame_->Covered(thing); }

  const DrawnFrame* frame_;
};

}  // namespace autoplay
