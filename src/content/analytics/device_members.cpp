/*
 * Gathers facts about the device, its screen and the installation into JSON objects that events
 * add to their own members. No function here keeps state: each call asks the platform services
 * again, so an event describes the device as it was when the object was built.
 */
#include "content/analytics/device_members.h"

#include "engine/app/client_version.h"
#include "engine/app/device_unique_identifier.h"
#include "engine/screen/platform_util.h"
#include "runtime/core/format.h"
#include "runtime/device/application.h"
#include "runtime/device/screen.h"
#include "storage/localization/text_localization.h"

namespace qiv::analytics {

namespace Application = runtime::Application;
namespace Screen = runtime::Screen;

JsonValue HardwareMembers() {
  return {{"deviceGeneration", DeviceGeneration()}, {"qualitySetting", Screen::QualityLevel()}};
}

JsonValue ScreenMembers() {
  // The keys for density and diagonal are present on every platform, and -1 stands for a figure
  // that is not known.
  JsonValue members{{"screenWidth", Screen::Width()},
                    {"screenHeight", Screen::Height()},
                    {"screenDpi", -1},
                    {"screenDiagonalInches", -1}};
  if (Application::IsMobilePlatform()) {
    // A mobile screen that reports a density of 0 is sent as -1 too, not as a real measurement.
    members["screenDpi"] = FloatValue(Screen::Dpi() > 0 ? Screen::Dpi() : -1);
    members["screenDiagonalInches"] =
        FloatValue(hfi::core::platformdependent::PlatformUtil::GetDiagonalScreenSize());
  }
  return members;
}

JsonValue InstallationMembers() {
  const runtime::SystemInfo& system = Application::System();
  return {{"device_id", hfi::core::device::DeviceUniqueIdentifier::ID()},
          {"os", system.operatingSystem},
          {"memory_size", system.memoryMegabytes},
          {"device_type", ToString(system.Type())},
          {"device_model", system.deviceModel},
          {"language", ToString(TextLocalization::SystemLocale())},
          {"client_version", ClientVersion::Version()}};
}

// On mobile the model alone identifies the hardware. Elsewhere the text is put together as
// "processor & graphics (graphics id)".
std::string DeviceGeneration() {
  const runtime::SystemInfo& system = Application::System();
  if (Application::IsMobilePlatform()) return system.deviceModel;
  return runtime::Format("{0} & {1} ({2})", system.processorType, system.graphics.deviceName,
                         system.graphics.deviceId);
}

// Divides as a double and narrows last, so that a large byte count is not rounded before the
// division. The unit is 1,000,000 bytes, so 1,048,576 bytes give about 1.049.
float ToMegabytes(std::uint64_t bytes) { return static_cast<float>(static_cast<double>(bytes) / 1e6); }

}  // namespace qiv::analytics
