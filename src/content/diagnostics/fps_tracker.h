#pragma once

#include "runtime/vocabulary.h"

namespace hfi::core::diagnostics {

/// Counts the frames of each second.
class FPSTracker : public Component {
 public:
  int CurrentFps() const { return currentFps; }
  int MinFps() const { return minFps; }
  int MaxFps() const { return maxFps; }

  /// Starts over, with all three figures taken from the last frame alone.
  void Reset();

 private:
  void OnEnable() override { Reset(); }
  void Update() override;

  double elapsed = 0;
  int frameCount = 0;
  int currentFps = 0;
  int minFps = 0;
  int maxFps = 0;
};

}  // namespace hfi::core::diagnostics
