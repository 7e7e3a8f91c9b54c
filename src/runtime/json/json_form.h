#pragma once

#include <chrono>
#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>

#include "runtime/core/guid.h"
#include "runtime/json/enum_table.h"
#include "runtime/json/json_reader.h"
#include "runtime/json/json_writer.h"

namespace runtime {

/// How values of T look in JSON. A specialisation has
///
///   static T Read(JsonReader&);
///   static void Write(JsonWriter&, const T&);
///
/// and may add `IsAbsent(const T&)` if T can be null (Read then sees nulls too), `FromKey` and `ToKey` if T
/// can key a map, and `ReadIfAny(JsonReader&)`, giving a std::optional<T>, if some texts mean no T at all.
/// A class of our own rather declares Describe, or ReadJson and WriteJson.
template <class T>
struct JsonForm;

template <class T>
concept JsonNullable = requires(const T& value) { JsonForm<T>::IsAbsent(value); };

template <class T>
concept JsonReadsNone = requires(JsonReader& reader) {
  { JsonForm<T>::ReadIfAny(reader) } -> std::same_as<std::optional<T>>;
};

/// Nothing where the text means no T; Read, which throws instead, where T has no such texts.
template <class T>
std::optional<T> ReadIfAny(JsonReader& reader) {
  if constexpr (JsonReadsNone<T>) {
    return JsonForm<T>::ReadIfAny(reader);
  } else {
    return std::optional<T>(std::in_place, JsonForm<T>::Read(reader));
  }
}

template <class T>
bool IsAbsentInJson(const T& value) {
  if constexpr (JsonNullable<T>) {
    return JsonForm<T>::IsAbsent(value);
  } else {
    return false;
  }
}

template <>
struct JsonForm<bool> {
  static bool Read(JsonReader& reader) { return reader.ReadBoolean(); }
  static void Write(JsonWriter& writer, bool value) { writer.WriteBoolean(value); }
};

template <>
struct JsonForm<std::uint64_t> {
  static std::uint64_t Read(JsonReader& reader) { return reader.ReadUnsigned64(); }
  static void Write(JsonWriter& writer, std::uint64_t value) { writer.WriteUnsigned64(value); }
};

template <std::integral T>
struct JsonForm<T> {
  static constexpr std::int64_t kLowest = std::numeric_limits<T>::min();
  static constexpr std::int64_t kHighest = std::numeric_limits<T>::max();

  static T Read(JsonReader& reader) { return static_cast<T>(reader.ReadInteger(kLowest, kHighest)); }
  static void Write(JsonWriter& writer, T value) { writer.WriteInteger(value); }
  static T FromKey(JsonReader& reader, std::string_view key) {
    return static_cast<T>(reader.KeyAsInteger(key, kLowest, kHighest));
  }
  static std::string ToKey(T value) { return std::to_string(value); }
};

template <std::floating_point T>
struct JsonForm<T> {
  static T Read(JsonReader& reader) { return static_cast<T>(reader.ReadReal(std::numeric_limits<T>::max())); }
  static void Write(JsonWriter& writer, T value) { writer.WriteReal(value); }
};

template <>
struct JsonForm<std::string> {
  static std::string Read(JsonReader& reader) { return std::string(reader.ReadText()); }
  static void Write(JsonWriter& writer, const std::string& value) { writer.WriteText(value); }
  static std::string FromKey(JsonReader&, std::string_view key) { return std::string(key); }
  static const std::string& ToKey(const std::string& value) { return value; }
};

/// Numbers without an enumerator are read and written, so the enumeration must have a fixed underlying type.
template <class T>
  requires std::is_enum_v<T>
struct JsonForm<T> {
  using Number = JsonForm<std::underlying_type_t<T>>;

  static T Read(JsonReader& reader) {
    return static_cast<T>(reader.ReadEnum(EnumTableOf<T>(), Number::kLowest, Number::kHighest));
  }
  static void Write(JsonWriter& writer, T value) {
    writer.WriteEnum(EnumTableOf<T>(), static_cast<std::int64_t>(value));
  }
  static T FromKey(JsonReader& reader, std::string_view key) {
    return static_cast<T>(reader.KeyAsEnum(key, EnumTableOf<T>()));
  }
  static std::string ToKey(T value) {
    const auto number = static_cast<std::int64_t>(value);
    return EnumTableOf<T>().NameOf(number).value_or(std::to_string(number));
  }
};

template <class T>
concept JsonTypedId = requires(const std::string& text) { T::CreateID(text); };

/// Typed ids travel as the text of their GUID.
template <JsonTypedId T>
struct JsonForm<T> {
  static T Read(JsonReader& reader) { return FromKey(reader, reader.ReadQuotedText()); }
  static void Write(JsonWriter& writer, const T& value) { writer.WriteText(value.ToString()); }
  static T FromKey(JsonReader&, std::string_view key) { return T::CreateID(std::string(key)); }
  static std::string ToKey(const T& value) { return value.ToString(); }
};

template <>
struct JsonForm<Guid> {
  static Guid Read(JsonReader& reader) { return Guid::Parse(reader.ReadQuotedText()); }
  static void Write(JsonWriter& writer, const Guid& value) { writer.WriteText(value.ToString()); }
  static Guid FromKey(JsonReader&, std::string_view key) { return Guid::Parse(key); }
  static std::string ToKey(const Guid& value) { return value.ToString(); }
};

/// Dates are written as Unix milliseconds. They are never read: incoming dates fill integer members.
template <class Clock, class Duration>
struct JsonForm<std::chrono::time_point<Clock, Duration>> {
  static void Write(JsonWriter& writer, std::chrono::time_point<Clock, Duration> value) {
    writer.WriteInteger(
        std::chrono::duration_cast<std::chrono::milliseconds>(value.time_since_epoch()).count());
  }
};

template <>
struct JsonForm<JsonValue> {
  static JsonValue Read(JsonReader& reader) { return reader.ReadAny(); }
  static void Write(JsonWriter& writer, const JsonValue& value) { writer.WriteAny(value); }
  static bool IsAbsent(const JsonValue& value) { return value.is_null(); }
};

}  // namespace runtime
