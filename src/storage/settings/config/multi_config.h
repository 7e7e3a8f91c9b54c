#pragma once

#include <filesystem>

/// Puts the packaged game.cfg where the configuration is read from.
namespace hfi::core::settings::config::MultiConfig {

inline constexpr char kFileName[] = "game.cfg";

/// Copies the packaged file into the data folder, replacing the last start's, and returns that folder. A
/// failure is logged and leaves an earlier copy in place.
std::filesystem::path GetDirectory();

}  // namespace hfi::core::settings::config::MultiConfig
