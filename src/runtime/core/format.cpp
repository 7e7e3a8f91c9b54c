/*
 * Fills patterns such as "{0,8:N2}" with arguments. `TryFormatList` copies plain text up to each
 * brace and hands what stands between a pair to `AppendPlaceholder`, which parses it, converts the
 * argument and pads the text. Any failure on the way makes the whole result empty, and
 * `FormatList` turns that into an exception.
 */
#include "runtime/core/format.h"

#include <charconv>
#include <cstdlib>
#include <utility>

#include "runtime/core/exceptions.h"
#include "runtime/core/number_format.h"
#include "runtime/core/unicode.h"

namespace runtime {
namespace {

// Patterns come from translated texts too, so one must not be able to ask for unbounded padding.
constexpr int kMaxWidth = 1'000'000;

// For "1,-8:N2" the index is 1, the width -8 and the specifier "N2". The specifier is a view into
// the pattern, so it must not outlive it.
struct Placeholder {
  std::size_t index = 0;
  int width = 0;
  std::string_view specifier;
};

template <class Integer>
bool ReadInteger(std::string_view& text, Integer& result) {
  // Consumes the digits from `text`. When there is no number, `end` is the beginning and nothing
  // is removed.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return error == std::errc();
}

void SkipBlanks(std::string_view& text) {
  while (text.starts_with(' ')) {
    text.remove_prefix(1);
  }
}

/// `body` is what stands between the braces.
std::optional<Placeholder> ParsePlaceholder(std::string_view body) {
  Placeholder placeholder;
  if (!ReadInteger(body, placeholder.index)) return std::nullopt;
  SkipBlanks(body);
  if (body.starts_with(',')) {
    body.remove_prefix(1);
    SkipBlanks(body);
    if (!ReadInteger(body, placeholder.width)) return std::nullopt;
    // Bounding both signs also keeps `std::abs` in `AppendPadded` away from the lowest integer,
    // which it cannot negate.
    if (placeholder.width <= -kMaxWidth || placeholder.width >= kMaxWidth) return std::nullopt;
    SkipBlanks(body);
  }
  if (body.empty()) return placeholder;
  if (!body.starts_with(':') || body.find('{') != std::string_view::npos) return std::nullopt;
  placeholder.specifier = body.substr(1);
  return placeholder;
}

void AppendPadded(std::string& result, std::string_view text, int width) {
  const auto wanted = static_cast<std::size_t>(std::abs(width));
  const std::size_t length = wanted == 0 ? 0 : unicode::Utf16Length(text);
  const std::size_t padding = wanted > length ? wanted - length : 0;
  // A positive width pads on the left and a negative one on the right: "abc" gets two blanks
  // before it at 5 and after it at -5. Longer text is never cut.
  result.append(width > 0 ? padding : 0, ' ');
  result.append(text);
  result.append(width < 0 ? padding : 0, ' ');
}

bool AppendPlaceholder(std::string& result, std::string_view body,
                       std::span<const FormatArgument> arguments) {
  const auto placeholder = ParsePlaceholder(body);
  // The index comes from the pattern, so it is checked before it is used.
  if (!placeholder || placeholder->index >= arguments.size()) return false;
  const auto text = arguments[placeholder->index].TryToString(placeholder->specifier);
  if (!text) return false;
  AppendPadded(result, *text, placeholder->width);
  return true;
}

}  // namespace

std::optional<std::string> FormatArgument::TryToString(std::string_view specifier) const {
  return std::visit(
      [specifier]<class T>(const T& held) -> std::optional<std::string> {
        if constexpr (std::same_as<T, std::string>) {
          // Text ignores the specifier, so one that suits only numbers does no harm here.
          return held;
        } else {
          return detail::FormatNumber(held, specifier);
        }
      },
      value);
}

std::string FormatArgument::ToString() const { return TryToString({}).value_or(""); }

std::optional<std::string> TryFormatList(std::string_view pattern,
                                         std::span<const FormatArgument> arguments) {
  std::string result;
  for (;;) {
    const std::size_t brace = pattern.find_first_of("{}");
    // Without a brace, `npos` takes all the rest, and the next line returns.
    result.append(pattern.substr(0, brace));
    if (brace == std::string_view::npos) return result;
    pattern.remove_prefix(brace);

    // Doubled braces stand for one, and must be recognised before a single brace is taken as a
    // placeholder.
    if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
      result.push_back(pattern.front());
      pattern.remove_prefix(2);
      continue;
    }
    const std::size_t close = pattern.find('}');
    // Zero means a lone closing brace, `npos` an opening one that is never closed.
    if (close == 0 || close == std::string_view::npos) return std::nullopt;
    // For "{0}" `close` is 2, so the body is the one character "0" and three characters are then
    // dropped.
    if (!AppendPlaceholder(result, pattern.substr(1, close - 1), arguments)) return std::nullopt;
    pattern.remove_prefix(close + 1);
  }
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
  auto result = TryFormatList(pattern, arguments);
  if (!result) {
    // The faulty pattern goes in as an argument, so its own braces are not parsed again.
    throw FormatException(Format("Cannot format \"{0}\" with {1} argument(s).", pattern, arguments.size()));
  }
  return *std::move(result);
}

}  // namespace runtime
