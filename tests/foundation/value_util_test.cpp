/*
 * Checks small helpers for texts, enums, orderings, times and ranges, mainly at their edges:
 * absent elements, characters of several bytes, negative values and reversed bounds. The tests
 * share no state and can run in any order. Text is held in UTF-8, but some helpers count or
 * convert it as UTF-16, which explains several of the expected values.
 */
#include <gmock/gmock.h>

#include "foundation/util/comparison_util.h"
#include "foundation/util/enum_util.h"
#include "foundation/util/math_utils.h"
#include "foundation/util/string_util.h"
#include "foundation/util/unix_time_util.h"

namespace Utils {
namespace {

using namespace std::literals;
using testing::ElementsAre;
using testing::ThrowsMessage;

// Declared out of numeric order, so that the listing shows its own sorting: 1, 2, and last -1,
// which is the largest value when read as unsigned.
enum class Tier { Silver = 2, Bronze = 1, Unranked = -1 };
BOOST_DESCRIBE_ENUM(Tier, Silver, Bronze, Unranked)

TEST(StringUtilTest, JoiningKeepsTheSeparatorsOfAbsentElements) {
  const std::vector<std::optional<int>> items{std::nullopt, 1, std::nullopt, 3};
  // An absent element adds no text but keeps its separator, which gives the leading comma and the
  // gap between 1 and 3.
  EXPECT_EQ(StringUtil::JoinString(items, ", "), ", 1, , 3");
  EXPECT_EQ(StringUtil::JoinString(std::optional<std::vector<int>>(), ", "), "");
  EXPECT_EQ(StringUtil::BuildLogString("seat ", 2, std::nullopt, true), "seat 2True");
}

TEST(StringUtilTest, CleansAndCutsTextByCharacters) {
  // Decomposing a text to strip accents also splits a Korean syllable into its parts, so the last
  // character must come back whole.
  EXPECT_EQ(StringUtil::RemoveDiacritics("Crème Brûlée 한"), "Creme Brulee 한");
  EXPECT_EQ(StringUtil::RemoveUnicodeFormatting("\uFEFF\u200Ba\u200Db"), "a\u200Db");
  EXPECT_EQ(StringUtil::ParseNewLines("a\\nb<br>c"), "a\nb\nc");
  EXPECT_EQ(StringUtil::Ellipsify("äöü", 3, "…"), "äöü");
  // The limit counts UTF-16 units: the die takes two, which makes 4 in all and forces a cut, and
  // no half of it may remain. The three letters above fit exactly, although they take 6 bytes.
  EXPECT_EQ(StringUtil::Ellipsify("äö🎲", 3, "…"), "äö…");
  // The first two letters are replaced and the third is left over; the result is not searched
  // again.
  EXPECT_EQ(StringUtil::Replace("aaa", "aa", "a"), "aa");
  EXPECT_THROW(StringUtil::Without("text", ""), runtime::ArgumentException);
}

TEST(StringUtilTest, AShortTextDoesNotStartOrEndWithALongerOne) {
  EXPECT_TRUE(StringUtil::FastStartsWith("abc", "ab"));
  EXPECT_FALSE(StringUtil::FastStartsWith("ab", "abc"));
  EXPECT_FALSE(StringUtil::FastEndsWith("bc", "abc"));
}

TEST(StringUtilTest, ConvertsBytes) {
  // "€" is U+20AC, stored low byte first. The s suffix keeps the literal from ending at its zero
  // byte.
  EXPECT_EQ(StringUtil::GetBytes("a€"), "a\0\xAC\x20"s);
  EXPECT_EQ(StringUtil::GetString(StringUtil::GetBytes("é🎲")), "é🎲");
  EXPECT_THROW(StringUtil::GetString("a"), runtime::ArgumentException);
  // Digits are read in pairs of characters, and a space may stand for the first of a pair: "0a",
  // "FF" and " 7". An odd length and an invalid pair throw different exceptions.
  EXPECT_EQ(StringUtil::HexStringToBytes("0aFF 7"), "\x0A\xFF\x07");
  EXPECT_THROW(StringUtil::HexStringToBytes("abc"), runtime::InvalidOperationException);
  for (const auto bad : {"0g", "-1", "  "}) {
    EXPECT_THROW(StringUtil::HexStringToBytes(bad), runtime::FormatException) << bad;
  }
}

TEST(StringUtilTest, TitlesSortWithoutLeadingArticles) {
  std::vector<std::string> titles{"The Castle", "Apple", "a Zebra", "Élan", "Banana"};
  const StringUtil::NonSortArticleComparer comparer;
  std::ranges::sort(titles, comparer);
  // The order follows Castle, Élan and Zebra, with É sorted as E.
  EXPECT_THAT(titles, ElementsAre("Apple", "Banana", "The Castle", "Élan", "a Zebra"));
  // Several leading articles and the spaces between them are skipped, but an article inside a
  // title counts, as the next line shows.
  EXPECT_EQ(comparer.Compare("The  A Quest", "quest"), 0);
  EXPECT_NE(comparer.Compare("Quest of the Age", "Quest of Age"), 0);
  EXPECT_EQ(comparer.Compare(std::nullopt, ""), -1);
}

TEST(EnumUtilTest, ListsMembersByUnsignedValueAndMatchesNamesExactly) {
  EXPECT_THAT(EnumUtil::Names<Tier>(), ElementsAre("Bronze", "Silver", "Unranked"));
  EXPECT_EQ(EnumUtil::Parse<Tier>("Silver"), Tier::Silver);
  EXPECT_EQ(EnumUtil::TryFromInt<Tier>(-1), Tier::Unranked);
  EXPECT_EQ(EnumUtil::TryFromInt<Tier>(0), std::nullopt);
  EXPECT_THAT([] { EnumUtil::Parse<Tier>("silver"); },
              ThrowsMessage<runtime::ArgumentException>("Could not parse to enum value: silver"));
  EXPECT_THAT([] { EnumUtil::GetName<Tier>(7); },
              ThrowsMessage<runtime::InvalidOperationException>("Invalid enum value 7 for type Utils.Tier"));
}

TEST(ComparisonUtilTest, LaterOrdersBreakTiesAndDescendingReversesAll) {
  using Player = std::pair<int, std::string>;
  using commands::ComparisonUtil::OrderingOn;
  const auto order = OrderingOn<Player>(&Player::first).ThenBy(OrderingOn<Player>(&Player::second));
  std::vector<Player> players{{30, "Zoe"}, {20, "Max"}, {30, "ada"}};
  std::ranges::sort(players, order.Descending());
  // Descending reverses the tie-break as well. "Zoe" comes before "ada" because the letters are
  // compared without regard to case; by character code, Z would be lower than a.
  EXPECT_THAT(players, ElementsAre(Player{30, "Zoe"}, Player{30, "ada"}, Player{20, "Max"}));
}

TEST(UnixTimeUtilTest, TruncatesTowardZeroAndRefusesWhatItCannotHold) {
  const auto justBefore = UnixTimeUtil::DateTimeFromMilliseconds(-100);
  EXPECT_EQ(UnixTimeUtil::ToUnixTimeMilliseconds(justBefore), -100);
  // -100 ms is -0.1 s, which is cut to 0; rounding down would give -1.
  EXPECT_EQ(UnixTimeUtil::ToUnixTimeSeconds(justBefore), 0);
  EXPECT_EQ(UnixTimeUtil::ConvertMonthsToUnix(justBefore), 0);
  EXPECT_EQ(UnixTimeUtil::ConvertMonthsToUnix(std::chrono::sys_days(1971y / 3 / 31)), 15);
  EXPECT_THROW(UnixTimeUtil::DateTimeFromMilliseconds(INT64_MAX), runtime::OutOfRangeException);
}

TEST(MathUtilsTest, ClampTestsTheUpperBoundFirst) {
  // The bounds are reversed, with 10 as lower and 0 as upper. 5 is above 0 and gives 0 at once; -3
  // passes that test and is then raised to 10.
  EXPECT_EQ(MathUtils::Clamp(5, 10, 0), 0);
  EXPECT_EQ(MathUtils::Clamp(-3, 10, 0), 10);
}

}  // namespace
}  // namespace Utils
