#pragma once
// Small value types: positions, scales and colours of scene objects.
#include <cmath>

namespace pf {

struct Vec2 {
  float x = 0, y = 0;
  bool operator==(const Vec2&) const = default;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  bool operator==(const Vec3&) const = default;
  Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  float SqrMagnitude() const { return x * x + y * y + z * z; }
};

// Moves `from` toward `to` by at most `maxDistance`, landing on `to` when nearer.
inline Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxDistance) {
  Vec3 d = to - from;
  float sq = d.SqrMagnitude();
  if (sq == 0.0f || (maxDistance >= 0.0f && sq <= maxDistance * maxDistance)) return to;
  float dist = std::sqrt(sq);
  return from + d * (maxDistance / dist);
}

// Position equality: a squared distance below 1e-10.
inline bool SamePosition(const Vec3& a, const Vec3& b) { return (a - b).SqrMagnitude() < 1e-10f; }

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
};

}  // namespace pf
