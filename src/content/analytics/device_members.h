#pragma once

#include <cstdint>

#include "content/analytics/analytics_message.h"

// The facts about the device that several events share, as JSON objects to append.

namespace qiv::analytics {

/// "deviceGeneration" and "qualitySetting".
JsonValue HardwareMembers();
/// "screenWidth", "screenHeight", "screenDpi" and "screenDiagonalInches".
JsonValue ScreenMembers();
/// From "device_id" to "client_version".
JsonValue InstallationMembers();

std::string DeviceGeneration();
/// In millions of bytes.
float ToMegabytes(std::uint64_t bytes);

}  // namespace qiv::analytics
