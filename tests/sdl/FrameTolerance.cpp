/*
 * Measures how far a drawn frame is from the expected one and decides whether that is close
 * enough. CompareFrames collects the counts, LooksTheSame judges them, and Describe words them for
 * a failure message.
 */
#include "sdl/FrameTolerance.h"

#include <algorithm>
#include <cstdlib>

namespace engine::sdl {
namespace {

// The pitch is in bytes and may include padding, so the step is made on bytes before the cast.
const Uint32* Row(const SDL_Surface& s, int y) {
  return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch);
}

int ChannelDistance(Uint32 a, Uint32 b) {
  int worst = 0;
  for (int shift = 0; shift < 32; shift += 8)
    worst = std::max(worst, std::abs(static_cast<int>((a >> shift) & 0xff) -
                                     static_cast<int>((b >> shift) & 0xff)));
  return worst;
}

}  // namespace

FrameDifference CompareFrames(const SDL_Surface& actual, const SDL_Surface& expected) {
  FrameDifference d;
  if (actual.w != expected.w || actual.h != expected.h) {
    // Counts at least one pixel, even for an empty frame, and a worst of 255 is over kFarthest, so
    // differing sizes cannot pass.
    d.pixels = d.beyondNear = static_cast<long>(std::max(actual.w * actual.h, 1));
    d.worst = 255;
    return d;
  }
  d.pixels = static_cast<long>(actual.w) * actual.h;
  for (int y = 0; y < actual.h; ++y) {
    const Uint32 *a = Row(actual, y), *e = Row(expected, y);
    for (int x = 0; x < actual.w; ++x) {
      if (a[x] == e[x]) continue;
      const int distance = ChannelDistance(a[x], e[x]);
      d.worst = std::max(d.worst, distance);
      if (distance > kNear) ++d.beyondNear;
    }
  }
  return d;
}

// Both limits must hold: of 10000 pixels 5 may be beyond kNear, but a single one 17 levels off
// fails the frame.
bool LooksTheSame(const FrameDifference& d) {
  return d.worst <= kFarthest &&
         static_cast<double>(d.pixels - d.beyondNear) >= kNearShare * static_cast<double>(d.pixels);
}

std::string Describe(const FrameDifference& d) {
  return std::to_string(d.beyondNear) + " of " + std::to_string(d.pixels) + " pixels more than " +
         std::to_string(kNear) + " levels off, the worst by " + std::to_string(d.worst);
}

}  // namespace engine::sdl
