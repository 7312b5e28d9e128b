/*
 * Draws start from four 64-bit words of state, which Seed fills from one number. NextU64 steps
 * that state, and NextUnit, both Range functions and InsideUnitCircle turn its output into usable
 * numbers. The same seed and the same order of calls therefore give the same results, so an added
 * or dropped draw shifts what follows.
 */
#include "platform/Random.h"

#include <cmath>

namespace pf {

namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::Seed(std::uint64_t seed) {
  std::uint64_t x = seed;
  for (auto& s : s_) s = SplitMix(x);
}

std::uint64_t Random::NextU64() {
  const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 45);
  return result;
}

double Random::NextUnit() { return static_cast<double>(NextU64() >> 11) * 0x1.0p-53; }

int Random::Range(int lo, int hi) {
  // Equal bounds consume no draw. They must leave here, as a span of 0 would make the modulo below
  // divide by zero.
  if (lo == hi) return lo;
  // Work in 64 bits: the span of two ints never overflows there.
  std::int64_t base = lo < hi ? lo : static_cast<std::int64_t>(hi) + 1;
  // Range(5, 2) gets base 3 and span 3, hence 3, 4 or 5.
  std::uint64_t span = lo < hi ? static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo)
                               : static_cast<std::uint64_t>(static_cast<std::int64_t>(lo) - hi);
  // Rejection sampling keeps every value equally likely.
  std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t r;
  do {
    r = NextU64();
  } while (r >= limit);
  return static_cast<int>(base + static_cast<std::int64_t>(r % span));
}

float Random::Range(float lo, float hi) {
  // 24 random bits over [0, 1] inclusive at both ends.
  double u = static_cast<double>(NextU64() >> 40) / static_cast<double>((1u << 24) - 1);
  return static_cast<float>(lo + (static_cast<double>(hi) - lo) * u);
}

Vec2 Random::InsideUnitCircle() {
  for (;;) {
    float x = static_cast<float>(NextUnit() * 2.0 - 1.0);
    float y = static_cast<float>(NextUnit() * 2.0 - 1.0);
    // About 79 in 100 points pass, so the number of draws used varies.
    if (x * x + y * y <= 1.0f) return {x, y};
  }
}

}  // namespace pf
