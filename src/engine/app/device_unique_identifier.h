#pragma once

#include <string>
#include <string_view>

namespace hfi::core::device::DeviceUniqueIdentifier {

inline constexpr std::string_view PREF_KEY = "DeviceID";

/// Names this installation to the services. It is made on first use and kept in the preferences.
const std::string& ID();

}  // namespace hfi::core::device::DeviceUniqueIdentifier

namespace hfi::core::Engine::HFI::HFISystemInfo {

inline const std::string& deviceUniqueIdentifier() { return device::DeviceUniqueIdentifier::ID(); }

}  // namespace hfi::core::Engine::HFI::HFISystemInfo
