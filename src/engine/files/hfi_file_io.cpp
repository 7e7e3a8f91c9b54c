/*
 * Wraps std::filesystem and the runtime's file calls so that failures surface as exceptions. Error
 * codes from directory work go through Check, which raises them, while the existence tests drop
 * theirs and answer false. Listings filter through those same tests, and GetFiles narrows
 * EnumerateFiles by name. No state is kept between calls.
 */
#include "engine/files/hfi_file_io.h"

#include <fnmatch.h>

#include <algorithm>
#include <filesystem>

#include "runtime/core/format.h"
#include "runtime/core/unicode.h"

namespace hfi::core::fileio::HFIFileIO {
namespace {

namespace fs = std::filesystem;
using runtime::ArgumentException, runtime::ArgumentNullException;

void RequirePath(const std::string& path) {
  if (path.empty()) throw ArgumentException("path : ");
}

void RequireArgument(const std::string& value, std::string_view name) {
  if (value.empty()) {
    throw ArgumentNullException(name, "Value cannot be null or empty.");
  }
}

void Check(std::error_code error, const std::string& path) {
  if (error) runtime::ThrowFileError(error, path);
}

void RequireDirectory(const std::string& path) {
  if (!Directory::Exists(path)) throw runtime::DirectoryNotFoundException("No directory at " + path);
}

// The appended empty component makes the path end in a slash, and parent_path then strips just
// that: in the working directory /x, "a/b" becomes /x/a/b/ and then /x/a/b. Without it,
// parent_path would cut off the last name.
fs::path FullPath(const std::string& path) {
  return (fs::absolute(path) / "").lexically_normal().parent_path();
}

std::vector<std::string> List(const std::string& path, bool (*wanted)(const std::string&)) {
  RequireDirectory(path);
  std::vector<std::string> paths;
  std::error_code error;
  // A failure to open or to advance ends the loop and is raised by the Check below, so a partial
  // listing is never returned.
  for (fs::directory_iterator entry(path, error); !error && entry != fs::end(entry); entry.increment(error)) {
    if (wanted(entry->path())) {
      paths.push_back(entry->path());
    }
  }
  Check(error, path);
  // The iterator's order is unspecified; sorting makes listings repeatable.
  std::ranges::sort(paths);
  return paths;
}

/// Brackets and backslashes are ordinary characters in a search pattern.
std::string ToGlob(std::string_view searchPattern) {
  std::string glob;
  for (const char character : searchPattern) {
    // The added backslash makes fnmatch take these literally: "a[1]*" becomes "a\[1]*". A closing
    // bracket with no open one needs no escape.
    if (character == '[' || character == '\\') {
      glob += '\\';
    }
    glob += character;
  }
  return glob;
}

}  // namespace

bool File::Exists(const std::string& path) {
  RequirePath(path);
  std::error_code ignored;
  // Symbolic links are followed, and an error counts as false.
  return fs::is_regular_file(path, ignored);
}

std::string File::ReadAllBytes(const std::string& path) {
  // A directory fails this test too, since Exists accepts regular files only.
  if (!Exists(path)) throw runtime::FileNotFoundException(path);
  return runtime::ReadFile(path);
}

std::string File::ReadAllText(const std::string& path) {
  return runtime::unicode::Sanitize(ReadAllBytes(path));
}

void File::WriteAllBytes(const std::string& path, std::string_view bytes) {
  RequirePath(path);
  runtime::ReplaceFile(path, bytes);
}

void File::WriteAllText(const std::string& path, std::string_view contents) {
  RequirePath(path);
  if (contents.empty()) throw ArgumentException("contents : ");
  WriteAllBytes(path, contents);
}

void File::AppendAllText(const std::string& path, std::string_view contents) {
  runtime::AppendToFile(path, contents);
}

void File::Delete(const std::string& path) {
  // Directory::Exists also rejects an empty path. The error code is made by hand so that a
  // directory is refused in the same way as a system failure.
  if (Directory::Exists(path)) Check(std::make_error_code(std::errc::is_a_directory), path);
  runtime::RemoveFile(path);
}

void File::Copy(const std::string& sourceFileName, const std::string& destFileName, bool overwrite) {
  RequireArgument(sourceFileName, "sourceFileName");
  RequireArgument(destFileName, "destFileName");
  if (!Exists(sourceFileName)) {
    throw runtime::FileNotFoundException("No file at " + sourceFileName + " to copy!");
  }
  if (Directory::Exists(destFileName)) {
    throw ArgumentException("Cannot copy file, directory is already present at destination path: " +
                            destFileName);
  }
  if (!overwrite && Exists(destFileName)) {
    throw runtime::NotSupportedException("Destination file " + destFileName +
                                         " already exists, but we are not allowed to overwrite it!");
  }
  // The source is read completely before the destination is replaced, so a failed read leaves the
  // destination untouched.
  runtime::ReplaceFile(destFileName, runtime::ReadFile(sourceFileName));
}

std::string Directory::CreateDirectory(const std::string& path) {
  RequirePath(path);
  std::error_code error;
  fs::create_directories(path, error);
  // create_directories reports no error for a directory that is already there, so repeated calls
  // succeed.
  Check(error, path);
  return FullPath(path);
}

bool Directory::Exists(const std::string& path) {
  RequirePath(path);
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}

void Directory::Delete(const std::string& path, bool recursive) {
  RequireDirectory(path);
  std::error_code error;
  if (recursive) {
    fs::remove_all(path, error);
  } else {
    // Without recursion only an empty directory can go; one with contents sets the error.
    fs::remove(path, error);
  }
  Check(error, path);
}

std::string Directory::GetParent(const std::string& path) {
  RequirePath(path);
  const fs::path full = FullPath(path);
  // The parent of the root would be the root again, hence the test.
  return full == full.root_path() ? "" : full.parent_path();
}

std::vector<std::string> Directory::EnumerateDirectories(const std::string& path) {
  return List(path, Exists);
}

std::vector<std::string> Directory::EnumerateFiles(const std::string& path) {
  return List(path, File::Exists);
}

std::vector<std::string> Directory::GetFiles(const std::string& path, std::string_view searchPattern) {
  const std::string glob = ToGlob(searchPattern);
  std::vector<std::string> files = EnumerateFiles(path);
  std::erase_if(files, [&](const std::string& file) {
    // Zero means a match, so everything else is erased. Only the last component is compared, which
    // keeps folder names out of the pattern.
    return fnmatch(glob.c_str(), Path::GetFileName(file).c_str(), 0) != 0;
  });
  return files;
}

std::string Path::Combine(const std::string& left, const std::string& right) {
  // Joining an empty path would add a trailing slash, turning "a" into "a/".
  return right.empty() ? left : (fs::path(left) / right).string();
}

std::string Path::Combine(std::span<const std::string> paths) {
  if (paths.size() < 2) {
    throw runtime::InvalidOperationException(runtime::Format("{0} paths provided", paths.size()));
  }
  std::string combined;
  for (const std::string& path : paths) {
    combined = Combine(combined, path);
  }
  return combined;
}

std::string Path::GetFileName(const std::string& path) { return fs::path(path).filename(); }

std::string Path::GetExtension(const std::string& path) {
  const std::string name = GetFileName(path);
  const std::size_t dot = name.rfind('.');
  // "a.tar.gz" gives ".gz", "name." and "name" give nothing, and ".cfg" gives ".cfg", where the
  // extension function of std::filesystem would give nothing.
  return dot == std::string::npos || dot + 1 == name.size() ? "" : name.substr(dot);
}

std::string Path::GetDirectoryName(const std::string& path) { return path; }

}  // namespace hfi::core::fileio::HFIFileIO
