#pragma once

#include <filesystem>
#include <string>

/// Puts the packaged game.cfg where the configuration is read from.
namespace hfi::core::settings::config::MultiConfig {

inline constexpr char kFileName[] = "game.cfg";

/// Copies the packaged file into the data folder, replacing the last start's, and returns that folder. A
/// failure is logged and leaves an earlier copy in place.
std::filesystem::path GetDirectory();

/// Copies the file at readPath to writePath, replacing what is there, or appends why it could not to error.
bool getConfigFromURL(const std::filesystem::path& readPath, const std::filesystem::path& writePath,
                      std::string& error);

}  // namespace hfi::core::settings::config::MultiConfig
