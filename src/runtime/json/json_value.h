#pragma once

#include <nlohmann/json.hpp>

namespace runtime {

/// A JSON value of any shape; objects keep their members in insertion order.
using JsonValue = nlohmann::ordered_json;

}  // namespace runtime
