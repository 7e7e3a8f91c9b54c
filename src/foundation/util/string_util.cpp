/*
 * Cleans up, converts and compares UTF-8 text, leaving the Unicode rules to the runtime. Text
 * comes in as views and goes out as new strings, except for the two tag appenders, which extend
 * the caller's builder and hand it back. Removal and line-feed parsing share one replacement loop,
 * and title comparison first reduces each side to a sort key. No state is kept between calls, but
 * the list separator follows the global locale.
 */
#include "foundation/util/string_util.h"

#include <locale>

#include "runtime/core/exceptions.h"
#include "runtime/core/format.h"
#include "runtime/core/unicode.h"

namespace Utils::StringUtil {
namespace {

namespace unicode = runtime::unicode;

// Trimming comes first, so " A" gives 10 just as "0A" does.
char parseHexPair(std::string_view pair) {
  const auto value = runtime::ParseWhole<std::uint8_t>(unicode::Trim(pair), 16);
  if (!value) throw runtime::FormatException("'" + std::string(pair) + "' is not a hexadecimal number.");
  return static_cast<char>(*value);
}

// "The Lord of the Rings" becomes "lordoftherings": the later "the" stays because the key is no
// longer empty by then. Several leading articles all go, and a title of articles alone gives an
// empty key.
std::string titleKey(std::string_view title) {
  std::string key;
  for (const auto piece : std::views::split(title, ' ')) {
    const std::string word = unicode::ToLower(std::string_view(piece.begin(), piece.end()));
    const bool isLeadingArticle = key.empty() && (word == "a" || word == "an" || word == "the");
    if (!isLeadingArticle) {
      key += word;
    }
  }
  return key;
}

}  // namespace

std::string& SetBold(std::string& builder, bool isBold) { return builder += isBold ? "<b>" : "</b>"; }

std::string& SetItalic(std::string& builder, bool isItalic) { return builder += isItalic ? "<i>" : "</i>"; }

std::string Bold(std::string_view text) { return "<b>" + std::string(text) + "</b>"; }

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  // An empty `from` would match at 0 and remove nothing, so the loop below would never end.
  if (from.empty()) throw runtime::ArgumentException("The text to replace must not be empty.");
  std::string result;
  // Inserted text is not searched again: replacing "aa" by "b" in "aaa" gives "ba".
  for (auto at = text.find(from); at != std::string_view::npos; at = text.find(from)) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::string Without(std::string_view text, std::string_view unwanted) { return Replace(text, unwanted, ""); }

std::string ParseNewLines(std::string_view text) { return Replace(Replace(text, "\\n", "\n"), "<br>", "\n"); }

// Decomposing splits "é" into "e" and an accent, which can then be erased. Composing rejoins
// whatever else was split, such as Hangul syllables.
std::string RemoveDiacritics(std::string_view text) {
  std::u32string codePoints = unicode::ToUtf32(unicode::Decompose(text));
  std::erase_if(codePoints, unicode::IsNonSpacingMark);
  return unicode::Compose(unicode::ToUtf8(codePoints));
}

std::string RemoveUnicodeFormatting(std::string_view text) {
  while (!text.empty()) {
    std::size_t length = 0;
    if (!unicode::IsFormat(unicode::Next(text, length))) break;
    text.remove_prefix(length);
  }
  return std::string(text);
}

std::string Ellipsify(std::string_view text, int charCount, std::string_view ellipsis) {
  if (charCount < 0) throw runtime::OutOfRangeException("charCount must not be negative.");
  std::string kept(unicode::TruncateUtf16(text, static_cast<std::size_t>(charCount)));
  // Equal byte sizes mean that nothing was cut. The ellipsis is not counted: "abcdef" cut to 3
  // with "..." gives "abc...".
  return kept.size() == text.size() ? kept : kept.append(ellipsis);
}

std::string GetLocalizedListSeparator() {
  return std::use_facet<std::numpunct<char>>(std::locale()).decimal_point() == ',' ? "; " : ", ";
}

std::string GetBytes(std::string_view text) {
  std::string bytes;
  for (const char16_t unit : unicode::ToUtf16(text)) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes;
}

std::string GetString(std::string_view bytes) {
  if (bytes.size() % 2 != 0) throw runtime::ArgumentException("UTF-16 text has an even number of bytes.");
  std::u16string units;
  for (std::size_t at = 0; at < bytes.size(); at += 2) {
    // A plain char may be signed, and a byte such as 0xE9 would then fill the high half with ones.
    const auto low = static_cast<std::uint8_t>(bytes[at]);
    const auto high = static_cast<std::uint8_t>(bytes[at + 1]);
    units += static_cast<char16_t>(high << 8 | low);
  }
  return unicode::ToUtf8(units);
}

std::string HexStringToBytes(std::string_view hex) {
  if (hex.size() % 2 != 0) {
    throw runtime::InvalidOperationException("Hex string cannot contain an odd number of characters.");
  }
  std::string bytes;
  for (std::size_t at = 0; at < hex.size(); at += 2) {
    bytes += parseHexPair(hex.substr(at, 2));
  }
  return bytes;
}

int NonSortArticleComparer::Compare(std::optional<std::string_view> left,
                                    std::optional<std::string_view> right) const {
  // One absent side gives 0 - 1 = -1 or 1 - 0 = 1, and two absent sides are equal.
  if (!left || !right) return int{left.has_value()} - int{right.has_value()};
  return unicode::Collate(titleKey(*left), titleKey(*right));
}

}  // namespace Utils::StringUtil
