/*
 * Turns the interface into steps of a PaintList instead of drawing it at once. Draw goes through
 * the elements, and DrawElement adds steps for the components it finds on each: image, then
 * slider, portrait and text, so text lies over the rest. A step is a box, a key and a closure that
 * paints later, so the closures copy the values they need. ChangedParts compares only box and key
 * between frames, so a key has to cover whatever changes the look. Draw sets now_, frame_ and
 * list_ for the helpers, which therefore run only under it.
 */
#include "platform/sdl/InterfacePainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>
#include <vector>

#include "platform/Button.h"
#include "platform/FloatingJoystick.h"
#include "platform/Image.h"
#include "platform/Portrait.h"
#include "platform/RectTransform.h"
#include "platform/RtlText.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "platform/sdl/ArtLibrary.h"
#include "platform/sdl/DrawnFrame.h"
#include "platform/sdl/InterfaceVisibility.h"
#include "platform/sdl/PortraitMotion.h"
#include "platform/sdl/ScreenSpace.h"
#include "platform/sdl/TextPainter.h"

namespace engine::sdl {
namespace {

// Dimming darkens red, green and blue but leaves alpha alone. The clamp comes after it: a red of
// 0.5 at dim 0.8 gives 0.4, or 102.
SDL_Color ToSdl(Color c, float dim = 1) {
  const auto byte = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255)); };
  return {byte(c.r * dim), byte(c.g * dim), byte(c.b * dim), byte(c.a)};
}

// An element that spans the whole reference screen (a cover, a fade, a backdrop) spans the
// whole frame, so nothing of the world shows beside it.
SDL_Rect TargetBox(const Rect& r, const Frame& frame) {
  // Rects measure y upward from the bottom edge, the target downward from the top: with a
  // reference height of 1080, a rect at y 0 and 100 high starts at row 980.
  const auto y = static_cast<int>(std::lround(kReferenceHeight - r.y - r.height));
  const auto h = static_cast<int>(std::lround(r.height));
  if (r.x <= 0 && r.x + r.width >= kReferenceWidth) return {0, y, frame.width, h};
  return {static_cast<int>(std::lround(r.x + frame.originX)), y,
          static_cast<int>(std::lround(r.width)), h};
}

// A flipped element has a negative scale, and its text still needs a positive size, of 1 at the
// least: 40 at scale -0.5 gives 20.
int PixelSize(float fontSize, const GameObject& go) {
  return std::max(
      1, static_cast<int>(std::lround(fontSize * std::abs(go.transform().localScale().y))));
}

// Buttons that cannot be pressed read dimmer, and one under the finger darker still.
float ButtonDim(const GameObject& go, const Button* held) {
  const Button* button = go.GetComponent<Button>();
  if (!button) return 1;
  if (!button->interactable) return 0.55f;
  return button == held ? 0.8f : 1;
}

// A circle as a fan of triangles.
std::vector<SDL_Vertex> CircleFan(SDL_FPoint center, float radius, SDL_Color color) {
  constexpr int kSegments = 40;
  std::vector<SDL_Vertex> fan;
  for (int i = 0; i < kSegments; ++i) {
    const float a0 = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kSegments;
    const float a1 = 2 * std::numbers::pi_v<float> * static_cast<float>(i + 1) / kSegments;
    fan.push_back({center, color, {0, 0}});
    fan.push_back(
        {{center.x + std::cos(a0) * radius, center.y + std::sin(a0) * radius}, color, {0, 0}});
    fan.push_back(
        {{center.x + std::cos(a1) * radius, center.y + std::sin(a1) * radius}, color, {0, 0}});
  }
  return fan;
}

void FillCircle(SDL_Renderer* renderer, const std::vector<SDL_Vertex>& fan) {
  SDL_RenderGeometry(renderer, nullptr, fan.data(), static_cast<int>(fan.size()), nullptr, 0);
}

}  // namespace

// Only the sides are inset, by a tenth of the width up to 16: a box 100 wide leaves 80 for text,
// one 400 wide leaves 368.
SDL_Rect TextPlace(SDL_Rect box) {
  const int margin = std::min(16, box.w / 10);
  return {box.x + margin, box.y, box.w - 2 * margin, box.h};
}

void InterfacePainter::Draw(const World& world, PaintList& list, const Button* held,
                            const Frame& frame) {
  now_ = world.unscaledTime();
  frame_ = frame;
  list_ = &list;
  for (const RectTransform* rect : DrawingOrder(world)) DrawElement(*rect, held);
  for (const FloatingJoystick* joystick : world.FindObjectsOfType<FloatingJoystick>())
    if (joystick->dragging()) DrawJoystick(*joystick);
}

void InterfacePainter::DrawElement(const RectTransform& rect, const Button* held) {
  const GameObject& go = rect.gameObject();
  if (HiddenByAnimator(go)) return;
  const SDL_Rect box = TargetBox(rect.screenRect(), frame_);
  if (record_) record_->AddWidget(rect);
  // Mirrored by a negative x scale or by a half turn about the vertical axis.
  const Transform& t = go.transform();
  // The two signs multiply, so a half turn together with a negative scale cancels out and the
  // picture is not mirrored.
  const bool mirrored = (t.localRotation() * Vector3{1, 0, 0}).x * t.localScale().x < 0;
  const float dim = ButtonDim(go, held);
  if (const Image* image = go.GetComponent<Image>(); image && image->isActiveAndEnabled()) {
    if (image->sprite.empty()) {
      const SDL_Color c = ToSdl(image->color, dim);
      list_->Add(box, PaintKey() << c << box, [r = renderer_, c, box] {
        SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
        SDL_RenderFillRect(r, &box);
      });
    } else {
      DrawPicture(image->sprite, box, ToSdl(image->color, dim), mirrored);
    }
  }
  if (const Slider* slider = go.GetComponent<Slider>(); slider && slider->isActiveAndEnabled())
    DrawSlider(*slider, box);
  if (const Portrait* p = go.GetComponent<Portrait>(); p && p->isActiveAndEnabled())
    DrawPortrait(*p, box, mirrored);
  const SDL_Rect inner = TextPlace(box);
  if (const Text* t = go.GetComponent<Text>(); t && t->isActiveAndEnabled())
    AddText(t->text, {PixelSize(t->fontSize, go), inner.w, t->alignment, false, inner.h}, inner,
            ToSdl(t->color));
  if (const RtlText* t = go.GetComponent<RtlText>(); t && t->isActiveAndEnabled()) {
    TextStyle style{PixelSize(t->fontSize, go), inner.w, t->alignment, true, inner.h};
    if (t->minFontSize > 0)
      style = text_->ShrunkToFit(t->text, style, PixelSize(t->minFontSize, go));
    AddText(t->text, style, inner, ToSdl(t->color));
  }
}

void InterfacePainter::AddText(std::string_view utf8, const TextStyle& style, SDL_Rect box,
                               SDL_Color color) {
  // Placed first, because the step's box is where the text lands, not the layout box; without a
  // texture there is nothing to add.
  const TextPainter::Placed placed = text_->Place(utf8, style, box);
  if (!placed.texture) return;
  PaintKey key;
  key << utf8 << style.pixelSize << style.boxWidth << style.alignment << style.rightToLeft
      << style.boxHeight << placed.at << color;
  list_->Add(placed.at, key, [text = text_, placed, color] { text->Show(placed, color); });
}

void InterfacePainter::DrawPicture(std::string_view name, SDL_Rect box, SDL_Color tint,
                                   bool mirrored) {
  SDL_Texture* texture = art_->Get(name);
  // The texture pointer is part of the key, so an element that changes its picture in the same box
  // is painted again.
  const PaintKey key = PaintKey() << texture << box << tint << mirrored;
  if (!texture) {
    list_->AddUncut(box, key, [r = renderer_, box, tint] {
      SDL_SetRenderDrawColor(r, 200, 80, 160, tint.a);
      SDL_RenderDrawRect(r, &box);
    });
    return;
  }
  const ScaledPictures::Prepared picture =
      art_->scaled().Prepare(texture,
                             {static_cast<float>(box.x), static_cast<float>(box.y),
                              static_cast<float>(box.w), static_cast<float>(box.h)},
                             mirrored);
  auto draw = [art = art_, picture, texture, tint] {
    // Colour and alpha belong to the texture, which several elements may share with other tints,
    // so they are set right before it is shown, not when the step is added.
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    art->scaled().Show(picture);
  };
  // A scaled picture may be repainted in part. Otherwise the step is uncut: ChangedParts grows a
  // part that touches it until it holds all of the box that is on screen.
  if (picture.scaled)
    list_->Add(box, key, std::move(draw));
  else
    list_->AddUncut(box, key, std::move(draw));
}

void InterfacePainter::DrawSlider(const Slider& slider, SDL_Rect box) {
  const float span = slider.maxValue - slider.minValue;
  // With a range of 0 to 10, a value of 2.5 gives 0.25, and in a box 200 wide a fill of 50; an
  // empty or reversed range counts as 0.
  const float t = span > 0 ? Clamp01((slider.value() - slider.minValue) / span) : 0;
  const int trackHeight = std::max(6, box.h / 4);
  const SDL_Rect track{box.x, box.y + (box.h - trackHeight) / 2, box.w, trackHeight};
  SDL_Rect fill = track;
  fill.w = static_cast<int>(std::lround(static_cast<float>(box.w) * t));
  const SDL_FPoint knob{static_cast<float>(box.x + fill.w),
                        static_cast<float>(box.y) + box.h / 2.f};
  const float radius = static_cast<float>(box.h) * 0.45f;
  std::vector<SDL_Vertex> fan = CircleFan(
      knob, radius,
      slider.interactable ? SDL_Color{250, 250, 250, 255} : SDL_Color{150, 150, 150, 255});
  // The knob is centred on the end of the fill, so at either end half of it hangs outside the
  // element's box. The step's box has to take that in, or old knob pixels would stay behind when
  // it moves.
  const SDL_Rect reach = BoxAround(&fan[0].position, fan.size(), sizeof(SDL_Vertex));
  SDL_Rect whole;
  SDL_UnionRect(&box, &reach, &whole);
  // Track, fan and colours all follow from these three values, so they are enough for the key.
  list_->Add(whole, PaintKey() << box << fill.w << slider.interactable,
             [r = renderer_, track, fill, fan = std::move(fan)] {
               SDL_SetRenderDrawColor(r, 60, 60, 70, 220);
               SDL_RenderFillRect(r, &track);
               SDL_SetRenderDrawColor(r, 240, 190, 60, 255);
               SDL_RenderFillRect(r, &fill);
               FillCircle(r, fan);
             });
}

void InterfacePainter::DrawPortrait(const Portrait& portrait, SDL_Rect box, bool mirrored) {
  const SkeletonData* skeleton = portrait.skeleton();
  if (!skeleton) return;
  const PortraitMotion motion = PortraitMotion::At(now_);
  const std::string_view blink = skeleton->BlinkFor(portrait.animationName());
  const std::string_view picture =
      motion.eyesShut && !blink.empty() ? blink : skeleton->PictureFor(portrait.animationName());
  // Breathing changes the height only and keeps the bottom edge still: y 100 and height 400 at
  // breath 1.01 become 96 and 404, both ending at 500.
  const int height = static_cast<int>(std::lround(static_cast<float>(box.h) * motion.breath));
  box.y += box.h - height;
  box.h = height;
  if (!picture.empty()) DrawPicture(picture, box, {255, 255, 255, 255}, mirrored);
}

void InterfacePainter::DrawJoystick(const FloatingJoystick& joystick) {
  const SDL_FPoint base = frame_.ToTarget(joystick.basePosition());
  AddCircle(base, joystick.handleRange, {255, 255, 255, 60});
  AddCircle(frame_.ToTarget(joystick.knobPosition()), joystick.handleRange * 0.45f,
            {255, 255, 255, 170});
}

void InterfacePainter::AddCircle(SDL_FPoint center, float radius, SDL_Color color) {
  std::vector<SDL_Vertex> fan = CircleFan(center, radius, color);
  // Taken before the fan is moved into the closure, which takes its vertices away.
  const SDL_Rect box = BoxAround(&fan[0].position, fan.size(), sizeof(SDL_Vertex));
  list_->Add(box, PaintKey() << center << radius << color,
             [r = renderer_, fan = std::move(fan)] { FillCircle(r, fan); });
}

}  // namespace engine::sdl
