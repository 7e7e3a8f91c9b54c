/*
 * Describes movement along two or three axes, with each axis fixed, positive or negative, and
 * turns it into signed factors for vector arithmetic.
 */
#pragma once

#include "runtime/maths/vector.h"

namespace hfi::core::direction {

/// Which way along one axis.
enum class Direction { Fixed = 0, Positive = 1, Negative = 2 };

struct Direction2 {
  Direction X = Direction::Fixed;
  Direction Y = Direction::Fixed;

  bool operator==(const Direction2&) const = default;
};

struct Direction3 {
  Direction X = Direction::Fixed;
  Direction Y = Direction::Fixed;
  Direction Z = Direction::Fixed;

  bool operator==(const Direction3&) const = default;
};

/// Directions as the factors 1, -1 and 0.
namespace DirectionUtil {

// The enum's own numbers cannot serve as factors, because Negative is 2 and must become -1. For
// example, X Negative with Y Fixed gives the vector (-1, 0).
constexpr float ToScaler(Direction direction) {
  if (direction == Direction::Positive) return 1;
  return direction == Direction::Negative ? -1 : 0;
}

inline runtime::Vector2 ToScaler(Direction2 direction) {
  return {ToScaler(direction.X), ToScaler(direction.Y)};
}

inline runtime::Vector3 ToScaler(Direction3 direction) {
  return {ToScaler(direction.X), ToScaler(direction.Y), ToScaler(direction.Z)};
}

}  // namespace DirectionUtil
}  // namespace hfi::core::direction
