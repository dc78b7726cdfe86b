/*
 * Answers questions about one drawn frame by scanning its list of things in order. Button and card
 * searches keep the first match, Shown keeps the last, and the title, label and coin searches
 * compare all candidates by width, area or distance. Things the frame reports as covered are
 * skipped, except in TextIn, which leaves that check to its caller. The pointers handed out refer
 * to the frame's own list and are good only as long as that list is.
 */
#include "autoplay/ScreenReading.h"

#include <cmath>

namespace autoplay {
namespace {

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y &&
         inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

// The value of one digit, Latin (0-9) or Persian (U+06F0 to U+06F9); -1 for anything else.
int DigitAt(std::string_view text, size_t& i) {
  // Plain char may be signed, which would make the byte 0xDB negative and the comparisons below
  // fail.
  const auto c = static_cast<unsigned char>(text[i]);
  if (c >= '0' && c <= '9') return c - '0';
  // Persian digits take two bytes in UTF-8: 0xDB, then 0xB0 to 0xB9. So DB B2 gives 0xB2 - 0xB0 =
  // 2, and `i` is left on the second byte for the caller's own increment to step past.
  if (c == 0xDB && i + 1 < text.size()) {
    const auto next = static_cast<unsigned char>(text[i + 1]);
    if (next >= 0xB0 && next <= 0xB9) {
      ++i;
      return next - 0xB0;
    }
  }
  return -1;
}

}  // namespace

const DrawnThing* ScreenReading::Button(std::string_view label) const {
  for (const DrawnThing& thing : frame_->things())
    if (thing.kind == DrawnThing::Kind::Widget && thing.pressable && thing.text == label &&
        Shows(thing))
      return &thing;
  return nullptr;
}

const DrawnThing* ScreenReading::Shown(DrawnThing::Kind kind, std::string_view picture) const {
  const DrawnThing* found = nullptr;
  for (const DrawnThing& thing : frame_->things())
    if (thing.kind == kind && thing.picture.starts_with(picture) && Shows(thing)) found = &thing;
  return found;
}

const DrawnThing* ScreenReading::TextIn(const DrawnThing& box) const {
  const DrawnThing* best = nullptr;
  bool after = false;
  for (const DrawnThing& thing : frame_->things()) {
    // The box is recognised by address, so it must be an element of this frame's list; a copy
    // would never match and the result would be null. The box's own text competes too, and wins
    // over anything smaller inside it.
    after = after || &thing == &box;
    if (!after || thing.text.empty() || !Inside(thing.box, box.box)) continue;
    if (!best || thing.box.width * thing.box.height > best->box.width * best->box.height)
      best = &thing;
  }
  return best;
}

const DrawnThing* ScreenReading::CardReading(std::string_view picture,
                                             std::string_view text) const {
  for (const DrawnThing& thing : frame_->things()) {
    if (thing.kind != DrawnThing::Kind::Widget || !thing.pressable || thing.picture != picture ||
        !Shows(thing))
      continue;
    const DrawnThing* label = TextIn(thing);
    if (label && label->text == text) return &thing;
  }
  return nullptr;
}

// The title is the widest text along the top of the screen's right half.
std::string ScreenReading::QuestTitle() const {
  const DrawnThing* title = nullptr;
  // A text with any digit in it is passed over, which keeps counters from being taken for the
  // title.
  for (const DrawnThing& thing : frame_->things())
    if (thing.kind == DrawnThing::Kind::Widget && !thing.text.empty() && !thing.pressable &&
        thing.box.y >= 900 && thing.box.center().x > 960 && !Number(thing.text) && Shows(thing) &&
        (!title || thing.box.width > title->box.width))
      title = &thing;
  return title ? title->text : std::string();
}

std::optional<long> ScreenReading::Coins() const {
  const DrawnThing* coin = Shown(DrawnThing::Kind::Widget, "ui/coin");
  if (!coin) return std::nullopt;
  const DrawnThing* nearest = nullptr;
  float best = 0;
  for (const DrawnThing& thing : frame_->things()) {
    if (thing.kind != DrawnThing::Kind::Widget || !Number(thing.text) || !Shows(thing)) continue;
    const float d = (thing.box.center() - coin->box.center()).Magnitude();
    if (!nearest || d < best) nearest = &thing, best = d;
  }
  // A number whose centre is 300 or more from the coin's centre is not taken as the coin count.
  return nearest && best < 300 ? Number(nearest->text) : std::nullopt;
}

std::optional<long> ScreenReading::Number(std::string_view text) {
  std::optional<long> value;
  for (size_t i = 0; i < text.size(); ++i) {
    const int digit = DigitAt(text, i);
    if (digit < 0) {
      // Only the first run of digits counts: "x12/30" skips the x, builds 1, then 1 * 10 + 2 = 12,
      // and returns at the slash. The optional keeps a written 0 apart from no number at all.
      if (value) return value;
      continue;
    }
    value = value.value_or(0) * 10 + digit;
  }
  return value;
}

}  // namespace autoplay
