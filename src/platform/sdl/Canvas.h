#pragma once

#include <SDL.h>

#include "platform/sdl/ArtLibrary.h"
#include "platform/sdl/FontSet.h"
#include "platform/sdl/InterfacePainter.h"
#include "platform/sdl/PaintList.h"
#include "platform/sdl/TextPainter.h"
#include "platform/sdl/WorldPainter.h"

namespace engine {
class Button;
class World;
}  // namespace engine

namespace engine::sdl {

// One frame of the game on the renderer's current target at the 1920x1080 reference size:
// the world, then the interface over it. Pictures and set texts are kept between frames, and
// so is the frame itself: a frame is drawn again only in the parts where one of its steps
// differs from the frame before on the same target (what stood still is left as it is).
class Canvas {
 public:
  Canvas(SDL_Renderer* renderer, const World& world);

  // Draws one frame on the renderer's target, which is `frame.width` by the reference height.
  void Paint(const Button* held = nullptr, bool outlineTriggers = false, const Frame& frame = {});
  TextPainter& text() { return text_; }
  // Each frame painted from now on is also written down there (null: no longer).
  void RecordInto(DrawnFrame* record);
  // Writes down what a frame would draw, as cheaply as it can: no ground, and no pixel.
  void Look(DrawnFrame& record);
  // The next frame is drawn whole: something else drew on the target.
  void Forget() { painted_ = {}; }

 private:
  // The frame's steps into `list_`, written down where asked.
  void Plan(const Button* held, bool outlineTriggers, const Frame& frame);

  SDL_Renderer* renderer_;
  const World* world_;
  FontSet fonts_;
  TextPainter text_;
  ArtLibrary art_;
  WorldPainter worldPainter_;
  InterfacePainter interfacePainter_;
  DrawnFrame* record_ = nullptr;
  PaintList list_;
  PaintedSteps painted_;
};

}  // namespace engine::sdl
