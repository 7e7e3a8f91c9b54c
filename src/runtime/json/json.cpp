#include "runtime/json/json.h"

#include <fmt/format.h>

namespace runtime {

void detail::RunReader(JsonTokens tokens, JsonDialect dialect, const std::function<void(JsonReader&)>& read) {
  JsonReader reader(std::move(tokens), dialect);
  if (reader.Peek() == JsonToken::End) return;
  try {
    read(reader);
  } catch (const JsonError&) {
    throw;
  } catch (const std::exception& error) {
    reader.Fail(error.what());
  }
}

void detail::RunContentReader(std::string_view fileName, std::string_view text,
                              const std::function<void(JsonReader&)>& read) {
  try {
    JsonTokens tokens(text);
    if (tokens.Kind(0) == JsonToken::End) throw JsonError("The file is empty");
    RunReader(std::move(tokens), JsonDialect::Content, read);
  } catch (const JsonError& error) {
    const std::string_view separator = error.Path().empty() ? "" : ": ";
    throw JsonError(error.Reason(), fmt::format("{}{}{}", fileName, separator, error.Path()));
  }
}

JsonValue ParseJson(std::string_view text) {
  JsonReader reader(JsonTokens(text), JsonDialect::Wire);
  return reader.Peek() == JsonToken::End ? JsonValue() : reader.ReadAny();
}

}  // namespace runtime
