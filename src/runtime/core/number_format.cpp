/*
 * Formats numbers by first turning them into decimal digits with a power of ten, and then rounding
 * and laying out those digits. A specifier is tried as a letter with a precision and otherwise
 * read as a picture, so a result of nothing comes from a letter that does not suit the number.
 * Most notations end in Fixed, which places signs, separators and padding; Scientific and General
 * prepare the number for it.
 */
#include "runtime/core/number_format.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <concepts>
#include <limits>
#include <utility>

namespace runtime::detail {
namespace {

/// A number as decimal digits. Rounding these rather than the binary value makes 2.675 come out as the 2.68
/// that a reader expects.
struct Decimal {
  bool negative = false;
  std::string digits;  // Neither starts nor ends with a zero; empty for zero itself.
  int point = 0;       // The number is 0.digits times ten to this power.

  int Size() const { return static_cast<int>(digits.size()); }

  // Positions outside the stored digits read as zero, which supplies the leading and trailing
  // zeros that the digits leave out.
  char DigitAt(int position) const {
    return position >= 0 && position < Size() ? digits[static_cast<std::size_t>(position)] : '0';
  }

  /// Keeps the first `count` digits; a half goes away from zero.
  void Round(int count) {
    // `count` may be zero or negative when the number is smaller than the last place shown. With
    // two places, 0.006 has digits "6" and point -2, so `count` is 0 and the result is "1" with
    // point -1, which is 0.01.
    const bool up = DigitAt(count) >= '5';
    digits.resize(static_cast<std::size_t>(std::clamp(count, 0, Size())));
    // Rounding up drops trailing nines, as each would carry into the digit before it; rounding
    // down drops trailing zeros. The last digit left is then below nine and can be raised. If only
    // nines were kept, as for 9.99 at two digits, a single "1" remains and the point moves up.
    digits.erase(digits.find_last_not_of(up ? '9' : '0') + 1);
    if (up && digits.empty()) {
      digits = "1";
      ++point;
    } else if (up) {
      ++digits.back();
    } else if (digits.empty()) {
      *this = {};
    }
  }
};

/// How many digits to show on each side of the point.
struct Layout {
  int minWhole = 1;
  int minFraction = 0;
  int maxFraction = 0;
  bool grouped = false;
};

template <std::integral Integer>
Decimal ToDecimal(Integer number) {
  if (number == 0) return {};
  // Working from the text avoids negating the number, which would overflow for the lowest 64-bit
  // value.
  Decimal decimal{.digits = std::to_string(number)};
  decimal.negative = decimal.digits.starts_with('-');
  decimal.digits.erase(0, decimal.negative ? 1 : 0);
  decimal.point = decimal.Size();
  // Rounds nothing away, but strips trailing zeros: 1200 becomes "12" with point 4.
  decimal.Round(decimal.Size());
  return decimal;
}

template <std::floating_point Real>
Decimal ToDecimal(Real number) {
  if (number == 0) return {};
  std::array<char, 32> buffer{};
  const auto written =
      std::to_chars(buffer.begin(), buffer.end(), std::abs(number), std::chars_format::scientific);
  const std::string text(buffer.begin(), written.ptr);
  const std::size_t exponent = text.find('e');
  // Scientific notation has one digit before its point while Decimal has none, hence the added
  // one: "2.675e+00" becomes "2675" with point 1.
  Decimal decimal{number < 0, text.substr(0, exponent), std::stoi(text.substr(exponent + 1)) + 1};
  std::erase(decimal.digits, '.');
  return decimal;
}

// The prefix goes between the minus sign and the digits.
std::string Fixed(Decimal number, const Layout& layout, std::string_view prefix = {}) {
  // Must come first, since rounding can add a whole digit: 9.99 with one place becomes 10.0.
  number.Round(number.point + layout.maxFraction);
  std::string text = number.negative ? "-" : "";
  text += prefix;
  for (int remaining = std::max(number.point, layout.minWhole); remaining > 0; --remaining) {
    text += number.DigitAt(number.point - remaining);
    // `remaining` counts the digits down to the point, so in 1234567 a comma follows the digits at
    // 7 and 4, and none follows the last.
    if (layout.grouped && remaining > 1 && remaining % 3 == 1) {
      text += ',';
    }
  }
  const int fraction = std::max(number.Size() - number.point, layout.minFraction);
  if (fraction > 0) {
    text += '.';
  }
  for (int place = 0; place < fraction; ++place) {
    text += number.DigitAt(number.point + place);
  }
  return text;
}

std::string Scientific(Decimal number, const Layout& layout, char letter, int exponentDigits) {
  number.Round(layout.maxFraction + 1);
  // Read after rounding, which may have raised it: 9.99 with one place is 1.0E+001. The extra one
  // in the width below is for the exponent's sign.
  const int exponent = number.digits.empty() ? 0 : number.point - 1;
  number.point = 1;
  return fmt::format("{}{}{:+0{}}", Fixed(number, layout), letter, exponent, exponentDigits + 1);
}

/// Plain notation, unless the number has more than `wholeDigits` digits before the point or is tiny.
std::string General(const Decimal& number, int wholeDigits) {
  // 0.0001 has point -3 and stays plain; 0.00001 has point -4 and becomes 1E-05.
  if (number.point > wholeDigits || number.point < -3) {
    return Scientific(number, {.maxFraction = number.Size()}, 'E', 2);
  }
  return Fixed(number, {.maxFraction = std::max(number.Size() - number.point, 0)});
}

Decimal AsPercentage(Decimal number) {
  // Zero keeps its point at 0, as an empty digit string requires for its usual layout.
  number.point += number.digits.empty() ? 0 : 2;
  return number;
}

/// A picture such as "#,##0.0#%": a zero is a digit that always shows, a "#" one that shows when needed.
std::string FromPicture(const Decimal& number, std::string_view picture) {
  const std::size_t first = picture.find_first_of("0#.");
  if (first == std::string_view::npos) return std::string(picture);
  // The first run of these characters is the number; the text before and after it is copied as it
  // stands, including a percent sign.
  const std::size_t end = std::min(picture.find_first_not_of("0#.,", first), picture.size());
  const std::string_view body = picture.substr(first, end - first);
  const std::string_view whole = body.substr(0, body.find('.'));
  const std::string_view fraction = body.substr(std::min(whole.size() + 1, body.size()));

  const Layout layout{.minWhole = static_cast<int>(std::ranges::count(whole, '0')),
                      .minFraction = static_cast<int>(fraction.rfind('0') + 1),
                      .maxFraction = static_cast<int>(fraction.size()),
                      .grouped = whole.find(',') != std::string_view::npos};
  const bool percent = picture.find('%') != std::string_view::npos;
  return Fixed(percent ? AsPercentage(number) : number, layout, picture.substr(0, first)) +
         std::string(picture.substr(end));
}

/// A letter and up to two digits of precision.
struct StandardSpecifier {
  char letter = 'G';
  std::optional<int> precision;
};

// Nothing here means that the specifier is to be read as a picture, not that it is invalid. An
// empty one stands for G.
std::optional<StandardSpecifier> ParseStandard(std::string_view specifier) {
  if (specifier.empty()) return StandardSpecifier{};
  const std::string digits(specifier.substr(1));
  if (std::isalpha(static_cast<unsigned char>(specifier.front())) == 0 || digits.size() > 2 ||
      digits.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  return StandardSpecifier{specifier.front(),
                           digits.empty() ? std::nullopt : std::optional(std::stoi(digits))};
}

std::optional<std::string> FromStandard(Decimal number, StandardSpecifier specifier, int wholeDigits) {
  const int places = specifier.precision.value_or(2);
  switch (std::toupper(specifier.letter)) {
    case 'F':
      return Fixed(number, {1, places, places});
    case 'N':
      return Fixed(number, {1, places, places, true});
    case 'P':
      return Fixed(AsPercentage(number), {1, places, places, true}) + " %";
    case 'E': {
      const int fraction = specifier.precision.value_or(6);
      return Scientific(number, {1, fraction, fraction}, specifier.letter, 3);
    }
    case 'G':
    case 'R':
      // G without a precision, or with 0, keeps all digits. Otherwise the precision counts
      // significant digits and also limits the whole part: 1234.5 with G3 becomes 1.23E+03.
      if (specifier.precision.value_or(0) == 0) return General(number, wholeDigits);
      number.Round(places);
      return General(number, places);
    default:
      return std::nullopt;
  }
}

template <std::integral Integer>
std::string Hexadecimal(Integer number, StandardSpecifier specifier) {
  // Small negative numbers show as 32-bit words, which is what nearly all of them were.
  const bool isWord = std::in_range<std::int32_t>(number);
  // The 32-bit value is widened without its sign, so -1 gives FFFFFFFF, while a negative number
  // below the 32-bit range gives sixteen digits.
  const auto bits = isWord ? static_cast<std::uint32_t>(number) : static_cast<std::uint64_t>(number);
  const int width = std::max(specifier.precision.value_or(1), 1);
  return specifier.letter == 'X' ? fmt::format("{:0{}X}", bits, width) : fmt::format("{:0{}x}", bits, width);
}

template <std::integral Integer>
std::optional<std::string> FormatInteger(Integer number, std::string_view specifier) {
  if (specifier.empty()) return std::to_string(number);
  const auto standard = ParseStandard(specifier);
  if (!standard) return FromPicture(ToDecimal(number), specifier);
  switch (std::toupper(standard->letter)) {
    case 'D':
      return Fixed(ToDecimal(number), {.minWhole = std::max(standard->precision.value_or(1), 1)});
    case 'X':
      return Hexadecimal(number, *standard);
    default:
      // One more than `digits10` is the length of the type's largest value, so G without a
      // precision stays in plain notation for integers.
      return FromStandard(ToDecimal(number), *standard, std::numeric_limits<Integer>::digits10 + 1);
  }
}

template <std::floating_point Real>
std::optional<std::string> FormatReal(Real number, std::string_view specifier) {
  // NaN and the infinities have no digits for ToDecimal to take apart, so they are answered before
  // the specifier is even looked at.
  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
  const auto standard = ParseStandard(specifier);
  if (!standard) return FromPicture(ToDecimal(number), specifier);
  // Floats use the limit of double as well: from 1E+15 on, G switches to scientific notation.
  return FromStandard(ToDecimal(number), *standard, std::numeric_limits<double>::digits10);
}

}  // namespace

std::optional<std::string> FormatNumber(std::int64_t number, std::string_view specifier) {
  return FormatInteger(number, specifier);
}

std::optional<std::string> FormatNumber(std::uint64_t number, std::string_view specifier) {
  return FormatInteger(number, specifier);
}

std::optional<std::string> FormatNumber(float number, std::string_view specifier) {
  return FormatReal(number, specifier);
}

std::optional<std::string> FormatNumber(double number, std::string_view specifier) {
  return FormatReal(number, specifier);
}

}  // namespace runtime::detail
