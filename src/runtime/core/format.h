#pragma once

#include <array>
#include <charconv>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <variant>

namespace runtime {

/// One value for a "{0}" placeholder. Numbers stay numbers, so that a specifier can shape them; everything
/// else becomes text at once:
///  - a bool is "True" or "False";
///  - an object gives its `ToString()`, as a member or as a free function beside its type;
///  - an enum without such a function is its number;
///  - an optional, pointer or handle stands for its target, and for the empty text when it has none.
class FormatArgument {
 public:
  FormatArgument() = default;

  template <class T>
    requires(!std::same_as<T, FormatArgument>)
  FormatArgument(const T& argument) : value(convert(argument)) {}

  /// Nothing when the specifier is not valid for this value.
  std::optional<std::string> TryToString(std::string_view specifier) const;
  std::string ToString() const;

  bool operator==(const FormatArgument&) const = default;

 private:
  using Value = std::variant<std::string, std::int64_t, std::uint64_t, float, double>;

  template <class T>
  static Value convert(const T& argument);

  Value value;
};

/// Fills the placeholders `{index[,width][:specifier]}` of `pattern`; "{{" and "}}" are literal braces.
/// A negative width pads on the right. Numbers take the specifiers D, X, F, N, P, E and G, each with an
/// optional precision, and pictures such as "00" or "#,##0.0#". The result does not depend on the locale.
/// Throws FormatException when the pattern is malformed or names a missing argument.
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

/// Like FormatList, but answers nothing instead of throwing.
std::optional<std::string> TryFormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
  return FormatList(pattern, std::array<FormatArgument, sizeof...(Arguments)>{FormatArgument(arguments)...});
}

template <class... Arguments>
std::optional<std::string> TryFormat(std::string_view pattern, const Arguments&... arguments) {
  return TryFormatList(pattern,
                       std::array<FormatArgument, sizeof...(Arguments)>{FormatArgument(arguments)...});
}

/// The text that "{0}" gives. Floating-point numbers take the shortest form that reads back exactly.
inline std::string ToText(const FormatArgument& value) { return value.ToString(); }

/// The number that the whole text spells, with the base as a second argument for whole numbers. Nothing when
/// any character is left over, blanks included, or when the number is out of the type's range.
template <class Number, class... Base>
std::optional<Number> ParseWhole(std::string_view text, Base... base) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

namespace detail {

template <class T>
concept HasFreeToString = requires(const T& value) { std::string(ToString(value)); };

template <HasFreeToString T>
std::string CallFreeToString(const T& value) {
  return std::string(ToString(value));
}

}  // namespace detail

template <class T>
FormatArgument::Value FormatArgument::convert(const T& argument) {
  if constexpr (std::same_as<T, std::nullptr_t> || std::same_as<T, std::nullopt_t>) {
    return std::string();
  } else if constexpr (std::same_as<T, bool>) {
    return std::string(argument ? "True" : "False");
  } else if constexpr (std::same_as<T, char>) {
    return std::string(1, argument);
  } else if constexpr (std::signed_integral<T>) {
    return static_cast<std::int64_t>(argument);
  } else if constexpr (std::unsigned_integral<T>) {
    return static_cast<std::uint64_t>(argument);
  } else if constexpr (std::floating_point<T>) {
    return argument;
  } else if constexpr (std::same_as<T, const char*> || std::same_as<T, char*>) {
    return std::string(argument != nullptr ? argument : "");
  } else if constexpr (std::convertible_to<const T&, std::string_view>) {
    return std::string(std::string_view(argument));
  } else if constexpr (requires { argument.ToString(); }) {
    return convert(argument.ToString());
  } else if constexpr (detail::HasFreeToString<T>) {
    return detail::CallFreeToString(argument);
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<std::int64_t>(argument);
  } else if constexpr (requires { argument.generic_string(); }) {
    return argument.string();
  } else {
    static_assert(requires { *argument; }, "Give this type a ToString() to format it");
    return argument ? convert(*argument) : Value();
  }
}

}  // namespace runtime
