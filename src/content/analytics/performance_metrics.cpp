/*
 * Collects frame rates in two stages and reports them when a scene is left. Each frame goes into
 * the periodic window, a closed window goes into the scene's statistics as one sample, and the
 * scene change sends those along with the memory readings taken on the way. The reset after
 * sending prepares the fields for the next scene.
 */
#include "content/analytics/performance_metrics.h"

#include "content/analytics/analytics_manager.h"
#include "content/analytics/device_members.h"
#include "engine/app/memory_tracker.h"

namespace qiv::analytics {

void PerformanceMetrics::Awake() {
  // No scene change comes before the first scene, so its starting figure is taken here.
  scenePreLoadMemory = MemoryInMegabytes();
  ResetSceneMetrics();
}

void PerformanceMetrics::UpdateScenePreUnloadMemory() {
  // A scene left before its first window closed would report only placeholders, so the open window
  // is folded in early.
  if (sceneFrameRate.NumSamples == 0) {
    SendPeriodicAnalytics(true);
  }
  scenePreUnloadMemory = MemoryInMegabytes();
}

void PerformanceMetrics::SendSceneChangeAnalytics(
    const std::string& leavingScene, const std::string& enteringScene,
    const std::shared_ptr<AnalyticsSceneChangeStart>& sceneChangeStart) {
  if (!leavingScene.empty() && !enteringScene.empty()) {
    AnalyticsManager::LogAnalyticsMessage(std::make_shared<AnalyticsSceneChangePerformance>(
        sceneFrameRate, leavingScene, enteringScene,
        SceneMemory{scenePreLoadMemory, scenePreUnloadMemory, scenePostUnloadMemory, scenePostLoadMemory},
        sceneChangeStart.get()));
  }
  // Must come after the message is built, which still needs the old scene's figure. The reading
  // taken before the next load now belongs to the scene just entered.
  scenePreLoadMemory = sceneNextPreLoadMemory;
  ResetSceneMetrics();
}

void PerformanceMetrics::SendPeriodicAnalytics(bool forceSend) {
  // The fraction is cut off: a frame of 0.016 seconds gives 62.5 and counts as 62.
  periodicFrameRate.Sample(static_cast<int>(1 / Time::UnscaledDeltaTime()));
  if (forceSend || Time::UnscaledNow() - lastSent >= sendOnSeconds) {
    sceneFrameRate.Sample(periodicFrameRate);
    ResetPeriodicMetrics();
  }
}

void PerformanceMetrics::ResetSceneMetrics() {
  ResetPeriodicMetrics();
  sceneFrameRate.Reset();
}

void PerformanceMetrics::ResetPeriodicMetrics() {
  lastSent = Time::UnscaledNow();
  periodicFrameRate.Reset();
}

float PerformanceMetrics::MemoryInMegabytes() { return ToMegabytes(MemoryTracker::GetCurrentMemoryUsage()); }

}  // namespace qiv::analytics
