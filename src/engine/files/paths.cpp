/*
 * Joins names to the app's data and asset folders, and works out one path relative to another. An
 * absolute name replaces the folder. An empty one gives the folder itself.
 */
#include "engine/files/paths.h"

#include <filesystem>

#include "engine/app/hfi_application.h"
#include "engine/files/hfi_file_io.h"

namespace Paths {
namespace {

namespace HFIApplication = hfi::core::Engine::HFI::HFIApplication;
namespace Path = hfi::core::fileio::HFIFileIO::Path;

// Dots are resolved as text, so symbolic links are not followed and the path need not exist.
std::string FullPath(const std::string& path) { return std::filesystem::absolute(path).lexically_normal(); }

}  // namespace

std::string AppDataPath(const std::string& filename) {
  return Path::Combine(HFIApplication::persistentDataPath(), filename);
}

std::string LegacyAppDataPath(const std::string& filename) { return AppDataPath(filename); }

std::string AssetPath(const std::string& filename) {
  return Path::Combine(HFIApplication::dataPath(), filename);
}

std::string GetRelativePath(const std::string& directory, const std::string& child) {
  const std::string outer = FullPath(directory);
  const std::string inner = FullPath(child);
  if (inner.starts_with(outer)) {
    const std::string rest = inner.substr(outer.size());
    // A shared prefix is not enough: for the directory /x/a, the child /x/ab leaves "b" and ends
    // in the throw, while /x/a/b leaves "/b" and returns "b".
    if (rest.starts_with('/') || rest.starts_with('\\')) return rest.substr(1);
    if (rest.empty() || outer.ends_with('/')) return rest;
  }
  throw runtime::ArgumentException("File is not a child of directory.");
}

}  // namespace Paths
