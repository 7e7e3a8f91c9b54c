#pragma once

#include "content/analytics/performance_events.h"
#include "runtime/vocabulary.h"

namespace qiv::analytics {

/// Samples the frame rate all the time, and reports it with the memory in use when a scene is left.
class PerformanceMetrics : public Component {
 public:
  /// A scene change calls these five, in this order.
  void UpdateScenePreUnloadMemory();
  void UpdateScenePostUnloadMemory() { scenePostUnloadMemory = MemoryInMegabytes(); }
  void UpdateNextScenePreLoadMemory() { sceneNextPreLoadMemory = MemoryInMegabytes(); }
  void UpdateScenePostLoadMemory() { scenePostLoadMemory = MemoryInMegabytes(); }
  /// With an empty name nothing is sent, but the statistics still start afresh.
  void SendSceneChangeAnalytics(const std::string& leavingScene, const std::string& enteringScene,
                                const std::shared_ptr<AnalyticsSceneChangeStart>& sceneChangeStart);

  /// Samples this frame, and folds the window into the scene's statistics when it is full or when forced.
  /// Despite its name it sends nothing.
  void SendPeriodicAnalytics(bool forceSend);
  void ResetSceneMetrics();
  void ResetPeriodicMetrics();

  static float MemoryInMegabytes();

  /// The length of a window.
  int sendOnSeconds = 10;

 private:
  void Awake() override;
  void Update() override { SendPeriodicAnalytics(false); }

  AveragedPerformanceMetric periodicFrameRate;
  AveragedPerformanceMetric sceneFrameRate;
  /// The megabytes in use over the stay in the current scene: before it was loaded, before and after it was
  /// unloaded, and after the next one was loaded.
  float scenePreLoadMemory = 0;
  float scenePreUnloadMemory = 0;
  float scenePostUnloadMemory = 0;
  float scenePostLoadMemory = 0;
  /// Before the next scene was loaded: its own `scenePreLoadMemory`.
  float sceneNextPreLoadMemory = 0;
  double lastSent = 0;
};

}  // namespace qiv::analytics
