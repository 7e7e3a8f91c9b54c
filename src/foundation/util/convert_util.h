#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ConvertUtil {

/// A vector of T as it is, or one of `std::any` with a default T for each element that is no T. None for
/// anything else.
template <class T>
std::optional<std::vector<T>> ToArrayOf(const std::any& value) {
  if (const auto* typed = std::any_cast<std::vector<T>>(&value)) return *typed;
  const auto* untyped = std::any_cast<std::vector<std::any>>(&value);
  if (!untyped) return std::nullopt;

  std::vector<T> converted;
  for (const std::any& element : *untyped) {
    const T* match = std::any_cast<T>(&element);
    converted.push_back(match ? *match : T());
  }
  return converted;
}

/// 32 digits, the hyphenated form with or without brackets, or a list of hexadecimal numbers in braces.
bool IsGuid(std::string_view text);

/// UTF-16 has its low byte first.
enum class Encoding { UTF8, UTF16 };

std::string ToBase64(std::string_view text, Encoding encoding);

}  // namespace ConvertUtil
