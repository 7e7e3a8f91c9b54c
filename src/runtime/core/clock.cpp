/*
 * Reads time from the system, or from a counter that callers advance.
 */
#include "runtime/core/clock.h"

#include <ctime>

namespace runtime {

using Seconds = std::chrono::duration<double>;

double SystemClock::Elapsed() const { return Seconds(std::chrono::steady_clock::now() - start).count(); }

DateTime SystemClock::UtcNow() const { return std::chrono::system_clock::now(); }

std::chrono::seconds SystemClock::UtcOffset(DateTime moment) const {
  const std::time_t time = std::chrono::system_clock::to_time_t(moment);
  std::tm local{};
  localtime_r(&time, &local);
  return std::chrono::seconds(local.tm_gmtoff);
}

// Shifts the starting point by the difference, so `Elapsed` is unaffected: after 10 seconds,
// `start` becomes `now` minus 10 seconds.
void SteppedClock::SetUtcNow(DateTime now) { start += now - UtcNow(); }

DateTime SteppedClock::UtcNow() const {
  return start + std::chrono::round<DateTime::duration>(Seconds(Elapsed()));
}

}  // namespace runtime
