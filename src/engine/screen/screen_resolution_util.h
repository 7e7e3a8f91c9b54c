#pragma once

#include "engine/screen/screen_resolution.h"

namespace ScreenResolutionUtil {

inline constexpr int MinWidth = 1024;
inline constexpr int MinHeight = 720;

inline constexpr float ASPECT_FOUR_BY_THREE = 1.33F;
inline constexpr float ASPECT_THREE_BY_TWO = 1.5F;
inline constexpr float ASPECT_SIXTEEN_BY_TEN = 1.6F;
inline constexpr float ASPECT_FIVE_BY_THREE = 1.67F;
inline constexpr float ASPECT_SEVENTEEN_BY_TEN = 1.71F;
inline constexpr float ASPECT_SIXTEEN_BY_NINE = 1.78F;
inline constexpr float ASPECT_TWO_BY_ONE = 2.0F;

/// Both ends are included.
bool AspectWithinRange(const ScreenResolution& rez, float minAspect, float maxAspect);
bool WidthWithinRange(const ScreenResolution& rez, int minWidth, int maxWidth);

bool IsResolutionSizeValid(int width, int height);
bool IsResolutionSizeValid(const ScreenResolution& rez);

/// Filters for the sizes that the player is offered.
bool DefaultFilter(const ScreenResolution& rez);
bool DefaultFilterWithNative(const ScreenResolution& rez);
bool MaxSixteenByNineFilter(const ScreenResolution& rez);

/// Compares the aspect rounded to two decimals.
bool MatchAspectWithRoundedPrecision(int width, int height, float aspectRatio);
bool Is16By9(int width, int height);
bool IsNativeAspectRatio(int width, int height);
bool IsNativeAspectRatio(const ScreenResolution& rez);

/// These test the screen's current size.
bool Is4By3();
bool Is3By2();
bool Is16By10();
bool Is5By3();
bool Is17By10();
bool Is16By9();
bool Is2By1();
bool Is4K();

/// Starts a `SetResolutionCommand` when there is something to change, and tells whether it did. A size below
/// the minimum gives way to the native one. Phones and tablets ignore the request.
bool Apply(int width, int height, bool isWindowed);
bool Apply(const ScreenResolution& resolution, bool isWindowed);
bool Apply(const hfi::core::video::settings::ScreenSettings& settings);

/// Starts the change that one phone model needs, and tells whether this is that model.
bool ForceSpecialResolutions();

}  // namespace ScreenResolutionUtil
