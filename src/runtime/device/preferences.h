#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The player's small settings, in one file of the data folder that only the user can read. Keys are
/// case-sensitive and hold one value each; a getter of another type answers its fallback. Changes reach the
/// disk on `Save`, and when the app pauses or ends. Main thread only.
namespace runtime::Preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
/// The text must be UTF-8; encode other bytes first.
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Writes the changes, if there are any. A failure is logged and answered with false; the next call tries
/// again.
bool Save();

std::filesystem::path FilePath();

}  // namespace runtime::Preferences
