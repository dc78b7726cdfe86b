#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine::sdl {

// Everything one drawing step's pixels depend on, folded into 64 bits: two steps with equal
// keys and boxes draw equal pixels.
class PaintKey {
 public:
  template <class T>
  requires std::is_trivially_copyable_v<T> PaintKey& operator<<(const T& value) {
    return Mix(&value, sizeof value);
  }
  PaintKey& operator<<(std::string_view text) {
    return Mix(text.data(), text.size()) << text.size();
  }
  std::uint64_t value() const { return hash_; }

 private:
  PaintKey& Mix(const void* bytes, size_t size);
  std::uint64_t hash_ = 14695981039346656037ull;
};

// A step that may touch any pixel of any target (the ground, a backdrop).
constexpr SDL_Rect kWholeTarget{0, 0, 1 << 20, 1 << 20};

// The screen box that holds every point given, widened to whole pixels and one more round
// them, for the rounding of the renderer's edges.
SDL_Rect BoxAround(const SDL_FPoint* points, size_t count, size_t stride = sizeof(SDL_FPoint));
SDL_Rect BoxAround(const SDL_FRect& box);

// What a frame draws, step by step in order, each step with the box it may touch and its key.
// The painters add steps; the canvas runs them where the frame differs from the one before.
class PaintList {
 public:
  struct Step {
    SDL_Rect box;
    std::uint64_t key;
    std::function<void()> draw;
    bool uncut = false;
  };

  void Add(SDL_Rect box, const PaintKey& key, std::function<void()> draw);
  // A step the renderer draws otherwise where its clip cuts it (lines, stretched copies): it
  // is drawn whole or not at all.
  void AddUncut(SDL_Rect box, const PaintKey& key, std::function<void()> draw);
  void Clear() { steps_.clear(); }
  const std::vector<Step>& steps() const { return steps_; }

 private:
  std::vector<Step> steps_;
};

// What was drawn last: the steps' boxes and keys, the target and the frame they went to.
struct PaintedSteps {
  struct Seen {
    SDL_Rect box;
    std::uint64_t key;
  };
  std::vector<Seen> steps;
  std::uint64_t target = 0;  // the key of the target and frame drawn into
  bool valid = false;
};

// The parts of `screen` where `now` would leave other pixels than `before` left: the old and
// new boxes of every step that differs, merged into a few boxes that do not overlap (a pixel
// in two of them would be blended twice) and that hold each uncut step they touch whole.
// Another target changes the whole screen.
std::vector<SDL_Rect> ChangedParts(const PaintedSteps& before, const PaintList& now,
                                   std::uint64_t target, SDL_Rect screen);

PaintedSteps Remember(const PaintList& list, std::uint64_t target);

}  // namespace engine::sdl
