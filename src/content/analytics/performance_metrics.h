#pragma once

#include "content/analytics/performance_events.h"
#include "runtime/vocabulary.h"

namespace qiv::analytics {

/// Samples the frame rate all the time, and reports it with the memory in use when a scene is left.
class PerformanceMetrics : public Component {
 public:
  /// A scene change calls these five, in this order.
  void UpdateScenePreUnloadMemory();
  void UpdateScenePostUnloadMemory() { sceneMemory.postUnload = MemoryInMegabytes(); }
  void UpdateNextScenePreLoadMemory() { sceneNextPreLoadMemory = MemoryInMegabytes(); }
  void UpdateScenePostLoadMemory() { sceneMemory.postLoad = MemoryInMegabytes(); }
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
  SceneMemory sceneMemory;
  float sceneNextPreLoadMemory = 0;
  double lastSent = 0;
};

}  // namespace qiv::analytics
