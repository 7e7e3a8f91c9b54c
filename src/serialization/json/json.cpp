/*
 * Reads JSON without a target type, giving a registered message its class and leaving other input
 * as plain JSON, and writes back whichever was held.
 */
#include "serialization/json/json.h"

namespace Tessel::json {

using runtime::JsonForm;

Untyped Untyped::ReadJson(runtime::JsonReader& reader) {
  if (!reader.AtRegisteredMessage()) return {.plain = reader.ReadAny()};
  return {.message = JsonForm<std::shared_ptr<runtime::WireObject>>::Read(reader)};
}

void Untyped::WriteJson(runtime::JsonWriter& writer) const {
  message ? writer.WriteObject(*message) : writer.WriteAny(plain);
}

Untyped JSON::Deserialize(std::istream& input) {
  // An empty read result becomes an Untyped without a message.
  return runtime::ReadJson<Untyped>(runtime::JsonTokens(input), runtime::JsonDialect::Wire)
      .value_or(Untyped());
}

}  // namespace Tessel::json
