#pragma once

#include "content/diagnostics/fps_tracker.h"
#include "engine/app/memory_tracker.h"
#include "runtime/ui/label.h"

namespace hfi::core::diagnostics {

/// An overlay of frame rate and memory, toggled by Alt+M or, on a handheld, by a fourth finger. It needs an
/// FPSTracker, on a parent or anywhere else.
class DiagnosticsDisplay : public Component {
 public:
  static constexpr std::uint64_t bytesInMebibyte = 1 << 20;

  bool Visible() const { return visible; }
  /// Each showing has lowest and highest figures of its own.
  void SetVisible(bool value);

  virtual void SetFps(int current, int min, int max) = 0;
  /// In mebibytes.
  virtual void SetMemory(int current, int min, int max, int free, int profiler) = 0;
  virtual void SetPing(int latencyAverage) = 0;

  /// In seconds.
  float UpdateFrequency = 0.5F;

 protected:
  virtual void initialize() {}
  virtual void visibilityChanged() {}

 private:
  void Awake() override;
  void Update() override;

  void refresh();

  Ref<FPSTracker> fpsTracker;
  MemoryTracker memoryTracker;
  float elapsed = 0;
  bool visible = false;
};

/// The overlay as four texts, each of which is optional.
class TextDiagnosticDisplay : public DiagnosticsDisplay {
 public:
  void SetFps(int current, int min, int max) override;
  void SetMemory(int current, int min, int max, int free, int profiler) override;
  void SetPing(int latencyAverage) override;

  std::string FpsFormat = "FPS: {0}\n\tMin: {1}\n\tMax: {2}";
  std::string MemoryFormat = "Memory: {0}MiB\n\tMin: {1}MiB\n\tMax: {2}MiB\n\tFree (Device): {3}MiB";
  std::string PingFormat = "Ping: {0}";
  std::string SystemInfoFormat = "Graphics System:\n\tGPU: {0}\n\tVRam: {1}\n\tRendering: {2}\n\tTier: {3}";

  Ref<runtime::Label> fpsText;
  Ref<runtime::Label> memoryText;
  Ref<runtime::Label> pingText;
  Ref<runtime::Label> systemInfoText;
  /// Shown and hidden along with the texts; optional too.
  Ref<SceneObject> backdrop;

 private:
  void initialize() override;
  void visibilityChanged() override;
};

}  // namespace hfi::core::diagnostics
