#pragma once

#include <string>

#include "runtime/core/ordered_map.h"

/// How the app announces itself to servers. Start-up sets the version and the client.
namespace ClientVersion {

std::string Version();
void SetVersion(std::string version);

std::string Client();
void SetClient(std::string client);

/// What every HTTP request carries.
const runtime::OrderedMap<std::string, std::string>& defaultHeaders();

}  // namespace ClientVersion
