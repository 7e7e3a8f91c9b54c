/*
 * Keeps running frame-rate statistics and turns them into the bodies of the performance events.
 * The shared base constructor writes the hardware, platform, frame-rate and screen members first,
 * and each derived constructor then adds its own to the same `data`. The statistics are only read
 * here, so a caller may reset them once the event is built.
 */
#include "content/analytics/performance_events.h"

#include <algorithm>
#include <cmath>

#include "content/analytics/device_members.h"
#include "engine/screen/platform_util.h"
#include "foundation/util/unix_time_util.h"
#include "runtime/core/time.h"

namespace qiv::analytics {

// Updates the mean and the population variance in place, without storing the samples. After 30 and
// then 60, the deviation is 30, the average 45, the variance (0 * 1 + 30 * 15) / 2 = 225 and the
// standard deviation 15.
void AveragedPerformanceMetric::Sample(int newSample) {
  const auto sample = static_cast<float>(newSample);
  // The first sample replaces the -1 placeholders, or Min would stay at -1. NumSamples is still 0
  // after this and becomes 1 just below.
  if (NumSamples == 0) {
    *this = {.Min = newSample, .Max = newSample, .Average = sample, .Variance = 0};
  }
  const auto count = static_cast<float>(++NumSamples);
  Min = std::min(Min, newSample);
  Max = std::max(Max, newSample);

  // Measured from the old average, whereas the variance also needs the distance from the new one,
  // so these three lines must keep their order.
  const float deviation = sample - Average;
  Average += deviation / count;
  Variance = (Variance * (count - 1) + deviation * (sample - Average)) / count;
  StdDev = std::sqrt(Variance);
}

// The average goes in first, because a first sample overwrites Min and Max, and the extremes are
// widened afterwards. A window with average 58, minimum 20 and maximum 70 adds 58 to the mean but
// 20 and 70 to the extremes. `other` needs a sample of its own, or its -1 placeholders would be
// counted.
void AveragedPerformanceMetric::Sample(const AveragedPerformanceMetric& other) {
  Sample(other.RoundedAverage());
  Min = std::min(Min, other.Min);
  Max = std::max(Max, other.Max);
}

int AveragedPerformanceMetric::RoundedAverage() const { return static_cast<int>(std::lrint(Average)); }

AnalyticsPerformance::AnalyticsPerformance(const AveragedPerformanceMetric& frameRate, std::string eventName)
    : ClientAnalyticsMessage(std::move(eventName), HardwareMembers()) {
  data["platform"] = hfi::core::platformdependent::PlatformUtil::CurrentPlatformAsString();
  data["lowFrameRate"] = frameRate.Min;
  data["highFrameRate"] = frameRate.Max;
  data["averageFrameRate"] = frameRate.RoundedAverage();
  AppendMembers(data, ScreenMembers());
}

AnalyticsSceneChangePerformance::AnalyticsSceneChangePerformance(const AveragedPerformanceMetric& frameRate,
                                                                 const std::string& leavingScene,
                                                                 const std::string& enteringScene,
                                                                 const SceneMemory& memory,
                                                                 const AnalyticsSceneChangeStart* start)
    : AnalyticsPerformance(frameRate, "sceneChangePerformance") {
  data["LeavingScene"] = leavingScene;
  data["EnteringScene"] = enteringScene;
  data["PreLoadMemory"] = FloatValue(memory.preLoad);
  data["PreUnloadMemory"] = FloatValue(memory.preUnload);
  data["PostUnloadMemory"] = FloatValue(memory.postUnload);
  data["PostLoadMemory"] = FloatValue(memory.postLoad);
  // Without an opening event both members are left out. Otherwise the time is the difference of
  // two UTC readings in milliseconds: from 1000 to 3500 it is 2500.
  if (start != nullptr) {
    data["sceneChangeId"] = start->SceneTransitionInstanceId.ToString();
    data["sceneChangeTime"] =
        UnixTimeUtil::ToUnixTimeMilliseconds(runtime::Time::UtcNow()) - start->Timestamp;
  }
}

AnalyticsPeriodicPerformance::AnalyticsPeriodicPerformance(const AveragedPerformanceMetric& frameRate,
                                                           const std::string& currentScene, float lowMemory,
                                                           float highMemory, float timeScale)
    : AnalyticsPerformance(frameRate, "periodicPerformance") {
  data["currentScene"] = currentScene;
  data["lowMemory"] = FloatValue(lowMemory);
  data["highMemory"] = FloatValue(highMemory);
  data["timeScale"] = FloatValue(timeScale);
}

}  // namespace qiv::analytics
