#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

/// Text is UTF-8 throughout. Ill-formed input never fails here: each bad sequence reads as U+FFFD.
namespace runtime::unicode {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsValid(std::string_view text);
/// The text with every ill-formed sequence replaced.
std::string Sanitize(std::string_view text);

/// Reads the code point at `offset`, which must lie inside the text, and moves `offset` past it.
char32_t Next(std::string_view text, std::size_t& offset);
/// Reads the code point that ends at `offset`, which must not be 0, and moves `offset` to its start.
char32_t Previous(std::string_view text, std::size_t& offset);
void Append(std::string& text, char32_t codePoint);

std::size_t CodePointCount(std::string_view text);
/// The length that files and peers count in.
std::size_t Utf16Length(std::string_view text);
/// The longest start of the text that fits into `maxUnits` UTF-16 units; never splits a code point.
std::string_view TruncateUtf16(std::string_view text, std::size_t maxUnits);

std::u16string ToUtf16(std::string_view text);
void AppendUtf16(std::u16string& units, std::string_view text);
std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u16string_view text);
std::string ToUtf8(std::u32string_view text);

/// Case mappings go code point by code point and are the same in every locale.
char32_t ToLower(char32_t codePoint);
char32_t ToUpper(char32_t codePoint);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view left, std::string_view right);

/// Normalisation form D.
std::string Decompose(std::string_view text);
/// Normalisation form C.
std::string Compose(std::string_view text);

bool IsDigit(char32_t codePoint);
bool IsLetterOrDigit(char32_t codePoint);
bool IsControl(char32_t codePoint);
bool IsWhiteSpace(char32_t codePoint);
/// Category Mn: accents and the like.
bool IsNonSpacingMark(char32_t codePoint);
/// Category Cf: byte-order and zero-width marks and the like.
bool IsFormat(char32_t codePoint);

/// These drop white space and return a view into their argument.
std::string_view Trim(std::string_view text);
std::string_view TrimStart(std::string_view text);
std::string_view TrimEnd(std::string_view text);

/// Orders texts as a reader of one language expects. Cheap to copy, and usable as a sort predicate.
class Collator {
 public:
  enum class Strength { IgnoreCaseAndAccents, IgnoreCase, Exact };

  /// `locale` is a tag such as "de-DE"; the empty one gives the language-neutral order.
  explicit Collator(std::string_view locale = {}, Strength strength = Strength::Exact);

  /// -1, 0 or 1.
  int Compare(std::string_view left, std::string_view right) const;
  bool operator()(std::string_view left, std::string_view right) const { return Compare(left, right) < 0; }

 private:
  struct Rules;
  std::shared_ptr<const Rules> rules;
};

/// Compares in the language-neutral order: -1, 0 or 1.
int Collate(std::string_view left, std::string_view right);

}  // namespace runtime::unicode
