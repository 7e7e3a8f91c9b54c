#pragma once

#include <functional>

#include "runtime/json/json_error.h"
#include "runtime/json/members.h"

namespace runtime {

/// What reading a T gives: a pointer for classes that go by their dynamic type, an optional for values.
template <class T>
using JsonResult = std::conditional_t<JsonPolymorphic<T>, std::shared_ptr<T>, std::optional<T>>;

namespace detail {

/// Calls `read` unless there are no tokens, turning whatever it throws into a JsonError with a path.
void RunReader(JsonTokens tokens, JsonDialect dialect, const std::function<void(JsonReader&)>& read);
void RunContentReader(std::string_view fileName, std::string_view text,
                      const std::function<void(JsonReader&)>& read);

}  // namespace detail

template <class T>
std::string WriteJson(const T& value, JsonDialect dialect, JsonLayout layout = JsonLayout::Compact) {
  JsonWriter writer(dialect, layout);
  JsonForm<T>::Write(writer, value);
  return writer.TakeText();
}

/// Gives nothing for a blank text or a null, and throws JsonError for any text that is not a T.
template <class T>
JsonResult<T> ReadJson(JsonTokens tokens, JsonDialect dialect) {
  JsonResult<T> result;
  detail::RunReader(std::move(tokens), dialect,
                    [&](JsonReader& reader) { result = JsonForm<JsonResult<T>>::Read(reader); });
  return result;
}

template <class T>
JsonResult<T> ReadJson(std::string_view text, JsonDialect dialect) {
  return ReadJson<T>(JsonTokens(text), dialect);
}

/// Reads a text that we ship, strictly. The JsonError names the file and the entry at fault.
template <class T>
T ReadContent(std::string_view fileName, std::string_view text) {
  std::optional<T> content;
  detail::RunContentReader(fileName, text,
                           [&](JsonReader& reader) { content.emplace(JsonForm<T>::Read(reader)); });
  return std::move(*content);
}

/// The untyped value of a JSON text; null for a blank one. Unlike the library's own parser it bounds the
/// depth, so it is safe for outside input. Throws JsonError.
JsonValue ParseJson(std::string_view text);

/// The untyped value that a typed one is written as.
template <class T>
JsonValue ToJsonValue(const T& value, JsonDialect dialect = JsonDialect::Wire) {
  return ParseJson(WriteJson(value, dialect));
}

template <class T>
JsonResult<T> FromJsonValue(const JsonValue& value, JsonDialect dialect = JsonDialect::Wire) {
  return ReadJson<T>(WriteJson(value, dialect), dialect);
}

}  // namespace runtime
