#pragma once

#include <cstdint>
#include <string>

namespace services {

/// A random GUID in its 36 lower-case characters.
std::string NewGuid();

/// The present, in Unix milliseconds.
std::int64_t Now();

}  // namespace services
