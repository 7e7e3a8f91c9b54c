#include <cstdint>
#include <string_view>

#include "hub/news/tile_messages.h"
#include "runtime/core/log.h"
#include "serialization/json/json.h"
#include "serialization/json/reflection_type_initializer.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  runtime::Log::SetPrinting(false);
  hfi::core::data::ReflectionTypeInitializer::Initialize();
  return 0;
}

// A reply of the news service reads as its tiles or as nothing, and whatever it read writes out again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace JSON = Tessel::json::JSON;
  using hfi::core::quillBytes::messages::QuillBytesFound;
  const std::string_view reply(reinterpret_cast<const char*>(data), size);
  if (const auto tiles = JSON::Deserialize<QuillBytesFound>(reply)) {
    JSON::Deserialize<QuillBytesFound>(JSON::ToJSON(*tiles));
  }
  return 0;
}
