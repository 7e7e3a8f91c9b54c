/*
 * Turns JSON text into a flat list of tokens that is then read by index. Both constructors run
 * nlohmann's SAX parser, whose events the Collector appends as tokens, while their texts gather in
 * one shared string. A begin token records where its value ends, which lets PathOf step over whole
 * siblings. Bad input leaves a constructor as a JsonError, so no half-filled list survives.
 */
#include "runtime/json/json_tokens.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <array>
#include <istream>

#include "runtime/json/json_dialect.h"
#include "runtime/json/json_error.h"

namespace runtime {

/// Receives the parser's events, under the names that the parser calls.
class JsonTokens::Collector {
 public:
  explicit Collector(JsonTokens& target) : tokens(target.tokens), texts(target.texts) {}

  bool null() { return add(JsonToken::Null); }
  bool boolean(bool value) { return add(JsonToken::Boolean, value ? "True" : "False"); }
  bool number_integer(std::int64_t value) { return addNumber(fmt::format_int(value)); }
  bool number_unsigned(std::uint64_t value) { return addNumber(fmt::format_int(value)); }
  bool number_float(double, std::string digits) {
    // The parser hands the digits over with the decimal separator of the C locale.
    std::ranges::replace(digits, ',', '.');
    return add(JsonToken::Number, digits);
  }
  bool string(std::string& value) { return add(JsonToken::Text, value); }
  bool binary(nlohmann::json::binary_t&) { return false; }
  bool key(std::string& name) { return add(JsonToken::Property, name); }
  bool start_object(std::size_t) { return open(JsonToken::ObjectBegin); }
  bool end_object() { return close(JsonToken::ObjectEnd); }
  bool start_array(std::size_t) { return open(JsonToken::ArrayBegin); }
  bool end_array() { return close(JsonToken::ArrayEnd); }

  bool parse_error(std::size_t, const std::string&, const std::exception& error) {
    const std::string_view message = error.what();
    const std::size_t tagEnd = message.find("] ");
    throw JsonError(std::string(tagEnd == message.npos ? message : message.substr(tagEnd + 2)));
  }

 private:
  bool add(JsonToken kind, std::string_view text = {}) {
    // An offset stays right when the growing string moves, where a view would dangle. `after` is
    // first set for a token that stands alone, so index 3 gets 4; close corrects it for
    // containers.
    tokens.push_back({kind, texts.size(), text.size(), tokens.size() + 1});
    texts += text;
    return true;
  }

  bool addNumber(const fmt::format_int& digits) {
    return add(JsonToken::Number, {digits.data(), digits.size()});
  }

  bool open(JsonToken kind) {
    if (unclosed.size() == kMaxJsonDepth) {
      throw JsonError(fmt::format("Nested deeper than {} levels", kMaxJsonDepth));
    }
    // The begin token is about to get this index, so it is noted before add.
    unclosed.push_back(tokens.size());
    return add(kind);
  }

  bool close(JsonToken kind) {
    add(kind);
    // The end token is already in, so the range covers it: an empty array begun at index 2 ends at
    // 3, and `after` becomes 4.
    tokens[unclosed.back()].after = tokens.size();
    unclosed.pop_back();
    return true;
  }

  std::vector<Token>& tokens;
  std::string& texts;
  std::vector<std::size_t> unclosed;
};

std::string_view TokenName(JsonToken token) {
  // Indexed by the enum's value, so the names must keep the order of JsonToken.
  static constexpr std::array<std::string_view, 10> kNames = {
      "ObjectBegin", "ObjectEnd", "ArrayBegin", "ArrayEnd", "Property",
      "Null",        "Boolean",   "Number",     "Text",     "End"};
  return kNames[static_cast<std::size_t>(token)];
}

JsonTokens::JsonTokens(std::string_view text) {
  // The parser would take a NUL byte for the end of the text and accept what came before it.
  if (text.find('\0') != text.npos) throw JsonError("The text holds a NUL byte");
  if (text.find_first_not_of(" \t\r\n") == text.npos) return;

  constexpr std::size_t kTypicalTokenLength = 12;
  tokens.reserve(text.size() / kTypicalTokenLength);
  // The texts never outgrow the source: escapes only shrink, and "True" is as long as "true".
  texts.reserve(text.size());
  Collector collector(*this);
  nlohmann::json::sax_parse(text, &collector);
}

JsonTokens::JsonTokens(std::istream& stream) {
  if ((stream >> std::ws).eof()) return;

  Collector collector(*this);
  nlohmann::json::sax_parse(stream, &collector, nlohmann::json::input_format_t::json, /*strict=*/false);
}

std::string_view JsonTokens::Text(std::size_t index) const {
  if (index >= tokens.size()) return {};
  return {texts.data() + tokens[index].offset, tokens[index].length};
}

// In {"decks":[1,2,{"cost":3}]} the 3 is token 7. The descent goes from token 0 through the array
// at 2 and the object at 5, adding "decks", "[2]" and ".cost". A property gets the same path as
// its value, and an end token that of its container.
std::string JsonTokens::PathOf(std::size_t index) const {
  std::string path;
  if (index >= tokens.size()) return path;

  // Descend from the top value into the child that holds the token, until it is a value's first or last.
  for (std::size_t container = 0; index > container && index + 1 < After(container);) {
    std::size_t child = container + 1;
    if (Kind(container) == JsonToken::ObjectBegin) {
      // `child` is a property and `child + 1` its value, so what follows that value is the next
      // property.
      while (After(child + 1) <= index) {
        child = After(child + 1);
      }
      path += fmt::format("{}{}", path.empty() ? "" : ".", Text(child));
      ++child;
    } else {
      int item = 0;
      for (; After(child) <= index; child = After(child)) {
        ++item;
      }
      path += fmt::format("[{}]", item);
    }
    container = child;
  }
  return path;
}

}  // namespace runtime
