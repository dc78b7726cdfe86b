/*
 * Paints sky and ground on the CPU by finding where the rays through a row of pixels meet level
 * planes. PaintFlatGround turns the camera into rays that change linearly across the target, then
 * hands each row, or each short stretch of a bent one, to a RowPainter. That stacks the plain
 * ground and the pictures as layers, finds from the top down which pixels of each stay visible,
 * and paints those from the bottom up. Intervals are half open, [begin, end), though Paint takes
 * its last pixel inclusively. Target and pictures are read as 32-bit ARGB pixels.
 */
#include "platform/sdl/GroundSpans.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "platform/Camera.h"

namespace engine::sdl {
namespace {

constexpr float kNear = 0.05f;
constexpr int kBentSegment = 16;  // pixels between exact points on a row that bends

// The camera's rays through the target's pixel centres, linear in the pixel: a ray reaches
// depth d at origin + direction * d.
struct Rays {
  // The PerX and PerY vectors hold the change for one pixel to the right and one row down.
  Vector3 origin, originPerX, originPerY;
  Vector3 direction, directionPerX, directionPerY;

  Vector3 Origin(float px, float py) const { return origin + originPerX * px + originPerY * py; }
  Vector3 Direction(float px, float py) const {
    return direction + directionPerX * px + directionPerY * py;
  }
};

Rays RaysOf(const Camera& camera, const Frame& frame) {
  const Vector3 forward = camera.transform().forward();
  const auto ray = [&](float px, float py) {
    // The half steps aim at the pixel's centre, and the row is turned over because screen y counts
    // up from the bottom.
    Ray r = camera.ScreenPointToRay({px + 0.5f - frame.originX, kReferenceHeight - (py + 0.5f)});
    // Scaled so that its part along forward is 1, which makes the multiplier a depth and not a
    // distance. Only then do the directions of a perspective camera change evenly from pixel to
    // pixel.
    r.direction = r.direction / Vector3::Dot(r.direction, forward);
    return r;
  };
  constexpr float w = kReferenceWidth, h = kReferenceHeight;
  // Three samples fix the linear functions. Taking them a whole picture apart keeps the rounding
  // error per pixel small.
  const Ray o = ray(0, 0), x = ray(w, 0), y = ray(0, h);
  return {o.origin,    (x.origin - o.origin) / w,       (y.origin - o.origin) / h,
          o.direction, (x.direction - o.direction) / w, (y.direction - o.direction) / h};
}

// Where a pixel's ray meets the plane at height y, in x and z; none behind the near plane.
std::optional<Vector2> Hit(const Rays& rays, float px, float py, float y) {
  const Vector3 o = rays.Origin(px, py), d = rays.Direction(px, py);
  // A level ray has no single crossing and would divide by zero. The negated comparison further
  // down turns away a NaN depth along with the ones too near.
  if (d.y == 0) return std::nullopt;
  const float depth = (y - o.y) / d.y;
  if (!(depth > kNear)) return std::nullopt;
  return Vector2{o.x + d.x * depth, o.z + d.z * depth};
}

// A plane's points along a stretch of a row, from its first pixel on.
struct Line {
  Vector2 at, step;
};

// Takes exact hits at both ends and spreads the difference evenly: x of 2 at pixel 0 and 12 at
// pixel 10 give a step of 1. This holds only where depth is constant along the row. If either end
// misses the plane, the whole stretch has no line; a stretch of one pixel gets a step of zero.
std::optional<Line> LineOn(const Rays& rays, int first, int last, int py, float y) {
  const auto a = Hit(rays, static_cast<float>(first), static_cast<float>(py), y);
  const auto b = Hit(rays, static_cast<float>(last), static_cast<float>(py), y);
  if (!a || !b) return std::nullopt;
  const float n = last > first ? static_cast<float>(last - first) : 1.f;
  return Line{*a, (*b - *a) * (1 / n)};
}

struct Interval {
  int begin, end;
};

// The pixels of the stretch whose point along one axis, `start` at its first pixel, lies in
// [low, high).
Interval Within(float start, float step, float low, float high, Interval stretch) {
  // With no movement along this axis the points are all inside or all outside, and a division
  // would have no meaning.
  if (step == 0) return start >= low && start < high ? stretch : Interval{0, 0};
  float a = (low - start) / step, b = (high - start) / step;
  if (a > b) std::swap(a, b);
  const auto length = static_cast<float>(stretch.end - stretch.begin);
  // Clamping before the cast keeps the huge quotients of a tiny step within an int. Rounding up
  // finds the first pixel at or past each bound: start 0, step 0.5 and the range [1, 2) give 2 and
  // 4, so pixels 2 and 3.
  const int from = static_cast<int>(std::ceil(std::clamp(a, -1.f, length)));
  const int to = static_cast<int>(std::ceil(std::clamp(b, -1.f, length)));
  return {std::max(stretch.begin, stretch.begin + from), std::min(stretch.end, stretch.begin + to)};
}

// Intervals that do not overlap come out with the end at or below the begin: [0, 4) and [8, 10)
// give [8, 4). Callers keep a result only if its begin is below its end.
Interval Meet(Interval a, Interval b) {
  return {std::max(a.begin, b.begin), std::min(a.end, b.end)};
}

// `from` less every interval of `covers` (disjoint, in order).
void Subtract(Interval from, const std::vector<Interval>& covers, std::vector<Interval>& out) {
  // Taking [2, 4) and [6, 12) from [0, 10) adds [0, 2), moves the begin to 4, adds [4, 6), moves
  // it to 12 and leaves no tail. Pieces are appended, so the caller starts with an empty list.
  for (const Interval& c : covers) {
    if (c.end <= from.begin || c.begin >= from.end) continue;
    if (c.begin > from.begin) out.push_back({from.begin, c.begin});
    from.begin = std::max(from.begin, c.end);
  }
  if (from.begin < from.end) out.push_back(from);
}

// Keeps the list sorted and disjoint, as Subtract needs it. Touching intervals join too: [0, 4)
// and [4, 9) become [0, 9).
void Cover(std::vector<Interval>& covers, Interval add) {
  covers.push_back(add);
  std::sort(covers.begin(), covers.end(),
            [](const Interval& a, const Interval& b) { return a.begin < b.begin; });
  std::vector<Interval> merged;
  for (const Interval& c : covers) {
    if (!merged.empty() && c.begin <= merged.back().end)
      merged.back().end = std::max(merged.back().end, c.end);
    else
      merged.push_back(c);
  }
  covers = std::move(merged);
}

Uint32 Argb(SDL_Color c) {
  return static_cast<Uint32>(c.a) << 24 | static_cast<Uint32>(c.r) << 16 |
         static_cast<Uint32>(c.g) << 8 | c.b;
}

Uint32 Channel(Uint32 pixel, int shift) {
  return (pixel >> shift) & 0xff;
}

// A tint of 255 leaves a channel as it is; 200 under a tint of 128 becomes 100.
Uint32 Tinted(Uint32 texel, SDL_Color tint) {
  const Uint32 a = Channel(texel, 24) * tint.a / 255, r = Channel(texel, 16) * tint.r / 255,
               g = Channel(texel, 8) * tint.g / 255, b = Channel(texel, 0) * tint.b / 255;
  return a << 24 | r << 16 | g << 8 | b;
}

// The source's colour is not premultiplied, so it is weighted by its alpha here: 200 at alpha 128
// over 100 gives 150. The result is always opaque.
Uint32 Over(Uint32 source, Uint32 under) {
  const Uint32 a = Channel(source, 24);
  const auto mix = [&](int shift) {
    return (Channel(source, shift) * a + Channel(under, shift) * (255 - a)) / 255 << shift;
  };
  return 0xff000000u | mix(16) | mix(8) | mix(0);
}

void PaintPicture(Uint32* row, Interval span, int first, const Line& line, const FlatPicture& p) {
  if (!p.pixels) {
    for (int px = span.begin; px < span.end; ++px)
      row[px] = p.opaque ? Argb(p.tint) : Over(Argb(p.tint), row[px]);
    return;
  }
  const SDL_Surface& s = *p.pixels;
  // Texel places in 16.16 fixed point, wrapped into the picture as they step.
  const int64_t width = int64_t{s.w} << 16, height = int64_t{s.h} << 16;
  // The line's point belongs to pixel first, but the visible span may begin further on, so the
  // start is moved along by the difference.
  const auto offset = static_cast<float>(span.begin - first);
  const auto fixed = [](double texels) { return static_cast<int64_t>(std::floor(texels * 65536)); };
  // The remainder keeps the sign of a negative place, so the size is added once more: -1 in a size
  // of 4 becomes 3.
  const auto wrap = [](int64_t at, int64_t size) { return ((at % size) + size) % size; };
  // A tile is the world length that one copy of the picture covers, and it must not be zero. With
  // a tile of 2 and 64 texels, one world unit is 32 texels.
  const double perTile = 1.0 / p.tile;
  int64_t u = wrap(fixed((line.at.x + line.step.x * offset - p.x0) * perTile * s.w), width);
  int64_t v = wrap(fixed((line.at.y + line.step.y * offset - p.z0) * perTile * s.h), height);
  // A backward step is kept as its forward equal: -1 texel in a width of 64 becomes +63. Place and
  // step are then both below the size, so one subtraction per pixel is enough to wrap.
  const int64_t du = wrap(fixed(line.step.x * perTile * s.w), width);
  const int64_t dv = wrap(fixed(line.step.y * perTile * s.h), height);
  const bool white = p.tint.r == 255 && p.tint.g == 255 && p.tint.b == 255 && p.tint.a == 255;
  const auto* pixels = static_cast<const Uint8*>(s.pixels);
  // One loop for each kind of picture, so that the loop for the common one, opaque and
  // untinted, decides nothing per pixel.
  const auto walk = [&](auto read, auto write) {
    for (int px = span.begin; px < span.end; ++px) {
      // v grows with world z while surface rows run downward, so a v of 0 reads the bottom row.
      const auto tx = static_cast<int>(u >> 16), ty = s.h - 1 - static_cast<int>(v >> 16);
      write(row[px], read(reinterpret_cast<const Uint32*>(pixels + ty * s.pitch)[tx]));
      u += du;
      v += dv;
      if (u >= width) u -= width;
      if (v >= height) v -= height;
    }
  };
  const auto plain = [](Uint32 texel) { return texel; };
  const auto tinted = [&p](Uint32 texel) { return Tinted(texel, p.tint); };
  const auto opaque = [](Uint32& to, Uint32 texel) { to = texel | 0xff000000u; };
  const auto over = [](Uint32& to, Uint32 texel) { to = Over(texel, to); };
  if (white && p.opaque)
    walk(plain, opaque);
  else if (white)
    walk(plain, over);
  else if (p.opaque)
    walk(tinted, opaque);
  else
    walk(tinted, over);
}

Uint32 SkyAt(const FlatBackground& b, int py) {
  // Returning here also keeps a horizon of 0 out of the division below. Above it the colour runs
  // from top to low: halfway down, 40 and 200 mix to 120.
  if (static_cast<float>(py) + 0.5f >= b.horizon) return Argb(b.low);
  const float t = (static_cast<float>(py) + 0.5f) / b.horizon;
  const auto mix = [t](Uint8 a, Uint8 c) {
    return static_cast<Uint8>(std::lround(a + (c - a) * t));
  };
  return Argb({mix(b.top.r, b.low.r), mix(b.top.g, b.low.g), mix(b.top.b, b.low.b), 255});
}

// One stretch of a row, [first, last]: the plain ground within its reach, then each picture,
// each drawn only where no opaque one above it covers the row.
class RowPainter {
 public:
  RowPainter(const Rays& rays, const Camera& camera, const FlatBackground& background,
             const std::vector<FlatPicture>& pictures)
      : rays_(rays),
        eye_(camera.transform().position()),
        background_(background),
        pictures_(pictures) {}

  void Paint(Uint32* row, int py, int first, int last) {
    const Interval stretch{first, last + 1};
    const Uint32 sky = SkyAt(background_, py);
    layers_.clear();
    // The plain ground is the plane at height 0. Where an end of the stretch misses it, as above
    // the horizon, no such layer is added.
    if (const auto plain = LineOn(rays_, first, last, py, 0)) {
      const Interval reach = Meet(Within(plain->at.x, plain->step.x, eye_.x - background_.far,
                                         eye_.x + background_.far, stretch),
                                  Within(plain->at.y, plain->step.y, eye_.z - background_.far,
                                         eye_.z + background_.far, stretch));
      if (reach.begin < reach.end) layers_.push_back({reach, {}, nullptr});
    }
    for (const FlatPicture& p : pictures_) {
      // Each picture has a height of its own, so it needs its own line through the same rays.
      const auto line = LineOn(rays_, first, last, py, p.y);
      if (!line) continue;
      const Interval in = Meet(Within(line->at.x, line->step.x, p.x0, p.x1, stretch),
                               Within(line->at.y, line->step.y, p.z0, p.z1, stretch));
      if (in.begin < in.end) layers_.push_back({in, *line, &p});
    }
    PaintLayers(row, stretch, sky);
  }

 private:
  struct Layer {
    Interval pixels;
    Line line;
    const FlatPicture* picture;  // null: the plain ground
  };

  // The sky shows only where no opaque layer covers it.
  void PaintLayers(Uint32* row, Interval stretch, Uint32 sky) {
    const int first = stretch.begin;
    covers_.clear();
    visible_.assign(layers_.size(), {});
    // From the top layer down, each keeps only the pixels that no opaque layer above has claimed,
    // so hidden texels are not read. A see-through picture claims nothing, and what lies under it
    // is still painted.
    for (size_t i = layers_.size(); i-- > 0;) {
      const Layer& layer = layers_[i];
      Subtract(layer.pixels, covers_, visible_[i]);
      if (!layer.picture || layer.picture->opaque) Cover(covers_, layer.pixels);
    }
    skyShows_.clear();
    Subtract(stretch, covers_, skyShows_);
    for (const Interval& span : skyShows_) std::fill(row + span.begin, row + span.end, sky);
    const Uint32 plain = Argb(background_.plain);
    // Bottom up, because a see-through picture blends with what the row already holds, sky
    // included.
    for (size_t i = 0; i < layers_.size(); ++i) {
      for (const Interval& span : visible_[i]) {
        if (layers_[i].picture)
          PaintPicture(row, span, first, layers_[i].line, *layers_[i].picture);
        else
          std::fill(row + span.begin, row + span.end, plain);
      }
    }
  }

  // Held by reference, so the rays, background and pictures must outlive the painter.
  const Rays& rays_;
  Vector3 eye_;
  const FlatBackground& background_;
  const std::vector<FlatPicture>& pictures_;
  // Working lists, kept as members so that later rows can reuse their storage.
  std::vector<Layer> layers_;
  std::vector<Interval> covers_, skyShows_;
  std::vector<std::vector<Interval>> visible_;
};

// Whether the plane's depth changes along a row (the camera rolls): its points then lie on
// the row's line but not evenly, and the row is painted in short stretches.
bool RowBends(const Rays& rays, int py, int width) {
  const Vector3 a = rays.Direction(0, static_cast<float>(py)),
                b = rays.Direction(static_cast<float>(width - 1), static_cast<float>(py));
  const Vector3 oa = rays.Origin(0, static_cast<float>(py)),
                ob = rays.Origin(static_cast<float>(width - 1), static_cast<float>(py));
  // Directions differ under a perspective camera, origins under an orthographic one, so both are
  // compared. The tolerances keep rounding noise from sending a level row down the slower path.
  return std::abs(a.y - b.y) > 1e-5f * std::abs(a.y) + 1e-7f ||
         std::abs(oa.y - ob.y) > 1e-5f * (1 + std::abs(oa.y));
}

}  // namespace

void PaintFlatGround(SDL_Surface& target, const Camera& camera, const Frame& frame,
                     const FlatBackground& background, const std::vector<FlatPicture>& pictures) {
  const Rays rays = RaysOf(camera, frame);
  RowPainter painter(rays, camera, background, pictures);
  const int width = target.w;
  for (int py = 0; py < target.h; ++py) {
    // The pitch is in bytes and may be more than four times the width, so the row is found before
    // the cast to pixels.
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target.pixels) + py * target.pitch);
    if (!RowBends(rays, py, width)) {
      painter.Paint(row, py, 0, width - 1);
      continue;
    }
    // A width of 40 is painted as 0 to 15, 16 to 31 and 32 to 39. Every stretch starts from exact
    // hits again, so the error of even steps cannot build up across the row.
    for (int first = 0; first < width; first += kBentSegment)
      painter.Paint(row, py, first, std::min(first + kBentSegment, width) - 1);
  }
}

}  // namespace engine::sdl
