/*
 * Reads an attribute from a JSON object: the integer key selects a definition, which then parses
 * the values and builds the result. Since only the definition knows the value type, the name has
 * to come before the values. The checks used when attributes are set or cast are here too, and
 * report a mismatch by throwing.
 */
#include "serialization/attributes/attribute.h"

#include "serialization/attributes/attribute_definitions.h"
#include "serialization/attributes/missing_attribute.h"

namespace Tessel::attributes {
namespace {

using runtime::JsonToken;

[[noreturn]] void FailOnToken(const runtime::JsonReader& reader) {
  reader.FailToAnalyze("IAttribute", fmt::format("Unexpected token: {}", TokenName(reader.Peek())));
}

int ReadKey(runtime::JsonReader& reader) {
  if (reader.Peek() != JsonToken::Number) FailOnToken(reader);
  const runtime::JsonValue key = reader.ReadAny();
  // Catches integers that do not survive the conversion to `int`, since the two readings then
  // differ.
  if (!key.is_number_integer() || key.get<double>() != key.get<int>()) {
    reader.FailToAnalyze("IAttribute", "The key is not a 32-bit integer");
  }
  return key.get<int>();
}

}  // namespace

void detail::RequireSameTypeAndName(const IAttribute& target, const IAttribute& source) {
  if (source.ValueType() != target.ValueType()) {
    throw runtime::ArgumentException("Attribute ValueType for  " + target.ValueType().FullName() +
                                     " does not match: " + runtime::TypeOf(source).FullName());
  }
  if (source.Name() != target.Name()) throw runtime::ArgumentException("Attribute Names do not match.");
}

void detail::ThrowNotOfType(const runtime::TypeInfo& valueType) {
  throw runtime::InvalidCastException("Not an attribute or value of type " + valueType.FullName());
}

std::shared_ptr<IAttribute> ReadAttribute(runtime::JsonReader& reader) {
  const IAttributeDefinition* definition = nullptr;
  // Each stays empty when its member is absent, and is handed to the factory like that.
  std::any value;
  std::any originalValue;
  std::any modValue;

  reader.BeginObject();
  while (const auto member = reader.NextMember()) {
    if (*member == "name") {
      const int key = ReadKey(reader);
      definition = AttributeDefinitions::Find(key);
      if (!definition) {
        // Without a definition the values cannot be parsed, so they are dropped. They are still
        // read past, to leave the reader at the end of this object.
        while (reader.NextMember()) {
          reader.Skip();
        }
        return MissingAttributes::GetAttribute(key);
      }
    } else if (definition && *member == "value") {
      value = definition->ReadValue(reader);
    } else if (definition && *member == "originalValue") {
      originalValue = definition->ReadValue(reader);
    } else if (definition && *member == "modValue") {
      modValue = definition->ReadValue(reader);
    } else {
      // Reached by an unfamiliar member, and also by a value that comes before the name.
      FailOnToken(reader);
    }
  }
  // An object without a name, such as an empty one, gives the placeholder for key 0.
  if (!definition) return MissingAttributes::GetAttribute(0);
  return definition->UntypedFactory(value, originalValue, modValue);
}

}  // namespace Tessel::attributes
