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

SDL_Color ToSdl(Color c, float dim = 1) {
  const auto byte = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255)); };
  return {byte(c.r * dim), byte(c.g * dim), byte(c.b * dim), byte(c.a)};
}

// An element that spans the whole reference screen (a cover, a fade, a backdrop) spans the
// whole frame, so nothing of the world shows beside it.
SDL_Rect TargetBox(const Rect& r, const Frame& frame) {
  const auto y = static_cast<int>(std::lround(kReferenceHeight - r.y - r.height));
  const auto h = static_cast<int>(std::lround(r.height));
  if (r.x <= 0 && r.x + r.width >= kReferenceWidth) return {0, y, frame.width, h};
  return {static_cast<int>(std::lround(r.x + frame.originX)), y,
          static_cast<int>(std::lround(r.width)), h};
}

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

}  // namespace

SDL_Rect TextPlace(SDL_Rect box) {
  const int margin = std::min(16, box.w / 10);
  return {box.x + margin, box.y, box.w - 2 * margin, box.h};
}

void InterfacePainter::Draw(const World& world, const Button* held, const Frame& frame) {
  now_ = world.unscaledTime();
  frame_ = frame;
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
  const bool mirrored = (t.localRotation() * Vector3{1, 0, 0}).x * t.localScale().x < 0;
  const float dim = ButtonDim(go, held);
  if (const Image* image = go.GetComponent<Image>(); image && image->isActiveAndEnabled()) {
    if (image->sprite.empty()) {
      const SDL_Color c = ToSdl(image->color, dim);
      SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
      SDL_RenderFillRect(renderer_, &box);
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
    text_->Draw(t->text, {PixelSize(t->fontSize, go), inner.w, t->alignment, false, inner.h}, inner,
                ToSdl(t->color));
  if (const RtlText* t = go.GetComponent<RtlText>(); t && t->isActiveAndEnabled())
    text_->Draw(t->text, {PixelSize(t->fontSize, go), inner.w, t->alignment, true, inner.h}, inner,
                ToSdl(t->color));
}

void InterfacePainter::DrawPicture(std::string_view name, SDL_Rect box, SDL_Color tint,
                                   bool mirrored) {
  SDL_Texture* texture = art_->Get(name);
  if (!texture) {
    SDL_SetRenderDrawColor(renderer_, 200, 80, 160, tint.a);
    SDL_RenderDrawRect(renderer_, &box);
    return;
  }
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  art_->scaled().Copy(texture,
                      {static_cast<float>(box.x), static_cast<float>(box.y),
                       static_cast<float>(box.w), static_cast<float>(box.h)},
                      mirrored);
}

void InterfacePainter::DrawSlider(const Slider& slider, SDL_Rect box) {
  const float span = slider.maxValue - slider.minValue;
  const float t = span > 0 ? Clamp01((slider.value() - slider.minValue) / span) : 0;
  const int trackHeight = std::max(6, box.h / 4);
  const SDL_Rect track{box.x, box.y + (box.h - trackHeight) / 2, box.w, trackHeight};
  SDL_Rect fill = track;
  fill.w = static_cast<int>(std::lround(static_cast<float>(box.w) * t));
  SDL_SetRenderDrawColor(renderer_, 60, 60, 70, 220);
  SDL_RenderFillRect(renderer_, &track);
  SDL_SetRenderDrawColor(renderer_, 240, 190, 60, 255);
  SDL_RenderFillRect(renderer_, &fill);
  const SDL_FPoint knob{static_cast<float>(box.x + fill.w),
                        static_cast<float>(box.y) + box.h / 2.f};
  FillCircle(knob, static_cast<float>(box.h) * 0.45f,
             slider.interactable ? SDL_Color{250, 250, 250, 255} : SDL_Color{150, 150, 150, 255});
}

void InterfacePainter::DrawPortrait(const Portrait& portrait, SDL_Rect box, bool mirrored) {
  const SkeletonData* skeleton = portrait.skeleton();
  if (!skeleton) return;
  const PortraitMotion motion = PortraitMotion::At(now_);
  const std::string_view blink = skeleton->BlinkFor(portrait.animationName());
  const std::string_view picture =
      motion.eyesShut && !blink.empty() ? blink : skeleton->PictureFor(portrait.animationName());
  const int height = static_cast<int>(std::lround(static_cast<float>(box.h) * motion.breath));
  box.y += box.h - height;
  box.h = height;
  if (!picture.empty()) DrawPicture(picture, box, {255, 255, 255, 255}, mirrored);
}

void InterfacePainter::DrawJoystick(const FloatingJoystick& joystick) {
  const SDL_FPoint base = frame_.ToTarget(joystick.basePosition());
  FillCircle(base, joystick.handleRange, {255, 255, 255, 60});
  FillCircle(frame_.ToTarget(joystick.knobPosition()), joystick.handleRange * 0.45f,
             {255, 255, 255, 170});
}

void InterfacePainter::FillCircle(SDL_FPoint center, float radius, SDL_Color color) {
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
  SDL_RenderGeometry(renderer_, nullptr, fan.data(), kSegments * 3, nullptr, 0);
}

}  // namespace engine::sdl
