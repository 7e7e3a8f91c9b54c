/*
 * Converts localizable texts and their substitution variables to and from JSON. On reading,
 * VariablesRecord collects the three maps, Variable gives a varMap value its C++ type, and
 * ReadVariables builds the TextVariables from them. Writing fills the same record and finds the
 * stored type again. The LocalizableText form is lenient and keeps just a key, while the
 * LocalizableTextVariables form accepts two known members and fails on others.
 */
#include "serialization/json/text_forms.h"

#include <algorithm>
#include <any>

#include "runtime/core/clock.h"
#include "runtime/json/members.h"

using Tessel::utils::localization::LocalizableText;
using Tessel::utils::localization::LocalizableTextVariables;
using Tessel::utils::localization::TextVariables;

namespace runtime {
namespace {

/// A value of "varMap". The kinds that a text can substitute become C++ values; the rest stay JSON.
struct Variable {
  std::any value;

  static Variable ReadJson(JsonReader& reader) {
    JsonValue json = reader.ReadAny();
    if (json.is_string()) return {json.get<std::string>()};
    // Keeps integers that fit an int. For example, 3000000000 converts to the int -1294967296,
    // which differs from its double value, so it stays JSON.
    if (json.is_number_integer() && json.get<double>() == json.get<int>()) return {json.get<int>()};
    // An empty array passes this test and becomes an empty string list; a single element that is
    // not a string keeps the whole array as JSON.
    if (json.is_array() && std::ranges::all_of(json, &JsonValue::is_string)) {
      return {json.get<std::vector<std::string>>()};
    }
    return {std::make_any<JsonValue>(std::move(json))};
  }

  void WriteJson(JsonWriter& writer) const {
    // A value must be stored as exactly one of these types. An empty value or another type is
    // written as null, so a new kind of variable has to be added here.
    if (!writeAny<int, std::string, std::vector<std::string>, LocalizableText, LocalizableTextVariables,
                  DateTime, JsonValue>(writer)) {
      writer.WriteNull();
    }
  }

  template <class... Kinds>
  bool writeAny(JsonWriter& writer) const {
    // The fold stops at the first kind that matches, so at most one value is written.
    return (writeAs<Kinds>(writer) || ...);
  }

  template <class Kind>
  bool writeAs(JsonWriter& writer) const {
    // any_cast compares the exact stored type and does not look at base classes, so the order of
    // the kinds does not affect the result.
    const auto* typed = std::any_cast<Kind>(&value);
    if (typed) {
      JsonForm<Kind>::Write(writer, *typed);
    }
    return typed != nullptr;
  }
};

struct VariablesRecord {
  TextVariables::Map<int> numberMap;
  TextVariables::Map<std::string> stringMap;
  TextVariables::Map<Variable> varMap;

  void Describe(MemberList& members) {
    members.Add("numberMap", numberMap).Add("stringMap", stringMap).Add("varMap", varMap);
  }
};

TextVariables ReadVariables(JsonReader& reader) {
  VariablesRecord record = JsonForm<VariablesRecord>::Read(reader);
  TextVariables variables(std::move(record.numberMap), std::move(record.stringMap), std::nullopt);
  if (record.varMap) {
    // Created before the loop, so an empty varMap stays present instead of turning into an absent
    // one.
    variables.varMap.emplace();
    for (auto& [placeholder, variable] : *record.varMap) {
      variables.WithObject(placeholder, std::move(variable.value));
    }
  }
  variables.SanitizeStringMap();
  return variables;
}

void WriteVariables(JsonWriter& writer, const TextVariables& variables) {
  VariablesRecord record{.numberMap = variables.numberMap, .stringMap = variables.stringMap};
  if (variables.varMap) {
    record.varMap.emplace();
    for (const auto& [placeholder, value] : *variables.varMap) {
      (*record.varMap)[placeholder].value = value;
    }
  }
  JsonForm<VariablesRecord>::Write(writer, record);
}

std::optional<std::string_view> ReadKey(JsonReader& reader) {
  if (reader.TakeNull()) return std::nullopt;
  return reader.ReadQuotedText();
}

}  // namespace

LocalizableText JsonForm<LocalizableText>::Read(JsonReader& reader) {
  std::optional<LocalizableText> text = ReadIfAny(reader);
  // In the Content dialect ReadIfAny has already failed by itself; this check covers the other
  // dialects, where it returns nothing.
  if (!text) reader.FailToAnalyze("LocalizableText", "The object holds no key");
  return std::move(*text);
}

std::optional<LocalizableText> JsonForm<LocalizableText>::ReadIfAny(JsonReader& reader) {
  if (reader.Peek() != JsonToken::ObjectBegin) return LocalizableText(reader.ReadQuotedText());

  std::optional<std::string_view> key;
  reader.BeginObject();
  while (reader.NextMember()) {
    if (reader.AtPrimitive()) {
      // The member's name is not checked and a later one overwrites the key: {"id": "a", "x": "b"}
      // gives "b".
      key = ReadKey(reader);
    } else {
      // Nested values are passed over, textVars included, so a text written with variables reads
      // back here as its bare key.
      reader.Skip();
    }
  }
  // Files that we ship must say what they mean.
  if (!key && reader.Dialect() == JsonDialect::Content) {
    reader.FailToAnalyze("LocalizableText", "The object holds no key");
  }
  return key ? std::optional(LocalizableText(*key)) : std::nullopt;
}

void JsonForm<LocalizableText>::Write(JsonWriter& writer, const LocalizableText& text) {
  writer.BeginObject();
  if (text.TextVars()) {
    writer.WriteName("textVars");
    WriteVariables(writer, *text.TextVars());
  }
  writer.WriteName("id");
  writer.WriteText(text.ID());
  writer.EndObject();
}

LocalizableTextVariables JsonForm<LocalizableTextVariables>::Read(JsonReader& reader) {
  if (reader.Peek() != JsonToken::ObjectBegin) return LocalizableTextVariables(reader.ReadQuotedText());

  std::optional<std::string_view> key;
  std::optional<TextVariables> variables;
  reader.BeginObject();
  while (const auto member = reader.NextMember()) {
    if (*member == "id") {
      // A null id counts as missing and fails at the check after the loop.
      key = ReadKey(reader);
    } else if (*member == "textVars") {
      variables = ReadVariables(reader);
    } else {
      reader.Fail(
          fmt::format("Hit unknown property {} while deserializing LocalizableTextVariables", *member));
    }
  }
  if (!key) reader.Fail("Failed to parse LocalizableTextVariables");
  // Built after the loop, so id and textVars may come in either order; textVars may also be
  // absent.
  return LocalizableTextVariables(*key, std::move(variables));
}

void JsonForm<LocalizableTextVariables>::Write(JsonWriter& writer, const LocalizableTextVariables& text) {
  // Both types share one written form, in which the variables come from TextVars().
  JsonForm<LocalizableText>::Write(writer, text);
}

}  // namespace runtime
