#pragma once
// The game's one random generator: a fixed engine with our own mapping to ranges, so a
// script replays the same on every machine and library version.
#include <cstdint>

#include "platform/Math.h"

namespace pf {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { Seed(seed); }
  void Seed(std::uint64_t seed);

  std::uint64_t NextU64();  // the raw engine (xoshiro256**)
  double NextUnit();        // [0, 1) with 53 random bits

  // Whole number from lo up to but excluding hi. With reversed bounds (hi < lo) the draw is
  // from hi + 1 up to and including lo; with equal bounds it is lo.
  int Range(int lo, int hi);
  // Fractional number from lo to hi, both ends included.
  float Range(float lo, float hi);
  // A point inside the unit circle (uniform over its area).
  Vec2 InsideUnitCircle();

 private:
  std::uint64_t s_[4]{};
};

}  // namespace pf
