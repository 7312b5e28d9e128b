#pragma once
// Game time in whole ticks: every delay of the game lands on a defined frame and nothing drifts.
#include <cmath>
#include <cstdint>

namespace pf {

using Ticks = std::int64_t;

inline constexpr Ticks kTicksPerSecond = 60000;  // 1 tick = 1/60000 s
inline constexpr int kFramesPerSecond = 60;
inline constexpr Ticks kTicksPerFrame = kTicksPerSecond / kFramesPerSecond;
inline constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;  // frame time of every frame

// Seconds of game time to ticks, rounded to the nearest tick (0.001 s is 60 ticks).
inline Ticks SecondsToTicks(double seconds) {
  return static_cast<Ticks>(std::llround(seconds * static_cast<double>(kTicksPerSecond)));
}

inline double TicksToSeconds(Ticks t) { return static_cast<double>(t) / kTicksPerSecond; }

}  // namespace pf
