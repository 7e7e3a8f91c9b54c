#pragma once

#include "serialization/attributes/attribute_definitions.h"
#include "serialization/attributes/core_attributes.h"
#include "serialization/attributes/rq_attributes.h"
#include "serialization/json/json.h"
#include "serialization/json/reflection_type_initializer.h"
#include "support/runtime_test.h"

namespace JSON = Tessel::json::JSON;

/// A runtime that knows every message, the rules engine's attributes and the rewards.
class SerializationTest : public RuntimeTest {
 protected:
  SerializationTest() {
    using namespace Tessel::attributes;
    hfi::core::data::ReflectionTypeInitializer::Initialize();
    auto definitions = Tessel::RQAttributes::DefinitionsList();
    definitions.push_back(&CoreAttributes::Rewards);
    AttributeDefinitions::Initialize(std::make_shared<AttributeDefinitionMap>(definitions));
  }

  /// The text with each "@N" replaced by the GUID that ends in the digit N.
  static std::string WithIds(std::string text) {
    for (auto at = text.find('@'); at != text.npos; at = text.find('@')) {
      text.replace(at, 1, "00000000-0000-0000-0000-00000000000");
    }
    return text;
  }

  template <class T>
  static std::string Rewritten(const std::string& text) {
    return JSON::ToJSON(JSON::Deserialize<T>(WithIds(text)));
  }
};
