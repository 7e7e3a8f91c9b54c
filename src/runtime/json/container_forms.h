#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "runtime/json/object_forms.h"

namespace runtime {
namespace detail {

/// Reads an element of a list or map. A null where T cannot be absent gives a zero or an empty text, and for
/// other types no element at all, as does a text that means no T.
template <class T>
std::optional<T> ReadElement(JsonReader& reader) {
  if constexpr (JsonRecord<T>) {
    if (reader.IsPlatform() && reader.Peek() != JsonToken::ObjectBegin) {
      reader.Skip();
      return T{};
    }
  }
  if (JsonNullable<T> || !reader.DiscardNull()) return ReadIfAny<T>(reader);
  if constexpr (std::is_scalar_v<T> || std::same_as<T, std::string>) {
    return T{};
  } else {
    return std::nullopt;
  }
}

template <class T>
inline constexpr bool kIsOptionalScalar = false;
template <class T>
inline constexpr bool kIsOptionalScalar<std::optional<T>> = std::is_scalar_v<T>;

}  // namespace detail

template <class T>
struct JsonForm<std::vector<T>> {
  static std::vector<T> Read(JsonReader& reader) {
    std::vector<T> items;
    reader.BeginArray();
    while (reader.NextItem()) {
      if (std::optional<T> item = detail::ReadElement<T>(reader)) {
        items.push_back(std::move(*item));
      }
    }
    return items;
  }

  static void Write(JsonWriter& writer, const std::vector<T>& items) {
    writer.BeginArray();
    for (const T& item : items) {
      JsonForm<T>::Write(writer, item);
    }
    writer.EndArray();
  }
};

/// A pair is an array of exactly two items.
template <class First, class Second>
struct JsonForm<std::pair<First, Second>> {
  static std::pair<First, Second> Read(JsonReader& reader) {
    reader.BeginArray();
    First first = JsonForm<First>::Read(reader);
    Second second = JsonForm<Second>::Read(reader);
    if (reader.NextItem()) reader.FailToAnalyze("a pair", "The array has more than two items");
    return {std::move(first), std::move(second)};
  }

  static void Write(JsonWriter& writer, const std::pair<First, Second>& pair) {
    writer.BeginArray();
    JsonForm<First>::Write(writer, pair.first);
    JsonForm<Second>::Write(writer, pair.second);
    writer.EndArray();
  }
};

template <class T>
concept JsonMap = !JsonCustom<T> && !JsonRecord<T> && requires { typename T::mapped_type; };

/// A map is an object keyed by the keys' texts. It is also read from an array of [key, value] pairs.
template <JsonMap Map>
struct JsonForm<Map> {
  using Key = typename Map::key_type;
  using Value = typename Map::mapped_type;

  static Map Read(JsonReader& reader) {
    return reader.Peek() == JsonToken::ArrayBegin ? readPairs(reader) : readObject(reader);
  }

  static void Write(JsonWriter& writer, const Map& map) {
    writer.BeginObject();
    for (const auto& [key, value] : map) {
      writer.WriteName(JsonForm<Key>::ToKey(key));
      JsonForm<Value>::Write(writer, value);
    }
    writer.EndObject();
  }

 private:
  static Map readObject(JsonReader& reader) {
    const bool refusesRepeats = detail::kIsOptionalScalar<Value> || reader.Dialect() == JsonDialect::Content;
    Map map;
    reader.BeginObject();
    while (const auto name = reader.NextMember()) {
      Key key = JsonForm<Key>::FromKey(reader, *name);
      if (refusesRepeats && map.contains(key)) reader.Fail("Repeated key");
      if (std::optional<Value> value = detail::ReadElement<Value>(reader)) {
        map.insert_or_assign(std::move(key), std::move(*value));
      }
    }
    return map;
  }

  static Map readPairs(JsonReader& reader) {
    Map map;
    reader.BeginArray();
    while (reader.NextItem()) {
      auto [key, value] = JsonForm<std::pair<Key, Value>>::Read(reader);
      if (map.contains(key)) reader.Fail("Repeated key");
      map.insert_or_assign(std::move(key), std::move(value));
    }
    return map;
  }
};

}  // namespace runtime
