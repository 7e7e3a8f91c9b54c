#pragma once

#include <string>

/// Where the app's files are.
namespace Paths {

std::string AppDataPath(const std::string& filename);

/// Where earlier releases kept their files, which is the same folder.
std::string LegacyAppDataPath(const std::string& filename = {});

std::string AssetPath(const std::string& filename = {});

/// The way from a directory to a file or directory inside it. Throws ArgumentException for one outside.
std::string GetRelativePath(const std::string& directory, const std::string& child);

}  // namespace Paths
