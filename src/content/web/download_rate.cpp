/*
 * Keeps a moving average over the latest samples and feeds it with the byte counts of a download.
 * `Count` gathers bytes until an interval has passed and only then adds a sample, so the average
 * does not yet show the bytes of the current interval.
 */
#include "content/web/download_rate.h"

#include <cmath>
#include <limits>
#include <numeric>

#include "runtime/vocabulary.h"

namespace hfi::core::networking {

AverageIntFromSamples::AverageIntFromSamples(std::uint32_t sampleCount) : sampleCount(sampleCount) {
  if (sampleCount == 0) throw OutOfRangeException("sampleCount must be at least 1.");
}

void AverageIntFromSamples::Add(int sample) {
  samples.push_back(sample);
  if (samples.size() > sampleCount) {
    samples.pop_front();
  }
}

int AverageIntFromSamples::Average() const {
  if (samples.empty()) return 0;
  // Summed as a double, because a few samples near the largest int would overflow an int.
  const double sum = std::accumulate(samples.begin(), samples.end(), 0.0);
  return static_cast<int>(std::nearbyint(sum / static_cast<double>(samples.size())));
}

void DownloadRateMeter::Count(std::size_t bytes) {
  bytesSinceLastSample += bytes;
  const std::uint32_t now = Time::TickCount();
  // Unsigned subtraction stays right when the tick count wraps around: from 4294967290 to 10 it
  // gives 16.
  if (lastSampleTick && now - *lastSampleTick < DownloadRateSampleTime) return;

  constexpr std::size_t kLargestSample = std::numeric_limits<int>::max();
  sampler.Add(static_cast<int>(std::min(bytesSinceLastSample, kLargestSample)));
  bytesSinceLastSample = 0;
  lastSampleTick = now;
}

}  // namespace hfi::core::networking
