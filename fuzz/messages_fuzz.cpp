#include <cstdint>
#include <cstdlib>

#include "message_checks.h"
#include "serialization/attributes/attribute_definitions.h"
#include "serialization/attributes/core_attributes.h"
#include "serialization/attributes/missing_attribute.h"
#include "serialization/attributes/rq_attributes.h"
#include "serialization/json/reflection_type_initializer.h"

using namespace Tessel::attributes;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  hfi::core::data::ReflectionTypeInitializer::Initialize();
  auto definitions = Tessel::RQAttributes::DefinitionsList();
  definitions.push_back(&CoreAttributes::Rewards);
  AttributeDefinitions::Initialize(std::make_shared<AttributeDefinitionMap>(definitions));
  return 0;
}

// The input is tried as a frame, and as the value of one registered message, which its hash picks. That way
// every message is reached without the fuzzer having to guess names.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::vector<std::string> names = runtime::RegisteredMessageNames();
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::string& name = names[std::hash<std::string>()(input) % names.size()];

  if (!SurvivesReading(input) || !SurvivesReading(R"({"name":")" + name + R"(","value":)" + input + "}")) {
    std::abort();
  }
  MissingAttributes::Clear();
  return 0;
}
