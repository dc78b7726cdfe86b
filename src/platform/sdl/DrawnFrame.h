#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/Rect.h"

namespace engine {
class Renderer;
class RectTransform;
}  // namespace engine

namespace engine::sdl {

// One thing the front end drew, in reference-screen pixels (origin bottom left, y up, the
// pointer's own space), in the order drawn: a later one lies on top of an earlier one.
struct DrawnThing {
  enum class Kind { Picture, Ring, Arrow, Widget };
  Kind kind = Kind::Picture;
  std::string picture;     // the art drawn; "#fill" for a plain box; a ring's look ("ring/quest")
  std::string text;        // what a widget reads; empty when it shows none
  Rect box;                // what it covers on the screen
  Vector2 at;              // a picture's feet, a ring's centre on the ground, an arrow's middle
  float angle = 0;         // an arrow's heading on the screen, radians from +x toward +y
  bool pressable = false;  // a widget drawn as a button that answers a press
};

// What one frame showed: the front end fills it while it paints, when asked to, so that a
// player of the program's own can decide from the screen alone.
class DrawnFrame {
 public:
  // Starts a frame that shows `screen` (a frame wider than the reference screen shows more).
  void Begin(double time, Rect screen);
  // What lies wholly off the screen is drawn nowhere a player sees, and is left out.
  void Add(DrawnThing thing);
  // The painters' one call for each thing they draw.
  void AddPicture(const Renderer& renderer, Rect box, Vector2 feet);
  void AddRing(std::string_view look, Rect box, Vector2 centre);
  void AddArrow(const Renderer& renderer, Rect box, float angle);
  void AddWidget(const RectTransform& element);

  double time() const { return time_; }
  long count() const { return count_; }  // frames recorded so far
  const std::vector<DrawnThing>& things() const { return things_; }

  // A widget is covered where a larger widget drawn after it spans the point: a panel over
  // a button hides it; the button's own label or icon does not.
  bool Covered(const DrawnThing& widget) const;

 private:
  std::vector<DrawnThing> things_;
  Rect screen_;
  double time_ = 0;
  long count_ = 0;
};

}  // namespace engine::sdl
