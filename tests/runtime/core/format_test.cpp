/*
 * Compares formatted text with what is expected, from placeholders and padding to number shapes.
 * Format fills a pattern and throws when it is malformed, TryFormat gives nothing instead, and
 * FormatArgument turns one value into text by its specifier. The small types below cover the ways
 * in which a value of one's own can supply its text.
 */
#include "runtime/core/format.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "runtime/core/exceptions.h"

namespace runtime {
namespace {

// Has no ToString, so it is written as its number, 3.
enum class Suit { Acorns = 3 };
enum class Season { Spring };
// Found through the argument's namespace, and preferred over the number.
std::string_view ToString(Season) { return "Spring"; }

struct Card {
  std::string ToString() const { return "a card"; }
};

TEST(Format, FillsPlaceholdersAndKeepsDoubledBraces) {
  EXPECT_EQ(Format("{1} {0} {1}", "a", std::string("b")), "b a b");
  EXPECT_EQ(Format("{{{0}}} {{0}}", 7), "{7} {0}");
  // Widths count characters, not bytes: "é€" takes five bytes but still gets two spaces to reach
  // 4. A width smaller than the text cuts nothing off.
  EXPECT_EQ(Format("[{0,4}|{1,-3}|{0,1}]", "é€", 5), "[  é€|5  |é€]");
  // Inserted text is not searched for placeholders again.
  EXPECT_EQ(Format("{0}", "{1}"), "{1}");
}

TEST(Format, TurnsValuesIntoText) {
  EXPECT_EQ(Format("{0} {1} {2} {3} {4}", true, false, 'x', Suit::Acorns, Season::Spring),
            "True False x 3 Spring");
  // Pointers and optionals stand for what they hold, and the specifier is passed on to it. Empty
  // ones leave no text.
  EXPECT_EQ(Format("{0}|{1}|{2}|{3:00}|{4}", Card{}, std::make_shared<Card>(), std::shared_ptr<Card>(),
                   std::optional(4), std::optional<int>()),
            "a card|a card||04|");
}

TEST(Format, ShapesNumbers) {
  struct Case {
    FormatArgument number;
    std::string specifier;
    std::string expected;
  };
  // Some rows pin down choices: a float is written with its own precision, halves round away from
  // zero (2.5 becomes 3), a negative number that rounds to zero loses its sign, and -1 in
  // hexadecimal has the eight digits of a 32-bit int.
  const Case cases[] = {
      {0.1, "", "0.1"},
      {0.1F, "", "0.1"},
      {100.0, "", "100"},
      {0.0, "", "0"},
      {0.1 + 0.2, "", "0.30000000000000004"},
      {1e15, "", "1E+15"},
      {0.0001, "", "0.0001"},
      {-0.000015, "", "-1.5E-05"},
      {std::numeric_limits<double>::quiet_NaN(), "F2", "NaN"},
      {std::numeric_limits<std::int64_t>::min(), "N0", "-9,223,372,036,854,775,808"},
      {-42, "D4", "-0042"},
      {255, "X4", "00FF"},
      {-1, "x", "ffffffff"},
      {2.5, "F0", "3"},
      {999.996, "N", "1,000.00"},
      {0.006, "F2", "0.01"},
      {-0.0004, "F2", "0.00"},
      {0.256, "P1", "25.6 %"},
      {12345.678, "E2", "1.23E+004"},
      {123.456, "G4", "123.5"},
      {7, "00", "07"},
      {0, "00", "00"},
      {1200, "00", "1200"},
      {1234.5, "#,##0.0#", "1,234.5"},
      {2.0, "0.## s", "2 s"},
      {0.5, "0%", "50%"},
  };
  for (const auto& [number, specifier, expected] : cases) {
    EXPECT_EQ(number.TryToString(specifier), expected) << specifier;
  }
}

TEST(Format, ReportsMalformedPatterns) {
  // Every pattern meets the single argument 1.5. So "{1}" is out of range, and "D" fails because
  // it needs a whole number.
  for (const char* pattern : {"{", "}", "{0", "{}", "{a}", "{1}", "{-1}", "{0,}", "{0,99999999}", "{0:Q}",
                              "{0:D}", "{0}}", "{0 x}"}) {
    EXPECT_EQ(TryFormat(pattern, 1.5), std::nullopt) << pattern;
  }
  EXPECT_THROW(Format("{0}"), FormatException);
}

}  // namespace
}  // namespace runtime
