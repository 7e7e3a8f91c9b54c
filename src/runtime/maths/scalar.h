#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace runtime {

/// Equal but for rounding.
inline bool Approximately(float a, float b) {
  const float tolerance = 1e-6F * std::max(std::abs(a), std::abs(b));
  return std::abs(b - a) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

constexpr float Clamp01(float value) { return std::clamp(value, 0.0F, 1.0F); }

/// For numbers, vectors and colours.
template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}

/// How far `value` lies from `from` towards `to`, within 0 to 1; 0 when the two are equal.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

constexpr float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

inline float MoveTowards(float current, float target, float maxStep) {
  return std::abs(target - current) <= maxStep ? target : current + std::copysign(maxStep, target - current);
}

/// Wraps `value` into 0 to `length`.
inline float Repeat(float value, float length) { return value - std::floor(value / length) * length; }

/// Halves go to the even neighbour.
inline int RoundToInt(double value) { return static_cast<int>(std::lrint(value)); }

}  // namespace runtime
