/*
 * Reads, converts, compares and trims UTF-8 text on top of ICU. Most functions walk the text with
 * Next, which turns ill-formed bytes into U+FFFD, and those that build UTF-8 code point by code
 * point write through Append, which does the same for values that cannot be encoded. Normalisation
 * and collation hand whole texts to ICU and turn its error codes into exceptions through Check.
 */
#include "runtime/core/unicode.h"

#include <unicode/coll.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <array>
#include <cstdint>

#include "runtime/core/exceptions.h"

namespace runtime::unicode {
namespace {

UChar32 Icu(char32_t codePoint) { return static_cast<UChar32>(codePoint); }

icu::StringPiece Icu(std::string_view text) { return {text.data(), static_cast<std::int32_t>(text.size())}; }

const std::uint8_t* Bytes(std::string_view text) {
  return reinterpret_cast<const std::uint8_t*>(text.data());
}

void Check(UErrorCode status) {
  if (U_FAILURE(status)) {
    throw InvalidOperationException(std::string("Unicode library failure: ") + u_errorName(status));
  }
}

// Code points above U+FFFF take a surrogate pair in UTF-16.
std::size_t Utf16Units(char32_t codePoint) { return codePoint > 0xFFFF ? 2 : 1; }

// The reserved size is a first guess: a mapped code point, or the U+FFFD for a bad byte, may take
// more bytes than its source.
std::string MapCodePoints(std::string_view text, char32_t (*map)(char32_t)) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t offset = 0; offset < text.size();) {
    Append(result, map(Next(text, offset)));
  }
  return result;
}

std::string Normalize(std::string_view text, const icu::Normalizer2* (*form)(UErrorCode&)) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* normalizer = form(status);
  // Checked before use, because a failed lookup yields no normalizer to call.
  Check(status);
  std::string result;
  normalizer->normalize(icu::UnicodeString::fromUTF8(Icu(text)), status).toUTF8String(result);
  Check(status);
  return result;
}

// PRIMARY compares base letters, so "a", "A" and "á" are equal. SECONDARY tells "á" from "a" but
// not "A" from "a", and TERTIARY tells all three apart.
icu::Collator::ECollationStrength Icu(Collator::Strength strength) {
  switch (strength) {
    case Collator::Strength::IgnoreCaseAndAccents:
      return icu::Collator::PRIMARY;
    case Collator::Strength::IgnoreCase:
      return icu::Collator::SECONDARY;
    case Collator::Strength::Exact:
      break;
  }
  return icu::Collator::TERTIARY;
}

}  // namespace

bool IsValid(std::string_view text) {
  const std::uint8_t* bytes = Bytes(text);
  for (std::size_t offset = 0; offset < text.size();) {
    UChar32 codePoint = 0;
    U8_NEXT(bytes, offset, text.size(), codePoint);
    // ICU's macro reports an ill-formed sequence as a negative code point.
    if (codePoint < 0) return false;
  }
  return true;
}

std::string Sanitize(std::string_view text) {
  // The mapping changes nothing; the repair comes from the reading and writing around it.
  return MapCodePoints(text, [](char32_t codePoint) { return codePoint; });
}

char32_t Next(std::string_view text, std::size_t& offset) {
  const std::uint8_t* bytes = Bytes(text);
  UChar32 codePoint = 0;
  U8_NEXT_OR_FFFD(bytes, offset, text.size(), codePoint);
  return static_cast<char32_t>(codePoint);
}

char32_t Previous(std::string_view text, std::size_t& offset) {
  const std::uint8_t* bytes = Bytes(text);
  // The macro steps back through signed indexes, so the offset makes a round trip through a 32-bit
  // integer. The 0 passed to it marks where the text starts and keeps it from reading further
  // back.
  auto position = static_cast<std::int32_t>(offset);
  UChar32 codePoint = 0;
  U8_PREV_OR_FFFD(bytes, 0, position, codePoint);
  offset = static_cast<std::size_t>(position);
  return static_cast<char32_t>(codePoint);
}

void Append(std::string& text, char32_t codePoint) {
  // The macro below does not check its input, so surrogates and values above U+10FFFF are replaced
  // first.
  const bool encodable = codePoint <= UCHAR_MAX_VALUE && !U_IS_SURROGATE(codePoint);
  std::array<char, U8_MAX_LENGTH> bytes{};
  std::size_t length = 0;
  U8_APPEND_UNSAFE(bytes, length, encodable ? codePoint : kReplacementCharacter);
  text.append(bytes.data(), length);
}

std::size_t CodePointCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t offset = 0; offset < text.size(); ++count) {
    Next(text, offset);
  }
  return count;
}

std::size_t Utf16Length(std::string_view text) {
  std::size_t units = 0;
  for (std::size_t offset = 0; offset < text.size();) {
    units += Utf16Units(Next(text, offset));
  }
  return units;
}

std::string_view TruncateUtf16(std::string_view text, std::size_t maxUnits) {
  std::size_t units = 0;
  for (std::size_t offset = 0; offset < text.size();) {
    const std::size_t start = offset;
    units += Utf16Units(Next(text, offset));
    // Cuts before the code point that went over. With a limit of 2, "a" followed by U+1F600 counts
    // 1 and then 3, so just "a" is returned.
    if (units > maxUnits) return text.substr(0, start);
  }
  return text;
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  AppendUtf16(units, text);
  return units;
}

void AppendUtf16(std::u16string& units, std::string_view text) {
  for (std::size_t offset = 0; offset < text.size();) {
    const char32_t codePoint = Next(text, offset);
    if (Utf16Units(codePoint) == 2) {
      // U+1F600, for example, becomes 0xD83D and 0xDE00.
      units += {U16_LEAD(codePoint), U16_TRAIL(codePoint)};
    } else {
      // Loses nothing: the value is at most 0xFFFF here, and Next does not return surrogates.
      units += static_cast<char16_t>(codePoint);
    }
  }
}

std::u32string ToUtf32(std::string_view text) {
  std::u32string result;
  for (std::size_t offset = 0; offset < text.size();) {
    result.push_back(Next(text, offset));
  }
  return result;
}

std::string ToUtf8(std::u16string_view text) {
  std::string result;
  // ICU writes an unpaired surrogate as U+FFFD.
  icu::UnicodeString(text.data(), static_cast<std::int32_t>(text.size())).toUTF8String(result);
  return result;
}

std::string ToUtf8(std::u32string_view text) {
  std::string result;
  for (const char32_t codePoint : text) {
    Append(result, codePoint);
  }
  return result;
}

char32_t ToLower(char32_t codePoint) { return static_cast<char32_t>(u_tolower(Icu(codePoint))); }
char32_t ToUpper(char32_t codePoint) { return static_cast<char32_t>(u_toupper(Icu(codePoint))); }
std::string ToLower(std::string_view text) { return MapCodePoints(text, ToLower); }
// One code point maps to one code point, so "ß" stays "ß" and does not become "SS".
std::string ToUpper(std::string_view text) { return MapCodePoints(text, ToUpper); }

// Folds both sides to upper case while walking them with separate offsets. Byte lengths may differ
// between equal texts: "ſ" (U+017F) takes two bytes and "s" one, yet both map to "S". That rules
// out an early comparison of sizes.
bool EqualsIgnoreCase(std::string_view left, std::string_view right) {
  std::size_t leftOffset = 0;
  std::size_t rightOffset = 0;
  while (leftOffset < left.size() && rightOffset < right.size()) {
    if (ToUpper(Next(left, leftOffset)) != ToUpper(Next(right, rightOffset))) return false;
  }
  // Both must end together, or "ab" would equal "abc".
  return leftOffset == left.size() && rightOffset == right.size();
}

std::string Decompose(std::string_view text) { return Normalize(text, icu::Normalizer2::getNFDInstance); }
std::string Compose(std::string_view text) { return Normalize(text, icu::Normalizer2::getNFCInstance); }

// True for decimal digits of any script, not just 0 to 9.
bool IsDigit(char32_t codePoint) { return u_isdigit(Icu(codePoint)) != 0; }
bool IsLetterOrDigit(char32_t codePoint) { return u_isalnum(Icu(codePoint)) != 0; }
bool IsControl(char32_t codePoint) { return u_charType(Icu(codePoint)) == U_CONTROL_CHAR; }
bool IsWhiteSpace(char32_t codePoint) { return u_isUWhiteSpace(Icu(codePoint)) != 0; }
bool IsNonSpacingMark(char32_t codePoint) { return u_charType(Icu(codePoint)) == U_NON_SPACING_MARK; }
bool IsFormat(char32_t codePoint) { return u_charType(Icu(codePoint)) == U_FORMAT_CHAR; }

std::string_view Trim(std::string_view text) { return TrimEnd(TrimStart(text)); }

std::string_view TrimStart(std::string_view text) {
  // The offset goes back to 0 because removing the prefix moves the start of the view. The test
  // for emptiness must come first, as Next needs a byte to read.
  for (std::size_t offset = 0; !text.empty() && IsWhiteSpace(Next(text, offset)); offset = 0) {
    text.remove_prefix(offset);
  }
  return text;
}

std::string_view TrimEnd(std::string_view text) {
  // Here the offset carries over: it counts from the start, which cutting the end does not move.
  // Text that is all white space stops at 0 and leaves an empty view.
  for (std::size_t offset = text.size(); offset > 0 && IsWhiteSpace(Previous(text, offset));) {
    text = text.substr(0, offset);
  }
  return text;
}

// Defined here so that the header needs no ICU. Copies of a Collator share one instance.
struct Collator::Rules {
  std::unique_ptr<icu::Collator> collator;
};

Collator::Collator(std::string_view locale, Strength strength) {
  UErrorCode status = U_ZERO_ERROR;
  // The locale is copied into a string because ICU expects a terminating null, which a view need
  // not have.
  std::unique_ptr<icu::Collator> collator(
      icu::Collator::createInstance(icu::Locale(std::string(locale).c_str()), status));
  // Must precede setStrength: on failure there is no collator to set it on.
  Check(status);
  collator->setStrength(Icu(strength));
  rules = std::make_shared<const Rules>(std::move(collator));
}

int Collator::Compare(std::string_view left, std::string_view right) const {
  UErrorCode status = U_ZERO_ERROR;
  const UCollationResult order = rules->collator->compareUTF8(Icu(left), Icu(right), status);
  Check(status);
  // ICU's results have the values -1, 0 and 1, so they convert directly.
  return order;
}

int Collate(std::string_view left, std::string_view right) {
  // Built on the first call and then reused, which spares loading the rules for each comparison.
  static const Collator neutral;
  return neutral.Compare(left, right);
}

}  // namespace runtime::unicode
