/*
 * Turns the device's current screen and its list of display modes into plain pixel sizes, and
 * supplies a usable DPI. The constructor works out the aspect once, so assigning Width or Height
 * later does not update it. Equality and ordering share one comparison, which FullScreens also
 * relies on to drop repeats.
 */
#include "engine/screen/screen_resolution.h"

#include <algorithm>
#include <limits>
#include <tuple>
#include <utility>

#include "runtime/core/format.h"
#include "runtime/core/log.h"
#include "runtime/core/statics.h"
#include "runtime/device/screen.h"

namespace Screen = runtime::Screen;

namespace {

constexpr float kFallbackDpi = 72;

struct DpiWarning {
  bool reportedBadDPI = false;
};

}  // namespace

// A zero height gives an infinite aspect, which no finite range accepts; a default-made size has
// aspect 0 instead.
ScreenResolution::ScreenResolution(int width, int height)
    : Width(width),
      Height(height),
      Aspect(height == 0 ? std::numeric_limits<float>::infinity()
                         : static_cast<float>(width) / static_cast<float>(height)) {}

ScreenResolution ScreenResolution::Current() { return {Screen::Width(), Screen::Height()}; }

ScreenResolution ScreenResolution::Native() {
  const auto& all = Screen::Resolutions();
  // The last listed mode counts as the native one, so the result depends on the order of the
  // device's list.
  return all.empty() ? ScreenResolution() : resToSRes(all.back());
}

std::vector<ScreenResolution> ScreenResolution::FullScreens() {
  std::vector<ScreenResolution> sizes;
  for (const runtime::Resolution& mode : Screen::Resolutions()) {
    // The conversion keeps only width and height, so modes that differ in anything else merge into
    // one entry. The first occurrence keeps its place in the list.
    if (const ScreenResolution size = resToSRes(mode); std::ranges::find(sizes, size) == sizes.end()) {
      sizes.push_back(size);
    }
  }
  return sizes;
}

const std::vector<ScreenResolution>& ScreenResolution::WindowedScreens() {
  static const std::vector<ScreenResolution> sizes{{640, 360},   {800, 450},  {1024, 576},  {1280, 720},
                                                   {1366, 768},  {1600, 900}, {1920, 1080}, {2048, 1152},
                                                   {2560, 1440}, {3840, 2160}};
  return sizes;
}

float ScreenResolution::DPI() {
  const float dpi = Screen::Dpi();
  const bool unknown = dpi == 0;
  // Stores the present state and gets the previous one, so a run of unknown readings warns once
  // and a known reading rearms the warning. Readings of 0, 0, 96, 0 warn twice.
  const bool reported = std::exchange(runtime::Static<DpiWarning>().reportedBadDPI, unknown);
  if (unknown && !reported) {
    runtime::Log::Warning("DPI of this device could not be detected. Defaulting to 72.");
  }
  return unknown ? kFallbackDpi : dpi;
}

std::string ScreenResolution::ToString() const { return runtime::Format("{0}x{1}", Width, Height); }

std::strong_ordering ScreenResolution::operator<=>(const ScreenResolution& other) const {
  return std::tie(Width, Height) <=> std::tie(other.Width, other.Height);
}
