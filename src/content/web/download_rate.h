#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

namespace hfi::core::networking {

/// The average of the latest samples, rounded with halves going to the even number.
class AverageIntFromSamples {
 public:
  /// Throws OutOfRangeException for 0.
  explicit AverageIntFromSamples(std::uint32_t sampleCount);

  void Add(int sample);
  int Average() const;
  /// Oldest first.
  std::vector<int> GetArray() const { return {samples.begin(), samples.end()}; }

 private:
  std::deque<int> samples;
  std::uint32_t sampleCount;
};

/// Measures a download in bytes per sampling interval, not per second. The first chunk is an interval of its
/// own; every later one ends with the first chunk that arrives after the sample time.
class DownloadRateMeter {
 public:
  static constexpr std::uint32_t DownloadRateSamples = 10;
  /// In milliseconds.
  static constexpr std::uint32_t DownloadRateSampleTime = 500;

  void Count(std::size_t bytes);
  int Average() const { return sampler.Average(); }

 private:
  AverageIntFromSamples sampler{DownloadRateSamples};
  std::size_t bytesSinceLastSample = 0;
  std::optional<std::uint32_t> lastSampleTick;
};

}  // namespace hfi::core::networking
