#pragma once

#include "content/analytics/app_events.h"

namespace qiv::analytics {

/// Running population statistics of whole numbers. The figures read -1 until there is a sample.
struct AveragedPerformanceMetric {
  void Sample(int newSample);
  /// Counts the other's average as one sample, but takes on its extremes.
  void Sample(const AveragedPerformanceMetric& other);
  void Reset() { *this = {}; }

  int RoundedAverage() const;

  int NumSamples = 0;
  int Min = -1;
  int Max = -1;
  float Average = -1;
  float Variance = -1;
  float StdDev = -1;
};

/// The megabytes in use over the life of a scene.
struct SceneMemory {
  /// Before the scene was loaded.
  float preLoad = 0;
  float preUnload = 0;
  float postUnload = 0;
  /// After the next scene was loaded.
  float postLoad = 0;
};

/// The base of the events that report frame rates along with the hardware.
class AnalyticsPerformance : public ClientAnalyticsMessage {
 protected:
  AnalyticsPerformance(const AveragedPerformanceMetric& frameRate, std::string eventName);
};

/// How the scene that was just left performed.
class AnalyticsSceneChangePerformance : public AnalyticsPerformance {
 public:
  /// `start` may be null.
  AnalyticsSceneChangePerformance(const AveragedPerformanceMetric& frameRate, const std::string& leavingScene,
                                  const std::string& enteringScene, const SceneMemory& memory,
                                  const AnalyticsSceneChangeStart* start);
};

/// How the current scene performed over a stretch of time. Memory is in megabytes.
class AnalyticsPeriodicPerformance : public AnalyticsPerformance {
 public:
  AnalyticsPeriodicPerformance(const AveragedPerformanceMetric& frameRate, const std::string& currentScene,
                               float lowMemory, float highMemory, float timeScale);
};

}  // namespace qiv::analytics
