#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

enum class JsonToken : std::uint8_t {
  ObjectBegin,
  ObjectEnd,
  ArrayBegin,
  ArrayEnd,
  Property,
  Null,
  Boolean,
  Number,
  Text,
  End,
};

std::string_view TokenName(JsonToken token);

/// One JSON value as a flat list of tokens, so that readers can look ahead freely. The value is known to be
/// well formed, valid UTF-8 and no deeper than kMaxJsonDepth. A blank text gives no tokens.
class JsonTokens {
 public:
  /// Both throw JsonError. The stream form reads one value and leaves what follows it.
  explicit JsonTokens(std::string_view text);
  explicit JsonTokens(std::istream& stream);

  /// JsonToken::End past the last token.
  JsonToken Kind(std::size_t index) const {
    return index < tokens.size() ? tokens[index].kind : JsonToken::End;
  }
  /// A property's name, a text's content or a number's digits; "True" or "False" for a boolean.
  std::string_view Text(std::size_t index) const;
  /// The index that follows the whole value beginning at `index`.
  std::size_t After(std::size_t index) const { return tokens[index].after; }
  /// Where the token lies, such as "decks[2].cost".
  std::string PathOf(std::size_t index) const;

 private:
  class Collector;

  struct Token {
    JsonToken kind;
    std::size_t offset;
    std::size_t length;
    std::size_t after;
  };

  std::vector<Token> tokens;
  std::string texts;
};

}  // namespace runtime
