/*
 * Keeps a record of what one frame shows, for a reader that decides from the screen alone. Begin
 * empties it and sets the visible rectangle, then the painters' calls build entries that pass
 * through Add, which drops those off the screen. The order of calls is the stacking order, and
 * Covered relies on it.
 */
#include "platform/sdl/DrawnFrame.h"

#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Renderer.h"
#include "platform/RtlText.h"
#include "platform/Text.h"

namespace engine::sdl {
namespace {

// A disabled Text does not end the search: an active RtlText on the same object is still read.
std::string ShownText(const GameObject& go) {
  if (const Text* t = go.GetComponent<Text>(); t && t->isActiveAndEnabled()) return t->text;
  if (const RtlText* t = go.GetComponent<RtlText>(); t && t->isActiveAndEnabled()) return t->text;
  return {};
}

}  // namespace

void DrawnFrame::AddPicture(const Renderer& renderer, Rect box, Vector2 feet) {
  Add({DrawnThing::Kind::Picture, renderer.art, {}, box, feet, 0, false});
}

void DrawnFrame::AddRing(std::string_view look, Rect box, Vector2 centre) {
  Add({DrawnThing::Kind::Ring, std::string(look), {}, box, centre, 0, false});
}

void DrawnFrame::AddArrow(const Renderer& renderer, Rect box, float angle) {
  Add({DrawnThing::Kind::Arrow, renderer.art, {}, box, box.center(), angle, false});
}

// Only what shows: a box without a picture, a colour or a text draws nothing.
void DrawnFrame::AddWidget(const RectTransform& element) {
  const GameObject& go = element.gameObject();
  DrawnThing thing{DrawnThing::Kind::Widget, {}, ShownText(go), element.screenRect(), {}, 0, false};
  thing.at = thing.box.center();
  const Image* image = go.GetComponent<Image>();
  // An image with zero alpha counts as no picture, so such a widget is recorded only if it has
  // text.
  const bool drawn = image && image->isActiveAndEnabled() && image->color.a > 0;
  if (drawn) thing.picture = image->sprite.empty() ? "#fill" : image->sprite;
  if (thing.picture.empty() && thing.text.empty()) return;
  const Button* button = go.GetComponent<Button>();
  thing.pressable = button && button->isActiveAndEnabled() && button->interactable;
  Add(std::move(thing));
}

void DrawnFrame::Begin(double time, Rect screen) {
  things_.clear();
  time_ = time;
  screen_ = screen;
  ++count_;
}

void DrawnFrame::Add(DrawnThing thing) {
  const Rect& b = thing.box;
  // The comparisons are strict, so a box that just touches an edge stays: on a screen from 0 to
  // 1920, x = 1920 is kept and 1921 is dropped.
  if (b.x > screen_.x + screen_.width || b.x + b.width < screen_.x ||
      b.y > screen_.y + screen_.height || b.y + b.height < screen_.y)
    return;
  things_.push_back(std::move(thing));
}

// The widget is found by address, so it must be an element of things(); a copy is never matched
// and gives false.
bool DrawnFrame::Covered(const DrawnThing& widget) const {
  const Vector2 centre = widget.box.center();
  const float area = widget.box.width * widget.box.height;
  bool after = false;
  for (const DrawnThing& thing : things_) {
    if (&thing == &widget) {
      after = true;
      continue;
    }
    const bool opaque = !thing.picture.empty();
    // A 600x400 panel over the centre of a 200x80 button covers it; a 40x40 icon is smaller and
    // does not. A widget with text but no picture never covers.
    if (after && thing.kind == DrawnThing::Kind::Widget && opaque &&
        thing.box.width * thing.box.height > area && thing.box.Contains(centre))
      return true;
  }
  return false;
}

}  // namespace engine::sdl
