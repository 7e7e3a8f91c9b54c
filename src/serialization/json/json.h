#pragma once

#include <istream>
#include <ostream>

#include "runtime/json/json.h"

namespace Tessel::json {

/// A message that has no class: an envelope with any name around any value, null included.
struct Envelope : runtime::WireObject {
  explicit Envelope(std::string name, runtime::JsonValue value = {})
      : name(std::move(name)), value(std::move(value)) {}

  void Describe(runtime::MemberList& members) override {
    members.Add("name", name).AddKeepingNull("value", value);
  }
  std::string ToString() const override { return name; }

  std::string name;
  runtime::JsonValue value;
};

/// What a text is when read with no target type: a registered message, or else a plain value.
struct Untyped {
  std::shared_ptr<runtime::WireObject> message;
  runtime::JsonValue plain;

  static Untyped ReadJson(runtime::JsonReader& reader);
  void WriteJson(runtime::JsonWriter& writer) const;
};

/// The app's JSON in its wire dialect. Any thread may call these; no call shares state with another.
namespace JSON {

template <class T>
std::string ToJSON(const T& value, bool prettyPrint = false) {
  using enum runtime::JsonLayout;
  return runtime::WriteJson(value, runtime::JsonDialect::Wire, prettyPrint ? Pretty : Compact);
}

template <class T>
void WriteToStream(const T& value, std::ostream& output, bool prettyPrint = false) {
  output << ToJSON(value, prettyPrint);
}

/// False, with nothing in `value`, when the text is not a T. A null or a blank text is a success.
template <class T>
bool TryDeserialize(std::string_view input, runtime::JsonResult<T>& value) {
  try {
    value = runtime::ReadJson<T>(input, runtime::JsonDialect::Wire);
    return true;
  } catch (const runtime::JsonError&) {
    value = {};
    return false;
  }
}

/// A shared_ptr for messages and hinted classes, an optional for the rest. It is empty for any text that is
/// not a T; nothing is thrown or logged.
template <class T>
runtime::JsonResult<T> Deserialize(std::string_view input) {
  runtime::JsonResult<T> value;
  TryDeserialize<T>(input, value);
  return value;
}

/// Reads the next value of a stream. Throws JsonError.
Untyped Deserialize(std::istream& input);

}  // namespace JSON
}  // namespace Tessel::json
