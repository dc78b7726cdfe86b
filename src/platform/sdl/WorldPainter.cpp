/*
 * Turns the state of the world into entries of a paint list, each with a box, a key made from what
 * it shows and a function that paints it. Draw stores the frame and the camera's projection, which
 * the helpers use to project world points, so it must set them before calling any of these. It
 * adds the ground and the place rings first, then pictures and bare blockers from far to near, and
 * trigger outlines last when asked. Ground ellipses are carried over from one Draw to the next
 * while the view and their own values stay the same. When a recorder is set, pictures, arrows and
 * rings are also reported to it.
 */
#include "platform/sdl/WorldPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include "platform/Animator.h"
#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/Collider.h"
#include "platform/Renderer.h"
#include "platform/World.h"
#include "platform/sdl/ArtLibrary.h"
#include "platform/sdl/DrawnFrame.h"
#include "platform/sdl/GroundPainter.h"
#include "platform/sdl/PlaceRing.h"
#include "platform/sdl/ScreenSpace.h"
#include "platform/sdl/ScrolledPicture.h"

namespace engine::sdl {
namespace {

// Points at this depth or nearer count as not in front of the camera: Project gives no position
// for them, and Collect leaves out what stands there.
constexpr float kNear = 0.05f;
constexpr float kFigureHeight = 2.4f;     // world units, for pictures without a blocker
constexpr float kStandingHeight = 0.25f;  // feet higher than this are off the ground
// The furthest a soft shadow reaches from the foot along the depth axis, in world units.
constexpr float kShadowDepth = 0.6f;
constexpr SDL_Color kBackdrop{24, 26, 34, 255};
constexpr SDL_Color kTriggerLine{60, 255, 120, 255};

// Callers must handle the empty result: AddLines skips that segment, while filled shapes are given
// up whole rather than drawn with a corner missing.
std::optional<SDL_FPoint> Project(const Frame& frame, const Camera::Projection& view,
                                  Vector3 world) {
  const Vector3 s = view.WorldToScreenPoint(world);
  if (s.z <= kNear) return std::nullopt;
  return frame.ToTarget({s.x, s.y});
}

SDL_Color Shade(SDL_Color c, float f) {
  // The cast drops the fraction, so 150 at 0.85 becomes 127. Alpha is left alone.
  const auto scale = [f](Uint8 v) { return static_cast<Uint8>(std::clamp(v * f, 0.f, 255.f)); };
  return {scale(c.r), scale(c.g), scale(c.b), c.a};
}

SDL_Color ToSdl(Color c) {
  const auto byte = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255)); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

SDL_Color Lit(SDL_Color c, Color light) {
  const auto scale = [](Uint8 v, float f) {
    // The clamp comes before the cast, so light above 1 cannot wrap the byte: 200 under 1.5 gives
    // 255, not 44.
    return static_cast<Uint8>(std::lround(std::clamp(v * f, 0.f, 255.f)));
  };
  return {scale(c.r, light.r), scale(c.g, light.g), scale(c.b, light.b), c.a};
}

// Two triangles of a projected quad; nothing when a corner is behind the camera.
void AddQuad(const Frame& frame, const Camera::Projection& view,
             const std::array<Vector3, 4>& corners, SDL_Color color, std::vector<SDL_Vertex>& out) {
  // All four corners are projected before anything is added, so out never receives half a quad.
  // Corners must run round the quad, since the two triangles share the diagonal from 0 to 2.
  std::array<SDL_FPoint, 4> p;
  for (size_t i = 0; i < 4; ++i) {
    const auto projected = Project(frame, view, corners[i]);
    if (!projected) return;
    p[i] = *projected;
  }
  for (int i : {0, 1, 2, 0, 2, 3}) out.push_back({p[i], color, {0, 0}});
}

// Gives 33 points, the last falling on the first, so joining neighbours closes the loop. The axes
// u and v set the plane, and scaling them unequally makes an ellipse, as MakeFan does.
std::vector<Vector3> Circle(Vector3 center, Vector3 u, Vector3 v, float radius) {
  std::vector<Vector3> points;
  constexpr int kSegments = 32;
  for (int i = 0; i <= kSegments; ++i) {
    const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kSegments;
    points.push_back(center + u * (std::cos(a) * radius) + v * (std::sin(a) * radius));
  }
  return points;
}

std::array<Vector3, 8> BoxCorners(const Shape& box) {
  std::array<Vector3, 8> corners;
  for (int i = 0; i < 8; ++i) {
    // Each bit of the index picks a side of one axis: corner 5 is binary 101, so +x, -y, +z.
    // DrawBlocker and DrawTriggers rely on this numbering.
    const Vector3 local{(i & 1 ? 1.f : -1.f) * box.halfExtents.x,
                        (i & 2 ? 1.f : -1.f) * box.halfExtents.y,
                        (i & 4 ? 1.f : -1.f) * box.halfExtents.z};
    corners[i] = box.center + box.rotation * local;
  }
  return corners;
}

const BoxCollider* BlockerOf(const GameObject& go) {
  // Triggers are passed over because they mark an area, while DrawPicture takes the figure's size
  // from the box found here.
  for (const BoxCollider* box : go.GetComponents<BoxCollider>())
    if (!box->isTrigger && box->isActiveAndEnabled()) return box;
  return nullptr;
}

// Walking and running figures bob and, when their pictures have them, show their steps
// (NAME_walk1, NAME_walk2, NAME_run1, NAME_run2), one step to each bob; a standing one keeps
// still.
struct Gait {
  std::string step;  // the picture's suffix, empty when standing
  float bob = 0;
};

Gait GaitOf(const World& world, const GameObject& go) {
  const Animator* animator = go.GetComponent<Animator>();
  if (!animator) return {};
  const bool run = animator->GetBool("run"), walk = animator->GetBool("walk");
  if (!run && !walk) return {};
  // The bob rises and falls once per pi of phase, and the step changes at the same moments, when
  // the feet are down. Walking at 0.4 s gives phase 4; 4 / pi is 1.27, an odd whole part, so the
  // suffix is _walk2 and the bob 0.07 * 0.757, about 0.053. Running wins when both flags are set.
  const double phase = world.time() * (run ? 16 : 10);
  const bool second = static_cast<long long>(phase / std::numbers::pi) % 2 != 0;
  return {std::string(run ? "_run" : "_walk") + (second ? "2" : "1"),
          (run ? 0.12f : 0.07f) * static_cast<float>(std::abs(std::sin(phase)))};
}

}  // namespace

void WorldPainter::Draw(const World& world, PaintList& list, bool outlineTriggers,
                        const Frame& frame) {
  frame_ = frame;
  list_ = &list;
  const Camera* camera = world.activeCamera();
  if (camera) view_ = camera->ProjectionNow();
  // Part of each ellipse's key, so a change in these camera or frame values makes the kept
  // ellipses unusable and they are projected afresh.
  viewKey_ =
      (PaintKey() << view_.inverse << view_.eye << view_.orthographic << view_.orthographicSize
                  << view_.tanHalfView << frame.width << frame.originX)
          .value();
  // The last Draw's ellipses become the ones to look up, and those used again are copied into the
  // emptied map. One that goes unused for a whole Draw is dropped at the next swap.
  fansBefore_.swap(fans_);
  fans_.clear();
  std::vector<const Renderer*> patches;
  std::vector<Item> items = camera ? Collect(world, patches) : std::vector<Item>{};
  // Reached without a camera or with nothing standing in front of it. Ground patches are not
  // items, so a view of ground alone also gets the plain backdrop.
  if (items.empty()) {
    list.Add(kWholeTarget, PaintKey() << kBackdrop, [r = renderer_] {
      SDL_SetRenderDrawColor(r, kBackdrop.r, kBackdrop.g, kBackdrop.b, 255);
      SDL_RenderFillRect(r, nullptr);
    });
    return;
  }
  // Items exist only when there is a camera, so it can be dereferenced from here on.
  if (!leaveOutGround_ && ground_.Prepare(patches, *camera, frame))
    list.Add(kWholeTarget, PaintKey() << ground_.version(), [this] { ground_.Show(); });
  DrawQuestPlaces(world);
  // Far items come first so that nearer ones cover them. The stable sort keeps items of equal
  // depth in the order they were collected, so they do not swap places as a side effect of
  // sorting.
  std::stable_sort(items.begin(), items.end(),
                   [](const Item& a, const Item& b) { return a.depth > b.depth; });
  for (const Item& item : items) {
    if (item.renderer)
      DrawPicture(world, *camera, *item.renderer);
    else
      DrawBlocker(*camera, *item.blocker);
  }
  if (outlineTriggers) DrawTriggers(world);
}

std::vector<WorldPainter::Item> WorldPainter::Collect(const World& world,
                                                      std::vector<const Renderer*>& patches) const {
  std::vector<Item> items;
  for (const Renderer* r : world.FindObjectsOfType<Renderer>()) {
    // Patches are taken whatever their depth, because the ground painter receives them as a group.
    if (r->groundTile > 0) {
      patches.push_back(r);
      continue;
    }
    const float depth = view_.WorldToScreenPoint(r->transform().position()).z;
    if (depth > kNear) items.push_back({depth, r, nullptr});
  }
  for (const BoxCollider* box : world.FindObjectsOfType<BoxCollider>()) {
    // A box whose object has a renderer is represented by that picture, which takes its size from
    // the box; only bare boxes are drawn as solids.
    if (box->isTrigger || box->GetComponent<Renderer>()) continue;
    const float depth = view_.WorldToScreenPoint(box->WorldShape().center).z;
    if (depth > kNear) items.push_back({depth, nullptr, box});
  }
  return items;
}

void WorldPainter::DrawGroundRing(Vector3 center, float radius, SDL_Color color) {
  // Closely spaced circles make up a band over the outer tenth of the radius: for radius 2 they
  // lie at 1.8, 1.85, 1.9, 1.95 and, rounding permitting, 2.
  for (float r = radius * 0.9f; r <= radius; r += radius * 0.025f)
    AddLines(Circle(center, Vector3::Right(), Vector3::Forward(), r), color);
}

void WorldPainter::AddLines(const std::vector<Vector3>& points, SDL_Color color) {
  std::vector<SDL_FPoint> ends;  // in pairs
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    // A segment with an end out of sight is skipped and the others stay, so an outline can be
    // partly drawn. Ends are stored two per segment, not as a connected line, to allow for such
    // gaps.
    const auto a = Project(frame_, view_, points[i]), b = Project(frame_, view_, points[i + 1]);
    if (a && b) ends.insert(ends.end(), {*a, *b});
  }
  if (ends.empty()) return;
  PaintKey key;
  key << color;
  // The key is built from projected points, so it changes when either the shape or the camera
  // moves them on screen.
  for (const SDL_FPoint& p : ends) key << p;
  list_->AddUncut(BoxAround(ends.data(), ends.size()), key, [r = renderer_, color, ends] {
    SDL_SetRenderDrawColor(r, color.r, color.g, color.b, color.a);
    for (size_t i = 0; i + 1 < ends.size(); i += 2)
      SDL_RenderDrawLineF(r, ends[i].x, ends[i].y, ends[i + 1].x, ends[i + 1].y);
  });
}

// An empty order means that the vertices are already in threes. The order is not used when
// blending once, so such a list must come in threes as well.
void WorldPainter::AddTriangles(std::vector<SDL_Vertex> vertices, std::vector<int> order,
                                bool blendedOnce) {
  if (vertices.empty()) return;
  PaintKey key;
  key << blendedOnce;
  for (const SDL_Vertex& v : vertices) key << v;
  for (int i : order) key << i;
  // Positions sit inside larger vertex records, hence the stride. The box and key are worked out
  // before the vectors are moved into the paint function.
  const SDL_Rect box = BoxAround(&vertices[0].position, vertices.size(), sizeof(SDL_Vertex));
  list_->Add(
      box, key, [this, vertices = std::move(vertices), order = std::move(order), blendedOnce] {
        const int count = static_cast<int>(vertices.size());
        if (blendedOnce)
          triangles_.DrawBlendedOnce(vertices.data(), count);
        else
          triangles_.Draw(nullptr, false, vertices.data(), count,
                          order.empty() ? nullptr : order.data(), static_cast<int>(order.size()));
      });
}

// The places a player walks into, each by the look of its kind: a glow on the ground with a
// ring round it and a second ring that swells and fades, so the place catches the eye from
// afar. The ring lies inside its trigger's footprint: standing anywhere on it is being in.
namespace {
// The tag finds the objects and the look is the name given to the recorder. The colours are for
// the filled disc, the fixed ring and the moving ring, whose alpha is replaced on each Draw.
struct PlaceLook {
  const char* tag;
  const char* look;
  SDL_Color glow, ring, pulse;
};
constexpr PlaceLook kPlaceLooks[] = {
    {"QuestPlace", "ring/quest", {255, 214, 90, 70}, {255, 204, 40, 255}, {255, 240, 170, 255}},
    {"WorkPost", "ring/work", {90, 220, 210, 70}, {40, 200, 190, 255}, {170, 250, 240, 255}},
    {"DeliveryPoint",
     "ring/delivery",
     {120, 230, 110, 70},
     {70, 210, 80, 255},
     {190, 250, 170, 255}},
};
}  // namespace

void WorldPainter::DrawQuestPlaces(const World& world) {
  // Runs from 0 up to 1 every 1.6 seconds. At 0.8 s it is 0.5, which puts the moving ring at 0.65
  // of the radius with alpha 127; it ends near 0.95, so it never leaves the fixed ring.
  const float beat = static_cast<float>(std::fmod(world.unscaledTime(), 1.6) / 1.6);
  for (const PlaceLook& kind : kPlaceLooks)
    for (const GameObject* place : world.FindGameObjectsWithTag(kind.tag)) {
      const float radius = PlaceRingRadius(*place);
      Vector3 center = place->transform().position();
      // The height is fixed so that the mark lies on the ground even when the place's own position
      // is higher.
      center.y = 0.02f;
      FillGroundEllipse(center, radius, radius, kind.glow);
      DrawGroundRing(center, radius, kind.ring);
      SDL_Color pulse = kind.pulse;
      pulse.a = static_cast<Uint8>(255 * (1 - beat));
      DrawGroundRing(center, radius * (0.35f + 0.6f * beat), pulse);
      if (record_) RecordRing(kind.look, center, radius);
    }
}

// The recorder's coordinates start at the frame's origin and count upward from the bottom, while
// target pixels count downward. The height is subtracted too, because the result holds the lower
// edge: y = 100 with height 50 becomes kReferenceHeight - 150.
Rect WorldPainter::Recorded(SDL_FRect box) const {
  return {box.x - frame_.originX, kReferenceHeight - box.y - box.h, box.w, box.h};
}

Vector2 WorldPainter::Recorded(SDL_FPoint point) const {
  return {point.x - frame_.originX, kReferenceHeight - point.y};
}

void WorldPainter::RecordRing(std::string_view look, Vector3 center, float radius) {
  const auto middle = Project(frame_, view_, center);
  if (!middle) return;
  // The box grows from the centre over the projected rim, and one rim point out of sight cancels
  // the record. The centre is passed separately, since in perspective it need not be the middle of
  // that box.
  SDL_FPoint low = *middle, high = *middle;
  for (Vector3 rim : Circle(center, Vector3::Right(), Vector3::Forward(), radius)) {
    const auto p = Project(frame_, view_, rim);
    if (!p) return;
    low = {std::min(low.x, p->x), std::min(low.y, p->y)};
    high = {std::max(high.x, p->x), std::max(high.y, p->y)};
  }
  record_->AddRing(look, Recorded(SDL_FRect{low.x, low.y, high.x - low.x, high.y - low.y}),
                   Recorded(*middle));
}

void WorldPainter::FillGroundEllipse(Vector3 centre, float across, float deep, SDL_Color color) {
  const std::uint64_t key = (PaintKey() << viewKey_ << centre << across << deep << color).value();
  Fan fan;
  // Only the previous Draw's ellipses are searched. The result is stored even when it is empty, so
  // an ellipse that cannot be projected is not tried again while the view stands still.
  if (const auto kept = fansBefore_.find(key); kept != fansBefore_.end())
    fan = kept->second;
  else
    fan = MakeFan(centre, across, deep, color);
  fans_[key] = fan;
  if (!fan.vertices) return;
  // The key already covers view, shape and colour, so the vertices need not be hashed. The
  // captured shared pointer keeps them alive after the maps have dropped the fan.
  list_->Add(fan.box, PaintKey() << key, [this, vertices = fan.vertices] {
    triangles_.DrawBlendedOnce(vertices->data(), static_cast<int>(vertices->size()));
  });
}

WorldPainter::Fan WorldPainter::MakeFan(Vector3 centre, float across, float deep,
                                        SDL_Color color) const {
  const auto middle = Project(frame_, view_, centre);
  if (!middle) return {};
  std::vector<SDL_Vertex> fan;
  // A circle of radius 1 on axes stretched by the two half-widths, which yields the ellipse's rim.
  const std::vector<Vector3> rim =
      Circle(centre, Vector3::Right() * across, Vector3::Forward() * deep, 1);
  // Each of the 32 rim segments forms a triangle with the middle, 96 vertices in all. They meet
  // only along their edges, as DrawBlendedOnce requires.
  for (size_t i = 0; i + 1 < rim.size(); ++i) {
    const auto a = Project(frame_, view_, rim[i]), b = Project(frame_, view_, rim[i + 1]);
    if (!a || !b) return {};
    fan.push_back({*middle, color, {0, 0}});
    fan.push_back({*a, color, {0, 0}});
    fan.push_back({*b, color, {0, 0}});
  }
  if (fan.empty()) return {};
  const SDL_Rect box = BoxAround(&fan[0].position, fan.size(), sizeof(SDL_Vertex));
  return {box, std::make_shared<const std::vector<SDL_Vertex>>(std::move(fan))};
}

// A building darkens the ground along its front, fading away from the wall.
void WorldPainter::DrawFootShadow(Vector3 foot, float width) {
  constexpr float kReach = 1.4f;
  const SDL_Color dark{0, 0, 0, 80}, clear{0, 0, 0, 0};
  foot.y = 0.01f;
  // The quad runs along the wall from a to b and back from c to d, 1.4 units out against Forward.
  // Colours are interpolated between corners, so dark at the wall and clear at the far side give
  // the fade.
  const Vector3 half = Vector3::Right() * (width / 2), out = Vector3::Forward() * -kReach;
  const auto a = Project(frame_, view_, foot - half), b = Project(frame_, view_, foot + half);
  const auto c = Project(frame_, view_, foot + half + out),
             d = Project(frame_, view_, foot - half + out);
  if (!a || !b || !c || !d) return;
  AddTriangles({{*a, dark, {0, 0}}, {*b, dark, {0, 0}}, {*c, clear, {0, 0}}, {*d, clear, {0, 0}}},
               {0, 1, 2, 0, 2, 3}, false);
}

// A soft patch on the ground under what stands on it: as wide as its picture, but never
// deeper than a figure's, so a wide building keeps it along its foot.
void WorldPainter::DrawShadow(Vector3 foot, float radius) {
  // A figure more than 0.25 above or below ground level gets no patch.
  if (std::abs(foot.y) > kStandingHeight) return;
  foot.y = 0.01f;
  // A radius of 0.4 gives a circle, while a radius of 2 gives an ellipse reaching 2 sideways and
  // 0.6 in depth.
  FillGroundEllipse(foot, radius, std::min(radius, kShadowDepth), {0, 0, 0, 70});
}

void WorldPainter::DrawPicture(const World& world, const Camera& camera, const Renderer& renderer) {
  const GameObject& go = renderer.gameObject();
  const Vector3 foot = go.transform().position();
  const Vector3 scale = go.transform().lossyScale();
  const BoxCollider* blocker = BlockerOf(go);
  const Gait gait = GaitOf(world, go);
  // The picture of the current step is tried first, and the plain one serves when the figure
  // stands still or has no such step.
  SDL_Texture* texture = gait.step.empty() ? nullptr : art_->Find(renderer.art + gait.step);
  if (!texture) texture = art_->Get(renderer.art);
  // A pointer without a texture goes on below and is shown as the plain rectangle.
  if (renderer.pointer && texture) return DrawPointer(renderer, texture);
  // A blocker sets both sides. Otherwise the height is fixed and the width follows the picture: 64
  // by 128 pixels at scale 1 gives 1.2 by 2.4 units. Without a texture it stays square. Absolute
  // values keep a mirrored scale from giving a negative size.
  float height = kFigureHeight * std::abs(scale.y), width = height;
  if (blocker) {
    width = blocker->size.x * std::abs(scale.x);
    height = blocker->size.y * std::abs(scale.y);
  } else if (int w = 0, h = 0;
             texture && SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) == 0 && h > 0) {
    width = height * static_cast<float>(w) / static_cast<float>(h);
  }
  // Shadows use the unlifted foot, so they stay on the ground while the figure bobs.
  if (!blocker)
    DrawShadow(foot, width * 0.35f);
  else
    DrawFootShadow(foot, width);
  const Vector3 lifted = foot + Vector3{0, gait.bob, 0};
  const auto base = Project(frame_, view_, lifted),
             top = Project(frame_, view_, lifted + Vector3{0, height, 0});
  if (!base || !top) return;
  // Only the height is projected, and the width follows from the world proportions, so the picture
  // always faces the viewer: 1.2 by 2.4 units at 240 pixels high is 120 wide. Target y grows
  // downward, so the base has the larger y.
  const float pixelHeight = base->y - top->y, pixelWidth = pixelHeight * width / height;
  const SDL_FRect at{base->x - pixelWidth / 2, top->y, pixelWidth, pixelHeight};
  const SDL_Color tint = Lit(ToSdl(renderer.color), camera.ambientLight);
  if (record_) record_->AddPicture(renderer, Recorded(at), Recorded(*base));
  const bool facesLeft = go.transform().forward().z < 0;
  const Vector2 offset = renderer.textureOffset;
  PaintKey key;
  key << texture << at << tint << facesLeft << offset.x << offset.y;
  if (!texture) {
    list_->Add(BoxAround(at), key, [r = renderer_, at, tint] {
      SDL_SetRenderDrawColor(r, 200, 80, 160, tint.a);
      SDL_RenderFillRectF(r, &at);
    });
    return;
  }
  // Colour and alpha modulation stay on the texture, which several entries can share, so each
  // paint function sets its own just before copying.
  const auto tinted = [texture, tint] {
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
  };
  if (offset == Vector2{}) {
    // The picture is prepared while the entry is built; the paint function only shows the result.
    const ScaledPictures::Prepared picture = art_->scaled().Prepare(texture, at, facesLeft);
    auto draw = [this, tinted, picture] {
      tinted();
      art_->scaled().Show(picture);
    };
    if (picture.scaled)
      list_->Add(BoxAround(at), key, std::move(draw));
    else
      list_->AddUncut(BoxAround(at), key, std::move(draw));
  } else {
    list_->AddUncut(BoxAround(at), key, [r = renderer_, tinted, texture, at, offset, facesLeft] {
      tinted();
      CopyScrolled(r, texture, at, offset, facesLeft);
    });
  }
}

// Turned by the angle its forward makes on screen, so it points where it aims in the world.
void WorldPainter::DrawPointer(const Renderer& renderer, SDL_Texture* texture) {
  const Transform& t = renderer.transform();
  const float size = kFigureHeight * 0.5f * std::abs(t.lossyScale().y);
  const auto at = Project(frame_, view_, t.position());
  const auto ahead = Project(frame_, view_, t.position() + t.forward());
  // Projecting a point one picture height above tells how many pixels that height covers at this
  // distance; at least one pixel is kept.
  const auto above = Project(frame_, view_, t.position() + Vector3{0, size, 0});
  if (!at || !ahead || !above) return;
  const float pixels = std::max(at->y - above->y, 1.0f);
  // Measured with y downward, which matches SDL's clockwise turning: a point ahead that is 10
  // right and 10 down gives 45 degrees. The unturned picture must therefore point right.
  const double degrees = std::atan2(ahead->y - at->y, ahead->x - at->x) * 180 / std::numbers::pi;
  const SDL_FRect box{at->x - pixels / 2, at->y - pixels / 2, pixels, pixels};
  const SDL_Color tint = ToSdl(renderer.color);
  // The recorder's y runs upward, so the angle changes sign and goes back to radians: 45 degrees
  // becomes about -0.785.
  if (record_)
    record_->AddArrow(renderer, Recorded(box),
                      static_cast<float>(-degrees * std::numbers::pi / 180));
  // A turned square reaches out to its half diagonal.
  const float reach = pixels * std::numbers::sqrt2_v<float> / 2;
  // For a 100 pixel square the reach is about 70.7, so the painted box is about 141 on each side.
  const SDL_FRect turned{at->x - reach, at->y - reach, 2 * reach, 2 * reach};
  list_->AddUncut(BoxAround(turned), PaintKey() << texture << box << degrees << tint,
                  [r = renderer_, texture, box, degrees, tint] {
                    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
                    SDL_SetTextureAlphaMod(texture, tint.a);
                    SDL_RenderCopyExF(r, texture, nullptr, &box, degrees, nullptr, SDL_FLIP_NONE);
                  });
}

void WorldPainter::DrawBlocker(const Camera& camera, const BoxCollider& box) {
  const Shape shape = box.WorldShape();
  const std::array<Vector3, 8> c = BoxCorners(shape);
  // Faces as corner indices (bit 0: +x, bit 1: +y, bit 2: +z) with their outward axis.
  struct Face {
    std::array<int, 4> corners;
    Vector3 normal;
    float light;
  };
  // Corners run round each face, as AddQuad needs: 0, 1, 3, 2 follows the edges, whereas 0, 1, 2,
  // 3 would cross over. There is no underside, and the side faces are dimmer than the top so that
  // the edges show.
  const Face faces[] = {{{0, 1, 3, 2}, {0, 0, -1}, 0.85f},
                        {{4, 5, 7, 6}, {0, 0, 1}, 0.85f},
                        {{0, 2, 6, 4}, {-1, 0, 0}, 0.7f},
                        {{1, 3, 7, 5}, {1, 0, 0}, 0.7f},
                        {{2, 3, 7, 6}, {0, 1, 0}, 1.0f}};
  const Vector3 eye = camera.transform().position();
  std::vector<SDL_Vertex> vertices;
  for (const Face& f : faces) {
    const Vector3 normal = shape.rotation * f.normal;
    // The mean of two opposite corners is the middle of the face.
    const Vector3 middle = (c[f.corners[0]] + c[f.corners[2]]) * 0.5f;
    // Skips faces turned away from the eye or seen edge on. The visible faces of a box do not
    // cover one another, so those left need no sorting.
    if (Vector3::Dot(normal, eye - middle) <= 0) continue;
    AddQuad(frame_, view_, {c[f.corners[0]], c[f.corners[1]], c[f.corners[2]], c[f.corners[3]]},
            Lit(Shade({150, 140, 130, 255}, f.light), camera.ambientLight), vertices);
  }
  AddTriangles(std::move(vertices), {}, false);
}

// Each trigger volume by its footprint on the ground, where the avatar's feet must be to be
// in it: a box's outline at ground level, a sphere's widest circle laid flat.
void WorldPainter::DrawTriggers(const World& world) {
  for (const Collider* collider : world.FindObjectsOfType<Collider>()) {
    if (!collider->isTrigger) continue;
    const Shape shape = collider->WorldShape();
    Vector3 ground = shape.center;
    ground.y = 0.03f;
    if (shape.kind == Shape::Kind::Sphere) {
      AddLines(Circle(ground, Vector3::Right(), Vector3::Forward(), shape.radius), kTriggerLine);
      continue;
    }
    const std::array<Vector3, 8> c = BoxCorners(shape);
    std::vector<Vector3> outline;
    // Corners 0, 1, 5 and 4 have the y bit clear and so form the lower face; the repeated 0 closes
    // the outline. Their own height is replaced by the ground's.
    for (int i : {0, 1, 5, 4, 0}) outline.push_back({c[i].x, ground.y, c[i].z});
    AddLines(outline, kTriggerLine);
  }
}

}  // namespace engine::sdl
