/*
 * Judges sizes by aspect and minimum, tests the shape of the screen, and carries out requests for
 * a new size. Requests through any Apply overload meet in the one that takes a ScreenResolution;
 * outside the editor and mobile platforms it replaces sizes that are too small and executes a
 * SetResolutionCommand. Current and native sizes are read afresh on each call, so the same
 * question can get another answer after a switch.
 */
#include "engine/screen/screen_resolution_util.h"

#include <cmath>

#include "engine/screen/set_resolution_command.h"
#include "runtime/core/format.h"
#include "runtime/core/unicode.h"
#include "runtime/device/application.h"
#include "runtime/maths/scalar.h"

namespace ScreenResolutionUtil {
namespace {

namespace Application = runtime::Application;

bool CurrentMatches(float aspectRatio) {
  const ScreenResolution current = ScreenResolution::Current();
  return MatchAspectWithRoundedPrecision(current.Width, current.Height, aspectRatio);
}

ScreenResolution Permitted(const ScreenResolution& requested) {
  const ScreenResolution native = ScreenResolution::Native();
  // The native size passes even when it is below the minimum, so a device with a 1024x600 screen
  // can still use all of it.
  if (IsResolutionSizeValid(requested) || requested == native) return requested;
  Log::Error(runtime::Format(
      "We tried to switch to a resolution of {0} which is smaller than our minimum of {1}x{2}. Defaulting to "
      "native resolution ({3}) instead.",
      requested, MinWidth, MinHeight, native));
  return native;
}

}  // namespace

bool AspectWithinRange(const ScreenResolution& rez, float minAspect, float maxAspect) {
  return minAspect <= rez.Aspect && rez.Aspect <= maxAspect;
}

bool WidthWithinRange(const ScreenResolution& rez, int minWidth, int maxWidth) {
  return minWidth <= rez.Width && rez.Width <= maxWidth;
}

bool IsResolutionSizeValid(int width, int height) { return width >= MinWidth && height >= MinHeight; }
bool IsResolutionSizeValid(const ScreenResolution& rez) {
  return IsResolutionSizeValid(rez.Width, rez.Height);
}

bool DefaultFilter(const ScreenResolution& rez) {
  // The limits meet the unrounded aspect. 1024x768 gives 1.3333 and passes the lower limit of
  // 1.33, while 1280x1024 gives 1.25 and fails.
  return AspectWithinRange(rez, ASPECT_FOUR_BY_THREE, ASPECT_TWO_BY_ONE) && IsResolutionSizeValid(rez);
}

bool DefaultFilterWithNative(const ScreenResolution& rez) {
  return DefaultFilter(rez) || rez == ScreenResolution::Native();
}

bool MaxSixteenByNineFilter(const ScreenResolution& rez) {
  // 1366x768 has an aspect of about 1.7786 and still fits under 1.78; a 2:1 size, which
  // DefaultFilter accepts, does not.
  return AspectWithinRange(rez, ASPECT_FOUR_BY_THREE, ASPECT_SIXTEEN_BY_NINE) && IsResolutionSizeValid(rez);
}

bool MatchAspectWithRoundedPrecision(int width, int height, float aspectRatio) {
  // Exact equality works because dividing a whole number by 100 gives the same float as the
  // two-decimal literal: 1920x1080 goes from 1.7778 to 178 to 1.78. The ratio passed in must
  // therefore have at most two decimals; 16.0F / 9 would never match.
  return std::nearbyint(ScreenResolution(width, height).Aspect * 100) / 100 == aspectRatio;
}

bool Is16By9(int width, int height) {
  return MatchAspectWithRoundedPrecision(width, height, ASPECT_SIXTEEN_BY_NINE);
}

bool IsNativeAspectRatio(int width, int height) {
  return IsNativeAspectRatio(ScreenResolution(width, height));
}

bool IsNativeAspectRatio(const ScreenResolution& rez) {
  // Uses the unrounded aspects, unlike the named ratio tests, so Approximately alone decides how
  // close they must be.
  return runtime::Approximately(rez.Aspect, ScreenResolution::Native().Aspect);
}

bool Is4By3() { return CurrentMatches(ASPECT_FOUR_BY_THREE); }
bool Is3By2() { return CurrentMatches(ASPECT_THREE_BY_TWO); }
bool Is16By10() { return CurrentMatches(ASPECT_SIXTEEN_BY_TEN); }
bool Is5By3() { return CurrentMatches(ASPECT_FIVE_BY_THREE); }
bool Is17By10() { return CurrentMatches(ASPECT_SEVENTEEN_BY_TEN); }
bool Is16By9() { return CurrentMatches(ASPECT_SIXTEEN_BY_NINE); }
bool Is2By1() { return CurrentMatches(ASPECT_TWO_BY_ONE); }

bool Is4K() {
  const ScreenResolution current = ScreenResolution::Current();
  // Both limits are exclusive and both must be passed: 3840x2160 counts, but 3440x1440 fails on
  // each.
  return current.Width > 3600 && current.Height > 1800;
}

bool Apply(int width, int height, bool isWindowed) {
  return Apply(ScreenResolution(width, height), isWindowed);
}

bool Apply(const ScreenResolution& resolution, bool isWindowed) {
  if (Application::IsEditor()) return false;
  // Here the result only tells whether the special model was found; the requested size and window
  // flag are dropped.
  if (Application::IsMobilePlatform()) return ForceSpecialResolutions();

  const ScreenResolution size = Permitted(resolution);
  const auto change = Make<SetResolutionCommand>(size.Width, size.Height, !isWindowed);
  // Testing before execution lets the caller learn that nothing had to change. A true result means
  // that the change was started, not that the device granted it.
  if (change->IsInEffect()) return false;
  CommandUtil::Execute(change);
  return true;
}

bool Apply(const hfi::core::video::settings::ScreenSettings& settings) {
  return Apply(settings.Resolution, settings.IsWindowed);
}

bool ForceSpecialResolutions() {
  // The model is lowercased first, so the text compared with it must stay in lower case.
  if (runtime::unicode::ToLower(Application::System().deviceModel) != "samsung samsung-sm-n915a")
    return false;
  // Executed even if this size is already in effect; the command then ends at once, and the result
  // is still true.
  CommandUtil::Execute(Make<SetResolutionCommand>(2560, 1440, true));
  return true;
}

}  // namespace ScreenResolutionUtil
