#pragma once

#include <SDL.h>

#include <string_view>

#include "platform/Object.h"
#include "platform/sdl/PaintList.h"
#include "platform/sdl/ScreenSpace.h"
#include "platform/sdl/TextPainter.h"

namespace engine {
class Button;
class FloatingJoystick;
class GameObject;
class Portrait;
class RectTransform;
class Slider;
class World;
}  // namespace engine

namespace engine::sdl {

class ArtLibrary;
class DrawnFrame;

// Where an element's text is set inside its box: a little way from the edges.
SDL_Rect TextPlace(SDL_Rect box);

// The interface over the world: every active element in drawing order, drawn from its
// state (images, sliders, portraits, texts), then the joystick while it is dragged.
// Portraits breathe and blink on the unscaled clock (`PortraitMotion`). Each part becomes a
// step of the frame's `PaintList`, keyed by the element's state.
class InterfacePainter {
 public:
  InterfacePainter(SDL_Renderer* renderer, ArtLibrary& art, TextPainter& text)
      : renderer_(renderer), art_(&art), text_(&text) {}

  // `held` is the button under a press in progress, drawn pressed.
  void Draw(const World& world, PaintList& list, const Button* held, const Frame& frame = {});
  // Each frame drawn from now on is also written down there (null: no longer).
  void RecordInto(DrawnFrame* record) { record_ = record; }

 private:
  void DrawElement(const RectTransform& rect, const Button* held);
  void DrawPicture(std::string_view name, SDL_Rect box, SDL_Color tint, bool mirrored);
  void DrawSlider(const Slider& slider, SDL_Rect box);
  void AddText(std::string_view utf8, const TextStyle& style, SDL_Rect box, SDL_Color color);
  void DrawPortrait(const Portrait& portrait, SDL_Rect box, bool mirrored);
  void DrawJoystick(const FloatingJoystick& joystick);
  void AddCircle(SDL_FPoint center, float radius, SDL_Color color);

  SDL_Renderer* renderer_;
  ArtLibrary* art_;
  TextPainter* text_;
  double now_ = 0;  // unscaled seconds of the frame being drawn
  Frame frame_;
  DrawnFrame* record_ = nullptr;
  PaintList* list_ = nullptr;  // the frame being drawn
};

}  // namespace engine::sdl
