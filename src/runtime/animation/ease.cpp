/*
 * Maps a fraction of elapsed time to eased progress, with the power curves all derived from one.
 */
#include "runtime/animation/ease.h"

#include <cmath>
#include <numbers>

namespace runtime {
namespace {

float In(float t, float power) { return std::pow(t, power); }

// `In` turned round: for 0.5 and power 2 it gives 0.75 instead of 0.25.
float Out(float t, float power) { return 1 - In(1 - t, power); }

float InOut(float t, float power) {
  // Two half-size curves that meet at 0.5: with power 2, 0.25 gives 0.125 and 0.75 gives 0.875.
  return t < 0.5F ? In(2 * t, power) / 2 : (1 + Out(2 * t - 1, power)) / 2;
}

float OutBack(float t) {
  constexpr float kOvershoot = 1.7F;
  const float left = 1 - t;
  // Passes 1 before settling there; halfway it is already at 1.0875.
  return 1 - (kOvershoot + 1) * In(left, 3) + kOvershoot * In(left, 2);
}

}  // namespace

float Eased(Ease ease, float fraction) {
  // The ends are exact, and the formulas below only see fractions between 0 and 1.
  if (fraction <= 0) return 0;
  if (fraction >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return fraction;
    case Ease::InQuad:
      return In(fraction, 2);
    case Ease::OutQuad:
      return Out(fraction, 2);
    case Ease::InOutQuad:
      return InOut(fraction, 2);
    case Ease::InCubic:
      return In(fraction, 3);
    case Ease::OutCubic:
      return Out(fraction, 3);
    case Ease::InOutCubic:
      return InOut(fraction, 3);
    case Ease::InOutSine:
      return (1 - std::cos(std::numbers::pi_v<float> * fraction)) / 2;
    case Ease::OutBack:
      return OutBack(fraction);
  }
  return fraction;
}

}  // namespace runtime
