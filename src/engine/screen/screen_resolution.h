#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "runtime/device/device_info.h"

/// A size in pixels. Sizes order by width, then by height; the aspect takes no part in comparisons.
struct ScreenResolution {
  ScreenResolution() = default;
  ScreenResolution(int width, int height);

  static ScreenResolution Current();
  /// All zero when the device lists no resolutions.
  static ScreenResolution Native();
  /// The device's full-screen sizes, each once.
  static std::vector<ScreenResolution> FullScreens();
  /// Common 16:9 window sizes, from small to large.
  static const std::vector<ScreenResolution>& WindowedScreens();
  /// 72, after a warning, when the device does not know.
  static float DPI();

  static ScreenResolution resToSRes(const runtime::Resolution& resolution) {
    return {resolution.width, resolution.height};
  }

  /// "1920x1080"
  std::string ToString() const;

  bool operator==(const ScreenResolution& other) const { return (*this <=> other) == 0; }
  bool operator==(const runtime::Resolution& other) const { return *this == resToSRes(other); }
  std::strong_ordering operator<=>(const ScreenResolution& other) const;

  int Width = 0;
  int Height = 0;
  float Aspect = 0;
};

template <>
struct std::hash<ScreenResolution> {
  std::size_t operator()(const ScreenResolution& size) const {
    return static_cast<std::uint32_t>(size.Height) + 7 * static_cast<std::uint32_t>(size.Width);
  }
};

namespace hfi::core::video::settings {

/// The player's choice of display mode.
struct ScreenSettings {
  ScreenResolution Resolution;
  bool IsWindowed = false;

  bool operator==(const ScreenSettings&) const = default;
};

}  // namespace hfi::core::video::settings
