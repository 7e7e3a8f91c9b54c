/*
 * Adds up unscaled frame times until they reach a second, then derives the rate and widens the
 * extremes with it.
 */
#include "content/diagnostics/fps_tracker.h"

#include <algorithm>
#include <cmath>

namespace hfi::core::diagnostics {

void FPSTracker::Reset() {
  elapsed = 0;
  frameCount = 0;
  currentFps = minFps = maxFps = static_cast<int>(std::lrint(1 / Time::UnscaledDeltaTime()));
}

void FPSTracker::Update() {
  ++frameCount;
  elapsed += Time::UnscaledDeltaTime();
  if (elapsed < 1) return;

  // Divides by the true span: 61 frames in 1.02 s give 60.
  currentFps = static_cast<int>(std::lrint(frameCount / elapsed));
  minFps = std::min(minFps, currentFps);
  maxFps = std::max(maxFps, currentFps);
  elapsed = 0;
  frameCount = 0;
}

}  // namespace hfi::core::diagnostics
