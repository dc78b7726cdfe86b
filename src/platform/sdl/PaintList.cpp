#include "platform/sdl/PaintList.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace engine::sdl {
namespace {

// More boxes cost every step a test per box; fewer redraw more of what stood still.
constexpr size_t kMostParts = 6;
// How far ahead a step that stayed is looked for, past steps that came or went.
constexpr size_t kLookAhead = 8;
// Beyond this share of the screen one box over all of it is cheaper than many.
constexpr double kWholeShare = 0.6;

long long Area(const SDL_Rect& r) {
  return static_cast<long long>(r.w) * r.h;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect u;
  SDL_UnionRect(&a, &b, &u);
  return u;
}

// Until no two boxes overlap, each overlapping pair becomes the box round both.
void MergeOverlapping(std::vector<SDL_Rect>& parts) {
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < parts.size() && !merged; ++i)
      for (size_t j = i + 1; j < parts.size() && !merged; ++j)
        if (SDL_HasIntersection(&parts[i], &parts[j])) {
          parts[i] = Union(parts[i], parts[j]);
          parts.erase(parts.begin() + static_cast<long>(j));
          merged = true;
        }
  }
}

// Grows the parts over every uncut step they touch, until none is cut.
void HoldUncut(std::vector<SDL_Rect>& parts, const std::vector<PaintList::Step>& steps,
               const SDL_Rect& screen) {
  for (bool grown = true; grown;) {
    grown = false;
    for (const PaintList::Step& step : steps) {
      SDL_Rect on;
      if (!step.uncut || !SDL_IntersectRect(&step.box, &screen, &on)) continue;
      for (SDL_Rect& part : parts) {
        const SDL_Rect both = Union(part, on);
        if (!SDL_HasIntersection(&part, &on) || SDL_RectEquals(&both, &part)) continue;
        part = both;
        grown = true;
      }
    }
    const size_t before = parts.size();
    MergeOverlapping(parts);
    grown = grown || parts.size() != before;
  }
}

// Joins the pair whose joint box adds the least area, until few enough are left.
void MergeDownTo(std::vector<SDL_Rect>& parts, size_t most) {
  while (parts.size() > most) {
    size_t bestI = 0, bestJ = 1;
    long long least = std::numeric_limits<long long>::max();
    for (size_t i = 0; i < parts.size(); ++i)
      for (size_t j = i + 1; j < parts.size(); ++j) {
        const long long added = Area(Union(parts[i], parts[j])) - Area(parts[i]) - Area(parts[j]);
        if (added < least) least = added, bestI = i, bestJ = j;
      }
    parts[bestI] = Union(parts[bestI], parts[bestJ]);
    parts.erase(parts.begin() + static_cast<long>(bestJ));
    MergeOverlapping(parts);
  }
}

}  // namespace

// Eight bytes at a time: a frame keys a few hundred kilobytes of corners.
PaintKey& PaintKey::Mix(const void* bytes, size_t size) {
  const auto* p = static_cast<const unsigned char*>(bytes);
  for (; size >= 8; p += 8, size -= 8) {
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    hash_ = (hash_ ^ word) * 0x9e3779b97f4a7c15ull;
    hash_ ^= hash_ >> 29;
  }
  for (; size; ++p, --size) hash_ = (hash_ ^ *p) * 1099511628211ull;
  return *this;
}

SDL_Rect BoxAround(const SDL_FPoint* points, size_t count, size_t stride) {
  if (count == 0) return {0, 0, 0, 0};
  const auto at = [&](size_t i) {
    return *reinterpret_cast<const SDL_FPoint*>(reinterpret_cast<const char*>(points) + i * stride);
  };
  float left = at(0).x, right = left, top = at(0).y, bottom = top;
  for (size_t i = 1; i < count; ++i) {
    left = std::min(left, at(i).x);
    right = std::max(right, at(i).x);
    top = std::min(top, at(i).y);
    bottom = std::max(bottom, at(i).y);
  }
  return BoxAround(SDL_FRect{left, top, right - left, bottom - top});
}

SDL_Rect BoxAround(const SDL_FRect& box) {
  // Far beyond any screen, so that huge projections cannot overflow.
  const auto whole = [](float v) { return static_cast<int>(std::clamp(v, -1e6f, 1e6f)); };
  const int x0 = whole(std::floor(box.x)) - 1, y0 = whole(std::floor(box.y)) - 1;
  const int x1 = whole(std::ceil(box.x + box.w)) + 1, y1 = whole(std::ceil(box.y + box.h)) + 1;
  return {x0, y0, x1 - x0, y1 - y0};
}

void PaintList::Add(SDL_Rect box, const PaintKey& key, std::function<void()> draw) {
  steps_.push_back({box, key.value(), std::move(draw)});
}

void PaintList::AddUncut(SDL_Rect box, const PaintKey& key, std::function<void()> draw) {
  steps_.push_back({box, key.value(), std::move(draw), true});
}

PaintedSteps Remember(const PaintList& list, std::uint64_t target) {
  PaintedSteps painted{{}, target, true};
  painted.steps.reserve(list.steps().size());
  for (const PaintList::Step& step : list.steps()) painted.steps.push_back({step.box, step.key});
  return painted;
}

std::vector<SDL_Rect> ChangedParts(const PaintedSteps& before, const PaintList& now,
                                   std::uint64_t target, SDL_Rect screen) {
  if (!before.valid || before.target != target) return {screen};
  const std::vector<PaintedSteps::Seen>& was = before.steps;
  const std::vector<PaintList::Step>& is = now.steps();
  std::vector<SDL_Rect> parts;
  const auto add = [&](const SDL_Rect& box) {
    SDL_Rect on;
    if (SDL_IntersectRect(&box, &screen, &on)) parts.push_back(on);
  };
  const auto same = [&](size_t i, size_t j) {
    return was[i].key == is[j].key && SDL_RectEquals(&was[i].box, &is[j].box);
  };
  // Steps that stayed are paired in order; a step that came, went or changed is drawn again
  // where it was and where it is. Pairing in order keeps what overlaps in the same order.
  size_t i = 0, j = 0;
  while (i < was.size() || j < is.size()) {
    if (i < was.size() && j < is.size() && same(i, j)) {
      ++i, ++j;
      continue;
    }
    size_t came = 0, went = 0;  // how many to skip on each side to meet again (0: not near)
    for (size_t k = 1; k <= kLookAhead && !came && !went; ++k) {
      if (i < was.size() && j + k < is.size() && same(i, j + k)) came = k;
      if (j < is.size() && i + k < was.size() && same(i + k, j)) went = k;
    }
    if (came) {
      for (; came; --came) add(is[j++].box);
    } else if (went) {
      for (; went; --went) add(was[i++].box);
    } else {
      if (i < was.size()) add(was[i++].box);
      if (j < is.size()) add(is[j++].box);
    }
  }
  MergeOverlapping(parts);
  MergeDownTo(parts, kMostParts);
  HoldUncut(parts, is, screen);
  long long area = 0;
  for (const SDL_Rect& part : parts) area += Area(part);
  if (static_cast<double>(area) > kWholeShare * static_cast<double>(Area(screen))) return {screen};
  return parts;
}

}  // namespace engine::sdl
