#pragma once

#include <vector>

#include "runtime/device/device_info.h"
#include "runtime/maths/geometry.h"

/// The window or screen that the app draws into. Sizes are in pixels, from the bottom left.
namespace runtime::Screen {

int Width();
int Height();
Vector2 Size();
/// All of it, from the origin to `Size()`.
Rect Area();
/// 0 when the device does not know.
float Dpi();
bool IsFullScreen();
/// The part that no notch or system bar covers.
Rect SafeArea();

/// From small to large; the last is the native one.
const std::vector<Resolution>& Resolutions();
/// Takes effect at the start of the next frame, as far as the device grants it.
void SetResolution(int width, int height, WindowMode mode);

/// The way the screen is turned now; never AutoRotation.
ScreenOrientation Orientation();
void SetOrientation(ScreenOrientation orientation);
void SetAutoRotation(AutoRotation allowed);

/// From 0 to `DisplaySettings::kHighestQuality`; other levels are clamped. A level that is set is kept in the
/// preferences, for `RestoreQualityLevel` to bring back at a later start.
int QualityLevel();
void SetQualityLevel(int level);
/// Does nothing when no level was ever set.
void RestoreQualityLevel();

/// `DisplaySettings::kPlatformFrameRate` leaves the rate to the device.
void SetTargetFrameRate(int framesPerSecond);
void SetVerticalSync(bool enabled);
void SetKeepAwake(bool keepAwake);

void SetCursorVisible(bool visible);
/// Null brings back the system's arrow.
void SetCursor(const CursorImage* image);

}  // namespace runtime::Screen
