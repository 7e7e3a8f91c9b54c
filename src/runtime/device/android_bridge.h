#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace runtime {

/// What the app asks of Android itself. Any call may throw, as it may on a real device.
class AndroidBridge {
 public:
  static constexpr std::string_view kReadExternalStorage = "android.permission.READ_EXTERNAL_STORAGE";
  static constexpr std::string_view kWriteExternalStorage = "android.permission.WRITE_EXTERNAL_STORAGE";

  virtual ~AndroidBridge() = default;

  virtual bool HasPermission(std::string_view permission) const = 0;
  /// Shows the system's prompt and returns without waiting for the answer.
  virtual void RequestPermission(std::string_view permission) = 0;
  /// Whether such a prompt is still waiting for the user.
  virtual bool IsPermissionPromptOpen() const = 0;

  /// The installed package file.
  virtual std::filesystem::path PackagePath() const = 0;
  /// The flags of the installed package's application info, as the package manager gives them.
  virtual std::int32_t ApplicationFlags(std::string_view packageName) const = 0;

  virtual bool IsExternalStorageMounted() const = 0;
  virtual std::int64_t AvailableExternalStorageBytes() const = 0;

  /// Where expansion files belong. The folder need not exist yet.
  virtual std::filesystem::path ObbFolder() const = 0;
  /// Makes a new expansion file available, then pauses and resumes the app.
  virtual void RefreshObb() = 0;
};

}  // namespace runtime
