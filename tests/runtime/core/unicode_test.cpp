/*
 * Tests the handling of UTF-8 text: counting and cutting, repair, case, normal forms, trimming and
 * sorting. Lengths are measured in UTF-16 units where the names say so, although the strings
 * themselves are UTF-8.
 */
#include "runtime/core/unicode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace runtime::unicode {
namespace {

TEST(Unicode, CountsAndCutsInUtf16Units) {
  const std::string text = "aé🎲z";
  EXPECT_EQ(CodePointCount(text), 4U);
  EXPECT_EQ(Utf16Length(text), 5U);
  // The die takes two units, so the third would split it and it is left out whole.
  EXPECT_EQ(TruncateUtf16(text, 3), "aé");
  EXPECT_EQ(TruncateUtf16(text, 4), "aé🎲");
  EXPECT_EQ(ToUtf8(ToUtf16(text)), text);
  EXPECT_EQ(ToUtf8(ToUtf32(text)), text);
}

TEST(Unicode, ReplacesIllFormedSequences) {
  // An overlong form, an encoded surrogate, a sequence cut short and a byte that cannot occur in
  // UTF-8.
  for (const char* text : {"\xC0\xAF", "\xED\xA0\x80", "a\xE2\x82", "\xFF"}) {
    EXPECT_FALSE(IsValid(text));
    EXPECT_TRUE(IsValid(Sanitize(text)));
  }
  // The two bytes of the unfinished sequence become one mark together, and the z after them
  // survives.
  EXPECT_EQ(Sanitize("a\xE2\x82z"), "a\uFFFDz");
  EXPECT_EQ(ToUtf8(std::u16string(1, char16_t{0xD800})), "\uFFFD");
}

TEST(Unicode, MapsCaseNormalisesAndTrims) {
  EXPECT_EQ(ToLower("ÉCOLE I Ж"), "école i ж");
  // Letters are mapped one to one, so ß stays as it is instead of growing to SS.
  EXPECT_EQ(ToUpper("straße"), "STRAßE");
  EXPECT_TRUE(EqualsIgnoreCase("Ärger", "äRGER"));
  EXPECT_FALSE(EqualsIgnoreCase("Ärger", "ärgern"));
  EXPECT_EQ(Decompose("\u00E9"), "e\u0301");
  EXPECT_EQ(Compose("e\u0301"), "\u00E9");
  EXPECT_EQ(Trim("\u00A0\t a à \u3000\r\n"), "a à");
  EXPECT_EQ(Trim("  "), "");
}

TEST(Unicode, CollatesByLanguage) {
  std::vector<std::string> names{"Zoe", "örn", "adam", "Olga"};
  // The collator itself serves as the comparison. By bytes, the capitals would come first and
  // "örn" last.
  std::ranges::sort(names, Collator());
  EXPECT_EQ(names, (std::vector<std::string>{"adam", "Olga", "örn", "Zoe"}));
  // Swedish places ö after z, unlike the default order above.
  EXPECT_EQ(Collator("sv-SE").Compare("örn", "Zoe"), 1);
  EXPECT_EQ(Collator("", Collator::Strength::IgnoreCase).Compare("ADAM", "adam"), 0);
}

}  // namespace
}  // namespace runtime::unicode
