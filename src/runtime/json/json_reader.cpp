#include "runtime/json/json_reader.h"

#include <fmt/format.h>

#include <cmath>

#include "runtime/core/format.h"
#include "runtime/json/enum_table.h"
#include "runtime/json/json_error.h"

namespace runtime {
namespace {

JsonValue NumberValue(std::string_view digits) {
  if (const auto integer = ParseWhole<std::int64_t>(digits)) return *integer;
  if (const auto large = ParseWhole<std::uint64_t>(digits)) return *large;
  // The parser has refused overflow already, so only a number too close to zero can fail here.
  return ParseWhole<double>(digits).value_or(0.0);
}

}  // namespace

bool JsonReader::AtPrimitive() const {
  const JsonToken next = Peek();
  return next == JsonToken::Null || next == JsonToken::Boolean || next == JsonToken::Number ||
         next == JsonToken::Text;
}

bool JsonReader::TakeNull() {
  if (Peek() != JsonToken::Null) return false;
  ++position;
  return true;
}

bool JsonReader::DiscardNull() {
  if (!TakeNull()) return false;
  if (dialect == JsonDialect::Content) Fail("Must not be null");
  return true;
}

void JsonReader::Skip() {
  if (!AtPrimitive() && Peek() != JsonToken::ObjectBegin && Peek() != JsonToken::ArrayBegin) {
    Fail(fmt::format("Unexpected token ({})", TokenName(take())));
  }
  position = tokens.After(position);
}

bool JsonReader::ReadBoolean() {
  const std::string_view text = takePrimitive(JsonToken::Boolean);
  if (text == "True" || text == "true") return true;
  if (text == "False" || text == "false") return false;
  if (const auto number = ParseWhole<double>(text)) return *number != 0;
  Fail("Expected true or false");
}

std::int64_t JsonReader::ReadInteger(std::int64_t lowest, std::int64_t highest) {
  const std::string_view digits = takePrimitive(JsonToken::Number);
  std::optional<std::int64_t> number = ParseWhole<std::int64_t>(digits);
  if (!number && dialect != JsonDialect::Content) {
    if (const auto real = ParseWhole<double>(digits); real && std::abs(*real) < 0x1p63) {
      number = std::llrint(*real);
    }
  }
  if (!number || *number < lowest || *number > highest) {
    Fail(fmt::format("Expected a whole number from {} to {}", lowest, highest));
  }
  return *number;
}

std::uint64_t JsonReader::ReadUnsigned64() {
  const auto number = ParseWhole<std::uint64_t>(takePrimitive(JsonToken::Number));
  if (!number) Fail("Expected a whole number that is not negative");
  return *number;
}

double JsonReader::ReadReal(double largest) {
  const auto number = ParseWhole<double>(takePrimitive(JsonToken::Number));
  if (!number || !(std::abs(*number) <= largest)) Fail("Expected a number in range");
  return *number;
}

std::string_view JsonReader::ReadText() { return takePrimitive(JsonToken::Text); }

std::string_view JsonReader::ReadQuotedText() {
  const JsonToken found = take();
  if (found != JsonToken::Text) Fail(fmt::format("Expected Text, found {}", TokenName(found)));
  return tokens.Text(position - 1);
}

std::int64_t JsonReader::ReadEnum(const EnumTable& table, std::int64_t lowest, std::int64_t highest) {
  const bool isNumber = ParseWhole<std::int64_t>(tokens.Text(position)).has_value();
  if (isNumber && dialect != JsonDialect::Content) return ReadInteger(lowest, highest);

  const std::string_view name = ReadQuotedText();
  const auto number = table.Parse(name);
  if (!number) Fail(fmt::format("Unknown enumerator \"{}\"", name));
  return *number;
}

JsonValue JsonReader::ReadAny() {
  switch (const JsonToken token = take()) {
    case JsonToken::Null:
      return nullptr;
    case JsonToken::Boolean:
      return tokens.Text(position - 1) == "True";
    case JsonToken::Number:
      return NumberValue(tokens.Text(position - 1));
    case JsonToken::Text:
      return tokens.Text(position - 1);
    case JsonToken::ArrayBegin: {
      JsonValue array = JsonValue::array();
      while (NextItem()) {
        array.push_back(ReadAny());
      }
      return array;
    }
    case JsonToken::ObjectBegin: {
      JsonValue object = JsonValue::object();
      while (const auto name = NextMember()) {
        object[std::string(*name)] = ReadAny();
      }
      return object;
    }
    default:
      Fail(fmt::format("Unexpected token ({})", TokenName(token)));
  }
}

void JsonReader::BeginObject() {
  const JsonToken token = take();
  if (token != JsonToken::ObjectBegin) Fail(fmt::format("Expected object start ({})", TokenName(token)));
}

std::optional<std::string_view> JsonReader::NextMember() {
  const JsonToken token = take();
  if (token == JsonToken::Property) return tokens.Text(position - 1);
  if (token == JsonToken::ObjectEnd) return std::nullopt;
  Fail(fmt::format("Expected object property name or end of object ({})", TokenName(token)));
}

void JsonReader::BeginArray() {
  const JsonToken token = take();
  if (token != JsonToken::ArrayBegin) Fail(fmt::format("Expected array start ({})", TokenName(token)));
}

bool JsonReader::NextItem() {
  if (AtPrimitive() || Peek() == JsonToken::ObjectBegin || Peek() == JsonToken::ArrayBegin) return true;
  const JsonToken token = take();
  if (token == JsonToken::ArrayEnd) return false;
  Fail(fmt::format("Expected array item or end of array ({})", TokenName(token)));
}

std::int64_t JsonReader::KeyAsInteger(std::string_view key, std::int64_t lowest, std::int64_t highest) const {
  const auto number = ParseWhole<std::int64_t>(key);
  if (!number || *number < lowest || *number > highest) Fail("The key is not a whole number in range");
  return *number;
}

std::int64_t JsonReader::KeyAsEnum(std::string_view key, const EnumTable& table) const {
  const auto number = table.Find(key);
  if (!number && dialect == JsonDialect::Content) Fail(fmt::format("Unknown enumerator \"{}\"", key));
  return number.value_or(-1);
}

void JsonReader::Fail(std::string reason) const {
  throw JsonError(std::move(reason), position == 0 ? "" : tokens.PathOf(position - 1));
}

void JsonReader::FailToAnalyze(std::string_view typeName, std::string_view detail) const {
  Fail(fmt::format("Failed to analyze {}{}{}", typeName, detail.empty() ? "" : ": ", detail));
}

JsonToken JsonReader::take() { return tokens.Kind(position++); }

std::string_view JsonReader::takePrimitive(JsonToken wanted) {
  const bool convertible = converts() && AtPrimitive() && Peek() != JsonToken::Null;
  const JsonToken found = take();
  if (found != wanted && !convertible) {
    Fail(fmt::format("Expected {}, found {}", TokenName(wanted), TokenName(found)));
  }
  return tokens.Text(position - 1);
}

}  // namespace runtime
