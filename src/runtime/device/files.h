#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "runtime/core/exceptions.h"

// Whole-file operations for any thread. They report failure by throwing an IOException.

namespace runtime {

class IOException : public Exception {
 public:
  /// Error reports and error codes use the numbers of the Windows system error list on every platform.
  enum Code {
    kUnspecified = 0,
    kFileNotFound = 2,
    kPathNotFound = 3,
    kAccessDenied = 5,
    kHandleDiskFull = 39,
    kDiskFull = 112,
    kDirectoryNotEmpty = 145,
    kPathTooLong = 206,
  };

  explicit IOException(const std::string& message, int code = kUnspecified)
      : Exception(message), code(code) {}

  int ErrorCode() const { return code; }

 private:
  int code;
};

struct FileNotFoundException : IOException {
  explicit FileNotFoundException(const std::string& message) : IOException(message, kFileNotFound) {}
};

struct DirectoryNotFoundException : IOException {
  explicit DirectoryNotFoundException(const std::string& message) : IOException(message, kPathNotFound) {}
};

struct UnauthorizedAccessException : IOException {
  explicit UnauthorizedAccessException(const std::string& message) : IOException(message, kAccessDenied) {}
};

/// Throws the IOException that stands for a system error met at `path`.
[[noreturn]] void ThrowFileError(std::error_code error, const std::filesystem::path& path);

std::string ReadFile(const std::filesystem::path& path);
/// None instead of an exception.
std::optional<std::string> TryReadFile(const std::filesystem::path& path);

enum class FileAccess { Ordinary, OwnerOnly };

/// Creates or replaces a file in an existing folder. Whatever fails, and whenever the power does, the file
/// holds either all of its old contents or all of the new.
void ReplaceFile(const std::filesystem::path& path, std::string_view contents,
                 FileAccess access = FileAccess::Ordinary);

/// Creates the file when it is missing.
void AppendToFile(const std::filesystem::path& path, std::string_view contents);

/// A file that is missing already is no failure.
void RemoveFile(const std::filesystem::path& path);

/// From now on, replacements of files below `root` are prepared in one hidden folder inside it, so that no
/// listing of the app's folders meets a half-written file. Also clears out what a crash left there.
void StageReplacementsIn(const std::filesystem::path& root);

enum class FileOperation { Open, Read, Write, Sync, Close, Rename, Remove };

/// Is asked before each system call of the functions above, with the path that they were given. It answers
/// with the error that the call shall fail with, or with `std::errc()` to let it through.
using FileFaults = std::function<std::errc(FileOperation, const std::filesystem::path&)>;

/// For tests. Lasts until the runtime ends or null is given.
void InjectFileFaults(FileFaults faults);
/// For tests: every such operation fails from now on.
void FailFileOperation(FileOperation operation, std::errc error = std::errc::no_space_on_device);

}  // namespace runtime
