/*
 * Holds the one installed device and supplies the defaults for devices that lack a feature.
 * Installing prepares the data and cache folders and, where the user named an empty or new data
 * folder, leaves a mark in it. That mark later tells whether the folder's contents belong to the
 * app.
 */
#include "runtime/device/device.h"

#include <utility>

#include "runtime/core/exceptions.h"
#include "runtime/core/statics.h"
#include "runtime/device/files.h"

namespace runtime {
namespace {

/// Marks a folder that the user named and that the app found empty.
constexpr char kOwnerMark[] = ".app-folder";

struct Installed {
  std::shared_ptr<Device> device;
};

void Prepare(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) ThrowFileError(error, folder);
  StageReplacementsIn(folder);
}

}  // namespace

Device& Device::Current() {
  const auto& device = Static<Installed>().device;
  if (!device) throw InvalidOperationException("No device has been installed.");
  return *device;
}

void Device::Install(std::shared_ptr<Device> device) {
  const DeviceFolders& folders = device->folders;
  // Must be asked before `Prepare`, which creates the folder. On a later run the folder is no
  // longer empty, but the mark from the first run is still there.
  const bool isUnused = !std::filesystem::exists(folders.data) || std::filesystem::is_empty(folders.data);
  Prepare(folders.data);
  if (folders.namedByUser && isUnused) {
    ReplaceFile(folders.data / kOwnerMark, "");
  }
  Prepare(folders.cache);
  // Comes last, so a folder that cannot be prepared throws and leaves the previous device in
  // place.
  Static<Installed>().device = std::move(device);
}

bool Device::OwnsItsFolders() const {
  std::error_code ignored;
  // If the check itself fails, `exists` gives false, and the folder counts as not the app's own.
  return !folders.namedByUser || std::filesystem::exists(folders.data / kOwnerMark, ignored);
}

void Device::SetResolution(int width, int height, WindowMode mode) {
  display.width = width;
  display.height = height;
  display.mode = mode;
}

void Device::ReportAchievement(const std::string& /*id*/, double /*percent*/,
                               const std::function<void(bool)>& answered) {
  // Answers before returning, so the caller's callback runs inside its own call.
  answered(false);
}

AndroidBridge& Device::Android() { throw NotSupportedException("This device does not run Android."); }

}  // namespace runtime
