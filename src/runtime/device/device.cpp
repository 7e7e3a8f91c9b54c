#include "runtime/device/device.h"

#include <utility>

#include "runtime/core/exceptions.h"
#include "runtime/core/statics.h"
#include "runtime/device/files.h"

namespace runtime {
namespace {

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
  Prepare(device->folders.data);
  Prepare(device->folders.cache);
  Static<Installed>().device = std::move(device);
}

void Device::SetResolution(int width, int height, WindowMode mode) {
  display.width = width;
  display.height = height;
  display.mode = mode;
}

void Device::ReportAchievement(const std::string& /*id*/, double /*percent*/,
                               const std::function<void(bool)>& answered) {
  answered(false);
}

AndroidBridge& Device::Android() { throw NotSupportedException("This device does not run Android."); }

}  // namespace runtime
