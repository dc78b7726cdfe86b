/*
 * Answers the geometric questions the physics asks about boxes and spheres: whether two overlap,
 * where a ray enters one, and how to slide one out of another along the ground. The public
 * functions at the end pick a helper by the kinds of the shapes. Overlap and ray tests are done in
 * 3D, those on a box largely in its own frame, where its sides line up with the axes. The push
 * instead flattens both shapes to footprints in x and z once their heights are known to overlap.
 * Nothing is kept between calls.
 */
#include "platform/PhysicsShapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

struct Axes {
  Vector3 a[3];
};

Axes AxesOf(Quaternion q) {
  return {{q * Vector3::Right(), q * Vector3::Up(), q * Vector3::Forward()}};
}

float At(Vector3 v, int i) {
  return i == 0 ? v.x : (i == 1 ? v.y : v.z);
}

bool SphereSphere(const Shape& a, const Shape& b) {
  const float r = a.radius + b.radius;
  return (a.center - b.center).SqrMagnitude() <= r * r;
}

bool BoxSphere(const Shape& box, const Shape& sphere) {
  // In the box's frame its nearest point is the sphere's centre clamped on each axis. With half
  // extents of 1, a centre at (3, 0, 0) gives (1, 0, 0), so a radius of 2 just touches.
  const Vector3 local = box.rotation.Inverse() * (sphere.center - box.center);
  const Vector3 h = box.halfExtents;
  const Vector3 nearest{std::clamp(local.x, -h.x, h.x), std::clamp(local.y, -h.y, h.y),
                        std::clamp(local.z, -h.z, h.z)};
  return (local - nearest).SqrMagnitude() <= sphere.radius * sphere.radius;
}

// Separating axes: the 3 face normals of each box and the 9 cross products of their edges.
bool BoxBox(const Shape& a, const Shape& b) {
  constexpr float kParallel = 1e-6f;  // keeps near-parallel edge axes from false separation
  const Axes A = AxesOf(a.rotation), B = AxesOf(b.rotation);
  float R[3][3], AbsR[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      // The cosine between axis i of a and axis j of b; with it the tests below measure b in a's
      // frame.
      R[i][j] = Vector3::Dot(A.a[i], B.a[j]);
      AbsR[i][j] = std::fabs(R[i][j]) + kParallel;
    }
  const Vector3 d = b.center - a.center;
  const float t[3] = {Vector3::Dot(d, A.a[0]), Vector3::Dot(d, A.a[1]), Vector3::Dot(d, A.a[2])};
  auto ea = [&](int i) { return At(a.halfExtents, i); };
  auto eb = [&](int i) { return At(b.halfExtents, i); };
  for (int i = 0; i < 3; ++i) {
    // How far b reaches along this face normal of a. Unrotated cubes with half extents of 1 and
    // centres 2 apart compare 2 with just over 2, so they still touch.
    const float rb = eb(0) * AbsR[i][0] + eb(1) * AbsR[i][1] + eb(2) * AbsR[i][2];
    if (std::fabs(t[i]) > ea(i) + rb) return false;
  }
  for (int j = 0; j < 3; ++j) {
    const float ra = ea(0) * AbsR[0][j] + ea(1) * AbsR[1][j] + ea(2) * AbsR[2][j];
    const float dist = t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j];
    if (std::fabs(dist) > ra + eb(j)) return false;
  }
  // Two boxes can overlap along all six face normals and still be parted edge to edge. These axes
  // are not normalised: distance and reaches shrink alike, so the comparison holds.
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      const float ra = ea(i1) * AbsR[i2][j] + ea(i2) * AbsR[i1][j];
      const float rb = eb(j1) * AbsR[i][j2] + eb(j2) * AbsR[i][j1];
      if (std::fabs(t[i2] * R[i1][j] - t[i1] * R[i2][j]) > ra + rb) return false;
    }
  }
  return true;
}

// Cuts the ray by the box's three pairs of faces and keeps the stretch that lies between all of
// them; an empty stretch is a miss.
std::optional<float> RayBox(const Shape& box, const Ray& ray) {
  const Quaternion inverse = box.rotation.Inverse();
  const Vector3 o = inverse * (ray.origin - box.center);
  const Vector3 d = inverse * ray.direction;
  // Starting at 0 yields 0 for an origin inside, and drops a box wholly behind the ray, since its
  // leave is negative.
  float enter = 0, leave = std::numeric_limits<float>::infinity();
  for (int i = 0; i < 3; ++i) {
    const float oi = At(o, i), di = At(d, i), h = At(box.halfExtents, i);
    // A ray parallel to these faces misses if it starts outside them; otherwise this axis sets no
    // limit. Skipping it also avoids dividing by almost zero.
    if (std::fabs(di) < 1e-8f) {
      if (std::fabs(oi) > h) return std::nullopt;
      continue;
    }
    float t1 = (-h - oi) / di, t2 = (h - oi) / di;
    if (t1 > t2) std::swap(t1, t2);
    enter = std::max(enter, t1);
    leave = std::min(leave, t2);
    if (enter > leave) return std::nullopt;
  }
  return enter;
}

// Solves for the nearer crossing, which needs a unit direction. Aimed at the centre of a sphere of
// radius 1 from 5 away, b = -5, c = 24 and disc = 1, so the ray enters at 4.
std::optional<float> RaySphere(const Shape& sphere, const Ray& ray) {
  const Vector3 m = ray.origin - sphere.center;
  const float b = Vector3::Dot(m, ray.direction);
  const float c = m.SqrMagnitude() - sphere.radius * sphere.radius;
  if (c > 0 && b > 0) return std::nullopt;
  const float disc = b * b - c;
  if (disc < 0) return std::nullopt;
  // From inside, the nearer crossing lies behind the origin and becomes 0.
  return std::max(0.0f, -b - std::sqrt(disc));
}

// --- the ground plane ---------------------------------------------------------------------

struct Flat {
  float x = 0, z = 0;
  friend Flat operator+(Flat a, Flat b) { return {a.x + b.x, a.z + b.z}; }
  friend Flat operator-(Flat a, Flat b) { return {a.x - b.x, a.z - b.z}; }
  friend Flat operator*(Flat a, float s) { return {a.x * s, a.z * s}; }
  friend Flat operator-(Flat a) { return {-a.x, -a.z}; }
};

float Dot(Flat a, Flat b) {
  return a.x * b.x + a.z * b.z;
}

float Length(Flat a) {
  return std::sqrt(Dot(a, a));
}

// A shape's outline seen from above: a circle, or a rectangle with axes u (its right) and v.
struct Footprint {
  bool circle;
  Flat center;
  float radius = 0;
  Flat u{1, 0}, v{0, 1};
  float hu = 0, hv = 0;
};

Footprint FootprintOf(const Shape& s) {
  if (s.kind == Shape::Kind::Sphere) return {true, {s.center.x, s.center.z}, s.radius};
  Vector3 forward = s.rotation * Vector3::Forward();
  // A box facing straight up or down has no heading. Its up axis is then level and takes over,
  // which keeps the length below from being zero.
  if (forward.x * forward.x + forward.z * forward.z < 1e-8f) forward = s.rotation * Vector3::Up();
  Flat v{forward.x, forward.z};
  v = v * (1 / Length(v));
  return {false, {s.center.x, s.center.z}, 0, {v.z, -v.x}, v, s.halfExtents.x, s.halfExtents.z};
}

float Bottom(const Shape& s) {
  return s.center.y - (s.kind == Shape::Kind::Sphere ? s.radius : s.halfExtents.y);
}

float Top(const Shape& s) {
  return s.center.y + (s.kind == Shape::Kind::Sphere ? s.radius : s.halfExtents.y);
}

// Zero counts as positive, so shapes with the same centre still get a direction to be pushed in.
float SignOf(float v) {
  return v < 0 ? -1.0f : 1.0f;
}

Flat CircleOutOfCircle(const Footprint& mover, const Footprint& blocker) {
  const Flat d = mover.center - blocker.center;
  const float dist = Length(d), reach = mover.radius + blocker.radius;
  if (dist >= reach) return {};
  // Coincident centres give no direction, so +x is taken, by the full reach.
  if (dist < 1e-6f) return {reach, 0};
  return d * ((reach - dist) / dist);
}

Flat CircleOutOfRect(const Footprint& circle, const Footprint& rect) {
  const Flat p = circle.center - rect.center;
  const float lu = Dot(p, rect.u), lv = Dot(p, rect.v);
  const float cu = std::clamp(lu, -rect.hu, rect.hu), cv = std::clamp(lv, -rect.hv, rect.hv);
  // A clamped coordinate means the centre is outside: push away from the nearest point of the
  // rectangle. With hu = 2, lu = 2.5, lv = 0 and radius 1, the push is 0.5 along u.
  if (lu != cu || lv != cv) {
    const float du = lu - cu, dv = lv - cv, dist = std::sqrt(du * du + dv * dv);
    if (dist >= circle.radius) return {};
    const float s = (circle.radius - dist) / dist;
    return rect.u * (du * s) + rect.v * (dv * s);
  }
  // The centre is inside: leave by the nearer side, going far enough for the whole circle to clear
  // it.
  const float eu = rect.hu - std::fabs(lu), ev = rect.hv - std::fabs(lv);
  if (eu < ev) return rect.u * (SignOf(lu) * (eu + circle.radius));
  return rect.v * (SignOf(lv) * (ev + circle.radius));
}

float HalfWidthAlong(const Footprint& r, Flat n) {
  return r.hu * std::fabs(Dot(r.u, n)) + r.hv * std::fabs(Dot(r.v, n));
}

// Tries the side directions of both rectangles. One without overlap proves them apart; otherwise
// the smallest overlap is the shortest way out, so 0.5 along u and 0.2 along v pushes by 0.2 along
// v.
Flat RectOutOfRect(const Footprint& mover, const Footprint& blocker) {
  const Flat d = mover.center - blocker.center;
  const Flat axes[4] = {mover.u, mover.v, blocker.u, blocker.v};
  float best = std::numeric_limits<float>::infinity();
  Flat push;
  for (const Flat& n : axes) {
    const float dist = Dot(d, n);
    const float overlap = HalfWidthAlong(mover, n) + HalfWidthAlong(blocker, n) - std::fabs(dist);
    if (overlap <= 0) return {};
    if (overlap < best) {
      best = overlap;
      push = n * (SignOf(dist) * overlap);
    }
  }
  return push;
}

}  // namespace

bool Overlaps(const Shape& a, const Shape& b) {
  using K = Shape::Kind;
  if (a.kind == K::Sphere && b.kind == K::Sphere) return SphereSphere(a, b);
  if (a.kind == K::Box && b.kind == K::Box) return BoxBox(a, b);
  return a.kind == K::Box ? BoxSphere(a, b) : BoxSphere(b, a);
}

std::optional<float> Raycast(const Shape& shape, const Ray& ray) {
  return shape.kind == Shape::Kind::Box ? RayBox(shape, ray) : RaySphere(shape, ray);
}

Vector3 GroundPushOut(const Shape& mover, const Shape& blocker) {
  constexpr float kStanding = 1e-3f;  // a floor just touching a figure's feet does not push
  if (Top(mover) <= Bottom(blocker) + kStanding || Top(blocker) <= Bottom(mover) + kStanding)
    return {};
  const Footprint m = FootprintOf(mover), b = FootprintOf(blocker);
  Flat push;
  if (m.circle && b.circle)
    push = CircleOutOfCircle(m, b);
  else if (m.circle)
    push = CircleOutOfRect(m, b);
  else if (b.circle)
    push = -CircleOutOfRect(b, m);
  else
    push = RectOutOfRect(m, b);
  return {push.x, 0, push.z};
}

}  // namespace engine
