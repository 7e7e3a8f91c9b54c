/*
 * Answers from the current device's display and settings, and hands changes to that device.
 * Settings go through one helper, which has the device apply them when SetVisibleProperty answers
 * true. A new resolution is posted to the main thread instead, and the quality level is also saved
 * in the preferences.
 */
#include "runtime/device/screen.h"

#include <algorithm>

#include "runtime/core/frame.h"
#include "runtime/core/main_thread.h"
#include "runtime/device/device.h"
#include "runtime/device/preferences.h"

namespace runtime::Screen {
namespace {

constexpr char kQualityKey[] = "screen.qualityLevel";

const DisplayInfo& display() { return Device::Current().display; }
const DisplaySettings& settings() { return Device::Current().settings; }

template <class T>
void change(T DisplaySettings::* setting, T value) {
  Device& device = Device::Current();
  if (SetVisibleProperty(device.settings.*setting, value)) {
    device.ApplySettings();
  }
}

}  // namespace

int Width() { return display().width; }
int Height() { return display().height; }
Vector2 Size() { return {Width(), Height()}; }
Rect Area() { return Rect::FromMinMax({0, 0}, Size()); }
float Dpi() { return display().dpi; }
bool IsFullScreen() { return display().mode == WindowMode::FullScreen; }

Rect SafeArea() {
  // The names must follow the order of the insets' fields. On a screen 1920 pixels wide, a left
  // inset of 100 and a right one of 50 give an x of 100 and a width of 1770.
  const auto [left, bottom, right, top] = display().insets;
  return {static_cast<float>(left), static_cast<float>(bottom), static_cast<float>(Width() - left - right),
          static_cast<float>(Height() - bottom - top)};
}

const std::vector<Resolution>& Resolutions() { return display().resolutions; }

void SetResolution(int width, int height, WindowMode mode) {
  // The arguments are copied, because the task runs after this call has returned. Until then the
  // old size is answered.
  MainThread::Post([=] {
    Device::Current().SetResolution(width, height, mode);
    InvalidatePicture();
  });
}

ScreenOrientation Orientation() {
  if (settings().orientation != ScreenOrientation::AutoRotation) return settings().orientation;
  // Under AutoRotation the shape decides: 1080x1920 is portrait, and a square counts as landscape.
  return Width() >= Height() ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

void SetOrientation(ScreenOrientation orientation) { change(&DisplaySettings::orientation, orientation); }
void SetAutoRotation(AutoRotation allowed) { change(&DisplaySettings::autoRotation, allowed); }

int QualityLevel() { return settings().qualityLevel; }

void SetQualityLevel(int level) {
  // The same clamped number goes to the device and to the preferences: -3 is applied and stored as
  // 0.
  const int kept = std::clamp(level, 0, DisplaySettings::kHighestQuality);
  change(&DisplaySettings::qualityLevel, kept);
  Preferences::SetInt(kQualityKey, kept);
  Preferences::Save();
}

void RestoreQualityLevel() {
  if (!Preferences::HasKey(kQualityKey)) return;
  // Clamped again, because the number comes from a file that may hold any int.
  change(&DisplaySettings::qualityLevel,
         std::clamp(Preferences::GetInt(kQualityKey), 0, DisplaySettings::kHighestQuality));
}

void SetTargetFrameRate(int framesPerSecond) { change(&DisplaySettings::targetFrameRate, framesPerSecond); }
void SetVerticalSync(bool enabled) { change(&DisplaySettings::verticalSync, enabled); }
void SetKeepAwake(bool keepAwake) { change(&DisplaySettings::keepAwake, keepAwake); }

void SetCursorVisible(bool visible) { change(&DisplaySettings::cursorVisible, visible); }
void SetCursor(const CursorImage* image) { Device::Current().SetCursor(image); }

}  // namespace runtime::Screen
