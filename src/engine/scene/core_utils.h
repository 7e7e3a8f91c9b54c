#pragma once

#include <string>

#include "data/versioned/default_equality.h"

namespace CoreUtils {

template <class T>
bool Equals(const T& left, const T& right) {
  return Tessel::utils::DefaultEquality::Equals(left, right);
}

constexpr bool RunningInWine() { return false; }
/// The version of the compatibility layer that the program runs under, as its "ntdll.dll" reports it.
/// Throws NotSupportedException where there is no such library, which is wherever the program runs natively.
std::string getWineVersion();

/// Throws when the condition is false.
void Assert(bool condition);
/// Throws InvalidOperationException when called from a component's constructor, however indirectly: work
/// that can fail belongs in `Awake`.
void AssertNotComponentConstructor();

void LogInternal(std::string message);

}  // namespace CoreUtils
