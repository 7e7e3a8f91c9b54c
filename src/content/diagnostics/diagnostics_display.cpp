/*
 * Drives the diagnostics overlay and writes its figures into labels. Each frame Update checks the
 * toggle gesture and, while visible, refreshes the figures once per UpdateFrequency. The base
 * class reads the trackers and converts bytes, and TextDiagnosticDisplay formats the results for
 * whichever labels are set. Ping is not part of the refresh and changes only when SetPing is
 * called.
 */
#include "content/diagnostics/diagnostics_display.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/format.h"
#include "runtime/device/application.h"
#include "runtime/input/input.h"

namespace hfi::core::diagnostics {
namespace {

using runtime::Format, runtime::Input, runtime::KeyCode, runtime::Touch, runtime::TouchPhase;

bool IsToggleGesture() {
  if (!runtime::Application::IsMobilePlatform()) {
    return Input::GetKeyDown(KeyCode::M) &&
           (Input::GetKey(KeyCode::LeftAlt) || Input::GetKey(KeyCode::RightAlt));
  }
  const auto fingers = std::ranges::count_if(Input::Touches(), [](const Touch& touch) {
    return touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled;
  });
  // One touch must have begun in this frame, otherwise four resting fingers would toggle the
  // overlay every frame.
  return fingers > 3 && std::ranges::count(Input::Touches(), TouchPhase::Began, &Touch::phase) > 0;
}

int Mebibytes(std::uint64_t bytes) { return static_cast<int>(bytes / DiagnosticsDisplay::bytesInMebibyte); }

// Figures are capped to keep the text short: 1023 is shown as it is, 1024 as ">= 1024".
std::string Figure(int value) { return value > 1023 ? ">= 1024" : std::to_string(value); }

}  // namespace

void DiagnosticsDisplay::Awake() {
  fpsTracker = GetComponentInParent<FPSTracker>();
  if (!fpsTracker) {
    fpsTracker = runtime::FindComponentOfType<FPSTracker>();
  }
  initialize();
}

void DiagnosticsDisplay::Update() {
  if (IsToggleGesture()) {
    SetVisible(!visible);
  }
  if (!visible) return;

  elapsed += Time::DeltaTime();
  if (elapsed >= UpdateFrequency) {
    // The remainder carries over, so 1.2 seconds at a frequency of 0.5 give one refresh and leave
    // 0.2. A frequency of zero refreshes every frame; fmod by zero would give NaN, and no later
    // comparison would succeed.
    elapsed = UpdateFrequency > 0 ? std::fmod(elapsed, UpdateFrequency) : 0;
    refresh();
  }
}

void DiagnosticsDisplay::SetVisible(bool value) {
  if (value == visible) return;
  // Resetting before the refresh below keeps the lowest and highest figures of an earlier showing
  // out of this one.
  fpsTracker->Reset();
  memoryTracker.Reset();
  // This is set before the hook runs, because overrides read Visible().
  visible = value;
  visibilityChanged();
  if (visible) {
    refresh();
  }
}

void DiagnosticsDisplay::refresh() {
  memoryTracker.UpdateMemory();
  SetFps(fpsTracker->CurrentFps(), fpsTracker->MinFps(), fpsTracker->MaxFps());
  SetMemory(Mebibytes(memoryTracker.CurrentMemoryUsage), Mebibytes(memoryTracker.MinMemoryUsage),
            Mebibytes(memoryTracker.MaxMemoryUsage), Mebibytes(memoryTracker.FreeMemory),
            Mebibytes(memoryTracker.ProfilerMemoryUsage));
}

void TextDiagnosticDisplay::initialize() {
  // The overlay starts hidden, so labels left active in the scene are switched off here, even when
  // there is no system info label.
  visibilityChanged();
  if (!systemInfoText) return;
  const runtime::GraphicsInfo& graphics = runtime::Application::System().graphics;
  // The tier goes where the text names it; the shader level follows, for a format that shows it too.
  systemInfoText->SetText(Format(SystemInfoFormat, graphics.deviceName, graphics.memoryMegabytes,
                                 graphics.multiThreaded ? "Multi" : "Single", graphics.tier,
                                 graphics.shaderLevel));
}

void TextDiagnosticDisplay::visibilityChanged() {
  for (const Ref<runtime::Label>& text : {fpsText, memoryText, pingText, systemInfoText}) {
    if (text) {
      text->sceneObject().SetActive(Visible());
    }
  }
  if (backdrop) {
    backdrop->SetActive(Visible());
  }
}

void TextDiagnosticDisplay::SetFps(int current, int min, int max) {
  if (!fpsText) return;
  fpsText->SetText(Format(FpsFormat, Figure(current), Figure(min), Figure(max)));
}

void TextDiagnosticDisplay::SetMemory(int current, int min, int max, int free, int profiler) {
  if (!memoryText) return;
  // A current figure of zero is taken to mean that there is no measurement. The profiler figure is
  // argument {4}, which the default format leaves out.
  memoryText->SetText(current == 0 ? "Memory: Not enabled on platform"
                                   : Format(MemoryFormat, Figure(current), Figure(min), Figure(max),
                                            Figure(free), Figure(profiler)));
}

void TextDiagnosticDisplay::SetPing(int latencyAverage) {
  if (!pingText) return;
  pingText->SetText(Format(PingFormat, Figure(latencyAverage)));
}

}  // namespace hfi::core::diagnostics
