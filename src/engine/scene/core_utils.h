#pragma once

#include <string>

#include "data/versioned/default_equality.h"

namespace CoreUtils {

template <class T>
bool Equals(const T& left, const T& right) {
  return Tessel::utils::DefaultEquality::Equals(left, right);
}

constexpr bool RunningInWine() { return false; }

/// Throws when the condition is false.
void Assert(bool condition);
/// Throws InvalidOperationException when called from a component's constructor, however indirectly: work
/// that can fail belongs in `Awake`.
void AssertNotComponentConstructor();

void LogInternal(std::string message);

}  // namespace CoreUtils
