#pragma once

#include <cstdint>
#include <memory>

#include "runtime/core/clock.h"

/// Frame time, in seconds. It stands still within a frame; only the real-time readings at the end move.
namespace runtime::Time {

inline constexpr float kFixedDeltaTime = 0.02F;
/// The longest that one frame may move scaled time, so that a stall does not skip an animation.
inline constexpr float kMaximumDeltaTime = 1.0F / 3;

double Now();
float DeltaTime();
double UnscaledNow();
/// Never zero.
float UnscaledDeltaTime();
std::int64_t FrameCount();

float TimeScale();
void SetTimeScale(float scale);

double RealtimeSinceStartup();
/// Milliseconds; wraps.
std::uint32_t TickCount();
DateTime UtcNow();
/// The reading of the local wall clock, counted as if it were UTC.
DateTime LocalNow();
DateTime ToLocal(DateTime utc);

/// For the runtime.
void UseClock(std::shared_ptr<const Clock> clock);
void BeginFrame();

}  // namespace runtime::Time
