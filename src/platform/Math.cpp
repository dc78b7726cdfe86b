/*
 * Does the vector, quaternion and scalar arithmetic behind the maths types. Rotations are built
 * from an axis and angle, or from three axes by way of a 3x3 matrix, and go back through a matrix
 * to give Euler angles. Callers pass and receive degrees; radians stay inside. Rotating a vector
 * and converting to a matrix rely on unit quaternions, which is why LookRotation and Slerp
 * normalise their results.
 */
#include "platform/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

struct Basis {
  float m[3][3];
};

// Indexed as m[row][column]: the columns are where q takes the x, y and z axes. The formula holds
// only for a unit q.
Basis ToMatrix(Quaternion q) {
  const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  return {{{1 - 2 * (yy + zz), 2 * (xy - wz), 2 * (xz + wy)},
           {2 * (xy + wz), 1 - 2 * (xx + zz), 2 * (yz - wx)},
           {2 * (xz - wy), 2 * (yz + wx), 1 - 2 * (xx + yy)}}};
}

// Each branch first finds a component that cannot be near zero, then divides by s, which is four
// times it. A half turn about y has trace -1 and w = 0, so the first branch would divide by zero;
// the y branch gets s = 4 and y = 1.
Quaternion FromMatrix(const Basis& b) {
  const auto& m = b.m;
  const float trace = m[0][0] + m[1][1] + m[2][2];
  Quaternion q;
  if (trace > 0) {
    const float s = std::sqrt(trace + 1.0f) * 2;
    q = {(m[2][1] - m[1][2]) / s, (m[0][2] - m[2][0]) / s, (m[1][0] - m[0][1]) / s, 0.25f * s};
  } else if (m[0][0] > m[1][1] && m[0][0] > m[2][2]) {
    const float s = std::sqrt(1.0f + m[0][0] - m[1][1] - m[2][2]) * 2;
    q = {0.25f * s, (m[0][1] + m[1][0]) / s, (m[0][2] + m[2][0]) / s, (m[2][1] - m[1][2]) / s};
  } else if (m[1][1] > m[2][2]) {
    const float s = std::sqrt(1.0f + m[1][1] - m[0][0] - m[2][2]) * 2;
    q = {(m[0][1] + m[1][0]) / s, 0.25f * s, (m[1][2] + m[2][1]) / s, (m[0][2] - m[2][0]) / s};
  } else {
    const float s = std::sqrt(1.0f + m[2][2] - m[0][0] - m[1][1]) * 2;
    q = {(m[0][2] + m[2][0]) / s, (m[1][2] + m[2][1]) / s, 0.25f * s, (m[1][0] - m[0][1]) / s};
  }
  return q;
}

Quaternion Normalize(Quaternion q) {
  const float len = std::sqrt(Quaternion::Dot(q, q));
  if (len < 1e-12f) return Quaternion::Identity();
  return {q.x / len, q.y / len, q.z / len, q.w / len};
}

float NormalizeDegrees(float deg) {
  float r = Repeat(deg, 360.0f);
  if (r >= 359.9995f) r = 0;  // snap float noise just under a full turn
  return r;
}

}  // namespace

float Vector2::Magnitude() const {
  return std::sqrt(x * x + y * y);
}

float Vector3::Magnitude() const {
  return std::sqrt(SqrMagnitude());
}

Vector3 Vector3::Normalized() const {
  const float len = Magnitude();
  return len > 1e-5f ? *this / len : Zero();
}

Vector3 Vector3::Cross(Vector3 a, Vector3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
  return a + (b - a) * Clamp01(t);
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
  const Vector3 d = target - current;
  const float dist = d.Magnitude();
  // The zero test matters for a negative maxDelta, where the first test fails and the step below
  // would divide by zero.
  if (dist <= maxDelta || dist == 0) return target;
  return current + d / dist * maxDelta;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float deltaTime) {
  return {engine::SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime),
          engine::SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime),
          engine::SmoothDamp(current.z, target.z, velocity.z, smoothTime, deltaTime)};
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  const auto axis = [](float deg, Vector3 a) { return AngleAxis(deg, a); };
  // The rightmost factor acts first, so this order turns about z, then x, then y.
  return axis(yDeg, Vector3::Up()) * axis(xDeg, Vector3::Right()) * axis(zDeg, Vector3::Forward());
}

Quaternion Quaternion::AngleAxis(float deg, Vector3 axis) {
  const Vector3 n = axis.Normalized();
  // A quaternion holds half the angle: 90 degrees about up gives y and w of about 0.707.
  const float half = deg * kDegToRad * 0.5f;
  const float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  const Vector3 f = forward.Normalized();
  if (f == Vector3::Zero()) return Identity();
  Vector3 r = Vector3::Cross(up, f).Normalized();
  // A forward parallel to `up` leaves no right vector, so world forward stands in for `up`.
  // Looking straight up then gives r = (-1, 0, 0).
  if (r == Vector3::Zero()) r = Vector3::Cross(Vector3::Forward(), f).Normalized();
  const Vector3 u = Vector3::Cross(f, r);
  return Normalize(FromMatrix({{{r.x, u.x, f.x}, {r.y, u.y, f.y}, {r.z, u.z, f.z}}}));
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  t = Clamp01(t);
  float cosTheta = Dot(a, b);
  // q and -q are the same rotation; flipping one when the dot product is negative takes the
  // shorter way round.
  if (cosTheta < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    cosTheta = -cosTheta;
  }
  float wa = 1 - t, wb = t;
  // For nearly equal rotations sinTheta is close to 0 and the division would blow up, so the
  // linear weights are kept.
  if (cosTheta < 0.9995f) {
    const float theta = std::acos(cosTheta);
    const float sinTheta = std::sin(theta);
    wa = std::sin((1 - t) * theta) / sinTheta;
    wb = std::sin(t * theta) / sinTheta;
  }
  return Normalize(
      {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  // The absolute value makes q and -q count as equal, and min keeps rounding from pushing acos out
  // of its range.
  const float d = std::min(std::fabs(Dot(a, b)), 1.0f);
  return d > 1.0f - 1e-6f ? 0.0f : 2.0f * std::acos(d) * kRadToDeg;
}

Vector3 Quaternion::EulerAngles() const {
  const Basis b = ToMatrix(*this);
  const auto& m = b.m;
  const float sinX = std::clamp(-m[1][2], -1.0f, 1.0f);
  float ex = std::asin(sinX), ey, ez;
  if (std::fabs(sinX) < 0.99999f) {
    ey = std::atan2(m[0][2], m[2][2]);
    ez = std::atan2(m[1][0], m[1][1]);
  } else {
    // With x at 90 or -90 degrees, y and z turn about the same line and cannot be told apart, so
    // the whole turn is given to y.
    ey = std::atan2(-m[2][0], m[0][0]);
    ez = 0;
  }
  return {NormalizeDegrees(ex * kRadToDeg), NormalizeDegrees(ey * kRadToDeg),
          NormalizeDegrees(ez * kRadToDeg)};
}

Quaternion operator*(Quaternion a, Quaternion b) {
  return {
      a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
      a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Vector3 operator*(Quaternion q, Vector3 v) {
  const Vector3 u{q.x, q.y, q.z};
  // Gives the same as q * v * inverse(q) for a unit q, with two cross products in place of two
  // quaternion products.
  const Vector3 t = Vector3::Cross(u, v) * 2.0f;
  return v + t * q.w + Vector3::Cross(u, t);
}

int32_t AddSaturated(int32_t value, int64_t amount) {
  constexpr int64_t kLow = std::numeric_limits<int32_t>::min();
  constexpr int64_t kHigh = std::numeric_limits<int32_t>::max();
  // Amounts beyond the range would overflow the sum itself.
  const int64_t bounded = std::clamp(amount, kLow - kHigh, kHigh - kLow);
  // The sum is taken in 64 bits and then clamped: 2000000000 + 1000000000 gives 2147483647.
  return static_cast<int32_t>(std::clamp(int64_t{value} + bounded, kLow, kHigh));
}

float Clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}

float Repeat(float v, float length) {
  // floor rounds toward minus infinity, so negatives wrap upward: -30 with length 360 gives -30 +
  // 360 = 330.
  return v - std::floor(v / length) * length;
}

float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  if (deltaTime <= 0) return current;
  // Keeps omega finite when smoothTime is zero or negative.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // Approximates exp(-x). It stays between 0 and 1 for any positive x, so long frames do not make
  // the spring unstable.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // True when the result has reached or passed the target from either side. The result is set
  // first, so the velocity comes out as 0 and the next call starts at rest.
  if ((target - current > 0) == (result > target)) {  // never overshoot the target
    result = target;
    velocity = (result - target) / deltaTime;
  }
  return result;
}

}  // namespace engine
