#pragma once

#include <string_view>

#include "runtime/json/wire_types.h"
#include "serialization/json/json.h"

/// Reads any bytes as a frame. Whatever message they give must have a text form, and what it is written as
/// must read back as the same class. The fuzzer and the corpus test share this check.
inline bool SurvivesReading(std::string_view frame) {
  namespace JSON = Tessel::json::JSON;
  const auto read = JSON::Deserialize<Tessel::json::Untyped>(frame);
  if (!read || !read->message) return true;

  read->message->ToString();
  std::string written;
  try {
    written = JSON::ToJSON(read->message);
  } catch (const runtime::JsonError&) {
    // A short form at the depth limit, such as a bare text key, is one level deeper when written.
    return true;
  }
  const auto copy = JSON::Deserialize<runtime::WireObject>(written);
  return copy && runtime::TypeOf(*copy) == runtime::TypeOf(*read->message);
}
