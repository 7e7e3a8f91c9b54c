#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "runtime/core/log.h"
#include "save_checks.h"
#include "serialization/attributes/attribute_definitions.h"
#include "serialization/attributes/core_attributes.h"
#include "serialization/attributes/rq_attributes.h"
#include "serialization/json/json.h"
#include "serialization/json/reflection_type_initializer.h"
#include "storage/saves/save_data.h"
#include "storage/saves/save_files.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  runtime::Log::SetPrinting(false);
  hfi::core::data::ReflectionTypeInitializer::Initialize();
  using namespace Tessel::attributes;
  auto definitions = Tessel::RQAttributes::DefinitionsList();
  definitions.push_back(&CoreAttributes::Rewards);
  AttributeDefinitions::Initialize(std::make_shared<AttributeDefinitionMap>(definitions));
  return 0;
}

namespace {

namespace JSON = Tessel::json::JSON;

/// Whatever was read saves, and what it saves reads back and saves as the same text.
template <class T>
void RequireStableJson(const T& read) {
  T held = read;
  RequireStableSave([&] { return JSON::ToJSON(held); },
                    [&](const std::string& text) {
                      const auto again = JSON::Deserialize<T>(text);
                      if (!again) std::abort();
                      held = *again;
                    });
}

}  // namespace

// The files of saved matches: the index of them, and a match itself, each read as the save list reads it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::filesystem::path index = ScratchFolder() / "_GameMetaData";
  PutFile(index, bytes);
  if (const auto read = saves::attemptLoadGameMetaData(index.string())) {
    RequireUntouched(index, bytes);
    RequireStableJson(*read);
  }
  if (const auto match = JSON::Deserialize<saves::SaveData>(bytes)) RequireStableJson(*match);
  return 0;
}
