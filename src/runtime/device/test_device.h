#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "runtime/device/android_bridge.h"
#include "runtime/device/device.h"

namespace runtime {

/// An Android whose answers are set by whoever drives it.
class TestAndroid : public AndroidBridge {
 public:
  std::set<std::string, std::less<>> grantedPermissions;
  std::vector<std::string> requestedPermissions;
  /// How the user answers a permission prompt.
  bool grantsRequests = true;
  std::filesystem::path packagePath;
  std::int32_t applicationFlags = 0;
  bool externalStorageMounted = true;
  std::int64_t availableBytes = std::int64_t{8} << 30;
  std::filesystem::path obbFolder;
  int obbRefreshes = 0;

  bool HasPermission(std::string_view permission) const override;
  void RequestPermission(std::string_view permission) override;
  bool IsPermissionPromptOpen() const override { return false; }
  std::filesystem::path PackagePath() const override { return packagePath; }
  std::int32_t ApplicationFlags(std::string_view) const override { return applicationFlags; }
  bool IsExternalStorageMounted() const override { return externalStorageMounted; }
  std::int64_t AvailableExternalStorageBytes() const override { return availableBytes; }
  std::filesystem::path ObbFolder() const override { return obbFolder; }
  void RefreshObb() override;
};

/// A device for tests and scripted runs. It starts as an English Linux desktop with a 1280x720 window on a
/// 1920x1080 screen, and records what the app hands to the system instead of acting on it.
class TestDevice : public Device {
 public:
  /// Everything that the app may write or delete lies inside `sandbox`; the assets are the packaged ones.
  explicit TestDevice(const std::filesystem::path& sandbox);

  /// Android at 1080x1920 and 401 dpi.
  void PlayPhone();
  /// Android at 2048x1536 and 264 dpi.
  void PlayTablet();
  /// Android, keeping the display.
  void PlayAndroid();

  NetworkReachability reachability = NetworkReachability::ViaLocalAreaNetwork;
  MemoryUsage memory{.usedBytes = 200U << 20, .freeBytes = 2000U << 20};
  /// When false, the window keeps its size and mode whatever is asked.
  bool grantsResolutions = true;
  bool acceptsAchievements = true;
  /// When false, nothing can be copied, and nothing is there to paste.
  bool hasClipboard = true;
  TestAndroid android;

  std::vector<std::string> openedUrls;
  std::vector<ShareRequest> shared;
  std::optional<CursorImage> cursor;
  RatingPromptTexts ratingTexts;
  int ratingRequests = 0;
  int ratingResets = 0;
  /// The last progress reported for each id.
  std::map<std::string, double> achievements;
  int achievementScreensShown = 0;

  NetworkReachability Reachability() const override { return reachability; }
  MemoryUsage Memory() const override { return memory; }
  void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
  void Share(const ShareRequest& request) override { shared.push_back(request); }
  std::optional<std::string> ClipboardText() const override;
  bool SetClipboardText(const std::string& text) override;
  void SetResolution(int width, int height, WindowMode mode) override;
  void SetCursor(const CursorImage* image) override;
  void SetRatingPromptTexts(const RatingPromptTexts& texts) override { ratingTexts = texts; }
  void RequestRating() override { ++ratingRequests; }
  void ResetRatingAnswers() override { ++ratingResets; }
  void ReportAchievement(const std::string& id, double percent,
                         const std::function<void(bool)>& answered) override;
  void ShowAchievements() override { ++achievementScreensShown; }
  AndroidBridge& Android() override;

 private:
  void playHandheld(Resolution size, float dpi);
};

}  // namespace runtime
