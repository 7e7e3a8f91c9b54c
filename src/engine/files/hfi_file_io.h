#pragma once

#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/device/files.h"

/// The app's file operations, for any thread. An empty path is an ArgumentException, and what the system
/// refuses is an IOException. Bytes travel in a `std::string`.
namespace hfi::core::fileio::HFIFileIO {

namespace File {

bool Exists(const std::string& path);
std::string ReadAllBytes(const std::string& path);
/// A byte-order mark stays in the text; ill-formed UTF-8 becomes U+FFFD.
std::string ReadAllText(const std::string& path);
/// Replaces the file atomically.
void WriteAllBytes(const std::string& path, std::string_view bytes);
/// Like WriteAllBytes, but refuses an empty text.
void WriteAllText(const std::string& path, std::string_view contents);
void AppendAllText(const std::string& path, std::string_view contents);
/// Deleting a missing file is no failure.
void Delete(const std::string& path);
void Copy(const std::string& sourceFileName, const std::string& destFileName, bool overwrite);

}  // namespace File

/// Listings hold whole paths, sorted by name.
namespace Directory {

/// Creates missing parents too, and returns the full path.
std::string CreateDirectory(const std::string& path);
bool Exists(const std::string& path);
void Delete(const std::string& path, bool recursive = false);
/// Empty for the root.
std::string GetParent(const std::string& path);
std::vector<std::string> EnumerateDirectories(const std::string& path);
std::vector<std::string> EnumerateFiles(const std::string& path);
/// In `searchPattern`, "*" stands for any text and "?" for any one character.
std::vector<std::string> GetFiles(const std::string& path, std::string_view searchPattern);

}  // namespace Directory

namespace Path {

inline constexpr char DirectorySeparatorChar = '/';

/// An absolute `right` replaces `left`.
std::string Combine(const std::string& left, const std::string& right);
/// Throws InvalidOperationException for fewer than two parts.
std::string Combine(std::span<const std::string> paths);

template <std::convertible_to<std::string>... More>
std::string Combine(const std::string& first, const std::string& second, const std::string& third,
                    const More&... more) {
  return Combine(Combine(first, second), third, more...);
}

std::string GetFileName(const std::string& path);
/// With its dot.
std::string GetExtension(const std::string& path);
/// Returns `path` as it is, last component included. The save index depends on that.
std::string GetDirectoryName(const std::string& path);

}  // namespace Path

}  // namespace hfi::core::fileio::HFIFileIO
