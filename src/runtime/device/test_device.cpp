/*
 * Plays a device for tests: it starts with fixed system facts and a sandbox for its files, and the
 * Play methods overwrite some of these to imitate handhelds. What the app asks for is recorded in
 * public fields, and flags beside them decide whether it is granted. Granted resolution and
 * clipboard calls go on to the base class.
 */
#include "runtime/device/test_device.h"

#include "runtime/core/main_thread.h"
#include "runtime/device/application.h"
#include "runtime/device/desktop_device.h"

namespace runtime {

bool TestAndroid::HasPermission(std::string_view permission) const {
  return grantedPermissions.contains(permission);
}

void TestAndroid::RequestPermission(std::string_view permission) {
  // Repeated requests are recorded again. The answer stands as soon as this returns.
  requestedPermissions.emplace_back(permission);
  if (grantsRequests) {
    grantedPermissions.emplace(permission);
  }
}

void TestAndroid::RefreshObb() {
  ++obbRefreshes;
  // Posted, so the caller returns before the pause and the resume arrive, both in one task.
  MainThread::Post([] {
    Application::NotifyPause(true);
    Application::NotifyPause(false);
  });
}

TestDevice::TestDevice(const std::filesystem::path& sandbox) {
  folders = {.data = sandbox / "files" / "data",
             .cache = sandbox / "temporary" / "cache",
             .assets = PackagedAssetsFolder()};
  system = {.deviceModel = "Test Desktop",
            .deviceName = "test",
            .deviceUniqueIdentifier = "0123456789abcdef0123456789abcdef",
            .operatingSystem = "Test OS 1.0",
            .processorType = "Test CPU",
            .processorCount = 4,
            .processorMegahertz = 2400,
            .memoryMegabytes = 4096};
  // Set for the desktop too, so that a later PlayAndroid finds the paths in place.
  android.packagePath = sandbox / "base.apk";
  android.obbFolder = sandbox / "obb";
}

void TestDevice::PlayPhone() {
  playHandheld({1080, 1920}, 401);
  system.deviceModel = "Test Phone";
}

void TestDevice::PlayTablet() {
  playHandheld({2048, 1536}, 264);
  system.deviceModel = "Test Tablet";
}

void TestDevice::PlayAndroid() {
  system.platform = RuntimePlatform::Android;
  system.operatingSystem = "Android OS 13 / API-33";
}

void TestDevice::playHandheld(Resolution size, float dpi) {
  PlayAndroid();
  // The whole display is replaced, so fields that are not named here, such as the insets, fall
  // back to their defaults.
  display = {.width = size.width,
             .height = size.height,
             .dpi = dpi,
             .mode = WindowMode::FullScreen,
             .resolutions{size}};
}

void TestDevice::SetResolution(int width, int height, WindowMode mode) {
  if (grantsResolutions) {
    Device::SetResolution(width, height, mode);
  }
}

std::optional<std::string> TestDevice::ClipboardText() const {
  return hasClipboard ? Device::ClipboardText() : std::nullopt;
}

bool TestDevice::SetClipboardText(const std::string& text) {
  return hasClipboard && Device::SetClipboardText(text);
}

void TestDevice::SetCursor(const CursorImage* image) {
  cursor = image ? std::optional(*image) : std::nullopt;
}

void TestDevice::ReportAchievement(const std::string& id, double percent,
                                   const std::function<void(bool)>& answered) {
  // Recorded before the callback runs, and also when the report is refused. The callback is called
  // before this returns and must not be empty.
  achievements[id] = percent;
  answered(acceptsAchievements);
}

AndroidBridge& TestDevice::Android() {
  return system.platform == RuntimePlatform::Android ? android : Device::Android();
}

}  // namespace runtime
