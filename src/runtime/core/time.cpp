/*
 * Keeps one shared record of frame time, which BeginFrame moves on from the clock and the plain
 * readers return as it stands. Real-time, tick and wall-clock readings ask the clock itself at
 * each call.
 */
#include "runtime/core/time.h"

#include <algorithm>

#include "runtime/core/statics.h"

namespace runtime::Time {
namespace {

constexpr float kMinimumDeltaTime = 1e-5F;

struct FrameTime {
  std::shared_ptr<const Clock> clock = std::make_shared<SystemClock>();
  double scaled = 0;
  double unscaled = 0;
  float delta = kMinimumDeltaTime;
  float unscaledDelta = kMinimumDeltaTime;
  float scale = 1;
  std::int64_t frame = 0;
};

FrameTime& state() { return Static<FrameTime>(); }

}  // namespace

double Now() { return state().scaled; }
float DeltaTime() { return state().delta; }
double UnscaledNow() { return state().unscaled; }
float UnscaledDeltaTime() { return state().unscaledDelta; }
std::int64_t FrameCount() { return state().frame; }

float TimeScale() { return state().scale; }
void SetTimeScale(float scale) { state().scale = std::max(scale, 0.0F); }

double RealtimeSinceStartup() { return state().clock->Elapsed(); }

std::uint32_t TickCount() {
  // The step through 64 bits makes the count wrap modulo 2^32, after about 49.7 days; a double too
  // large for the 32-bit type has no defined conversion.
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(RealtimeSinceStartup() * 1000));
}

DateTime UtcNow() { return state().clock->UtcNow(); }
DateTime LocalNow() { return ToLocal(UtcNow()); }
DateTime ToLocal(DateTime utc) { return utc + state().clock->UtcOffset(utc); }

void UseClock(std::shared_ptr<const Clock> clock) {
  state() = {.clock = std::move(clock)};
  // Starts from the new clock's present reading, so that the first frame does not count everything
  // before it as passed.
  state().unscaled = RealtimeSinceStartup();
}

void BeginFrame() {
  FrameTime& time = state();
  const double now = time.clock->Elapsed();
  const double passed = now - time.unscaled;
  // The limits come before the scale: a stall of 2 s at scale 0.5 moves scaled time by 1/6 s, and
  // scale 0 stops it.
  const double scaledStep = std::clamp<double>(passed, kMinimumDeltaTime, kMaximumDeltaTime) * time.scale;

  time.unscaled = now;
  time.unscaledDelta = std::max(static_cast<float>(passed), kMinimumDeltaTime);
  time.scaled += scaledStep;
  time.delta = static_cast<float>(scaledStep);
  ++time.frame;
}

}  // namespace runtime::Time
