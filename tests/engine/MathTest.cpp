/*
 * Pins down the conventions of the vector and quaternion code: the order and direction of Euler
 * turns, the range of angles read back, and how movement and normalising behave at their limits.
 */
#include <gtest/gtest.h>

#include "platform/Math.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

// Compares each component within 0.001, enough to absorb the rounding of sines and cosines.
void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
  EXPECT_NEAR(a.z, b.z, 1e-3f);
}

}  // namespace

TEST(Math, EulerConventions) {
  struct Case {
    Vector3 euler;
    Vector3 forwardBecomes;
    Vector3 readBack;
  };
  // Each row is checked both ways, by turning the forward vector and by reading the angles back. A
  // yaw of 450 is 360 + 90, so it acts as 90 and reads back as 90.
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 1}, {0, 0, 0}},
      {{0, 90, 0}, {1, 0, 0}, {0, 90, 0}},           // yaw turns forward toward +x
      {{0, 180, 0}, {0, 0, -1}, {0, 180, 0}},        // the "facing left" half turn
      {{0, -90, 0}, {-1, 0, 0}, {0, 270, 0}},        // read back in [0, 360)
      {{30, 0, 0}, {0, -0.5f, 0.866f}, {30, 0, 0}},  // pitch tips forward down
      {{0, 450, 0}, {1, 0, 0}, {0, 90, 0}},
      {{10, 20, 30}, {0.337f, -0.174f, 0.925f}, {10, 20, 30}},  // z, then x, then y
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.euler.x << "," << c.euler.y << "," << c.euler.z);
    const Quaternion q = Quaternion::Euler(c.euler);
    ExpectNear(q * Vector3::Forward(), c.forwardBecomes);
    ExpectNear(q.EulerAngles(), c.readBack);
  }
}

TEST(Math, LookRotationAndSlerp) {
  ExpectNear(Quaternion::LookRotation({1, 0, 0}).EulerAngles(), {0, 90, 0});
  ExpectNear(Quaternion::LookRotation({0, 0, -1}).EulerAngles(), {0, 180, 0});
  ExpectNear(Quaternion::LookRotation({-1, 0, 0}) * Vector3::Up(), {0, 1, 0});
  const Quaternion half =
      Quaternion::Slerp(Quaternion::Identity(), Quaternion::Euler(0, 90, 0), 0.5f);
  ExpectNear(half.EulerAngles(), {0, 45, 0});
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0, 180, 0)), 180, 1e-2);
}

TEST(Math, MoveTowardsLandsInsteadOfOvershooting) {
  // The step of 5 exceeds the distance of 1, so the target itself comes back and can be compared
  // exactly.
  EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {1, 0, 0}, 5), (Vector3{1, 0, 0}));
  ExpectNear(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 2), {2, 0, 0});
  // A vector this short counts as having no direction and gives exactly zero.
  EXPECT_EQ((Vector3{0.000001f, 0, 0}).Normalized(), Vector3::Zero());
}
