#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "services/server/message.h"

namespace services {

/// The bytes of the file that a client named, or none when it is missing or lies outside `folder`.
std::optional<std::string> ReadFileUnder(const std::filesystem::path& folder, const std::string& name);

/// Answers with a file's bytes, or with the part that a "Range" header asks for.
Response FileResponse(const Request& request, const std::filesystem::path& name, std::string bytes);

}  // namespace services
