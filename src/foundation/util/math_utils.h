#pragma once

namespace Utils::MathUtils {

/// Unlike `std::clamp` this accepts crossed bounds, of which the upper is tested first.
constexpr int Clamp(int value, int min, int max) {
  if (value > max) return max;
  return value < min ? min : value;
}

}  // namespace Utils::MathUtils
