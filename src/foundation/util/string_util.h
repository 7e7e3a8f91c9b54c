#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/core/format.h"

/// Bytes travel in a `std::string`. An element's text is what "{0}" would give.
namespace Utils::StringUtil {

template <std::ranges::input_range Items>
std::string JoinString(Items&& items, std::string_view separator) {
  std::string joined;
  std::string_view pending;
  for (const auto& item : items) {
    joined += std::exchange(pending, separator);
    joined += runtime::ToText(item);
  }
  return joined;
}

template <class Items>
std::string JoinString(const std::optional<Items>& items, std::string_view separator) {
  return items ? JoinString(*items, separator) : std::string();
}

template <class Items>
[[deprecated("Use JoinString instead")]] std::string mkString(const Items& items,
                                                              const std::string& start = "",
                                                              std::string_view separator = ",",
                                                              const std::string& end = "") {
  return start + JoinString(items, separator) + end;
}

template <class... Values>
std::string BuildLogString(const Values&... values) {
  return (std::string() + ... + runtime::ToText(values));
}

inline bool IsEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }

/// These two append the opening or the closing tag.
std::string& SetBold(std::string& builder, bool isBold);
std::string& SetItalic(std::string& builder, bool isItalic);
std::string Bold(std::string_view text);

/// Replaces from left to right, without overlaps. Throws ArgumentException when `from` is empty.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string Without(std::string_view text, std::string_view unwanted);
/// Turns a written "\n" and a "<br>" into line feeds.
std::string ParseNewLines(std::string_view text);

std::string RemoveDiacritics(std::string_view text);
/// Drops byte-order and zero-width marks from the start only.
std::string RemoveUnicodeFormatting(std::string_view text);
/// Cuts a text longer than `charCount` UTF-16 units, never within a character, and appends `ellipsis`.
std::string Ellipsify(std::string_view text, int charCount, std::string_view ellipsis);
/// "; " where the process's locale writes a decimal comma, and ", " elsewhere.
std::string GetLocalizedListSeparator();

/// The text as UTF-16, low byte first.
std::string GetBytes(std::string_view text);
/// The inverse of `GetBytes`. Throws ArgumentException for an odd count.
std::string GetString(std::string_view bytes);
/// Throws InvalidOperationException for an odd length, and FormatException for a pair that is no number.
std::string HexStringToBytes(std::string_view hex);

inline bool FastStartsWith(std::string_view text, std::string_view prefix) {
  return text.starts_with(prefix);
}
inline bool FastEndsWith(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }

/// Numbers of up to 15 digits fit into the string itself, so this is cheap enough for every frame.
template <std::integral Integer>
std::string IntToString(Integer value) {
  return std::to_string(value);
}

/// Whether the text is exactly the number's decimal form.
inline bool CompareStringToLong(std::string_view text, std::int64_t value) {
  return text == IntToString(value);
}

/// The order of titles: without leading articles, spaces or case. Also a sort predicate.
struct NonSortArticleComparer {
  /// An absent title comes first.
  int Compare(std::optional<std::string_view> left, std::optional<std::string_view> right) const;
  bool operator()(std::string_view left, std::string_view right) const { return Compare(left, right) < 0; }
};

}  // namespace Utils::StringUtil
