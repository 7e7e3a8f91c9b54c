#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/device/device_info.h"

namespace runtime {

class AndroidBridge;

struct ShareRequest {
  std::string title;
  std::string text;
  /// A PNG file.
  std::filesystem::path image;
};

struct RatingPromptTexts {
  std::string body;
  std::string rate;
  std::string remindLater;
  std::string reject;
};

/// The machine under the app. App code mostly goes through `Application` and `Screen`; what the device has to
/// tell the app (focus, pause, low memory, links, a wish to quit) goes through `Application` too.
/// Folders and system facts may be read on any thread; the rest belongs to the main thread.
class Device {
 public:
  /// Throws InvalidOperationException until a device has been installed.
  static Device& Current();
  /// Makes `device` the current one until the runtime ends, and creates its data and cache folders.
  static void Install(std::shared_ptr<Device> device);

  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;
  virtual ~Device() = default;

  DeviceFolders folders;
  SystemInfo system;
  /// Whoever owns the window keeps this up to date.
  DisplayInfo display;
  DisplaySettings settings;

  /// Whether all that is in the data and cache folders is the app's. That is not so when the user named a
  /// folder that already held something.
  bool OwnsItsFolders() const;

  virtual NetworkReachability Reachability() const = 0;
  virtual MemoryUsage Memory() const = 0;

  virtual void OpenUrl(const std::string& url) = 0;
  virtual void Share(const ShareRequest& request) = 0;

  /// Nothing when the clipboard is empty.
  virtual std::optional<std::string> ClipboardText() const { return clipboard; }
  /// False when the system's clipboard could not be reached.
  virtual bool SetClipboardText(const std::string& text) {
    clipboard = text;
    return true;
  }

  /// Changes the window; `display` then tells what was granted.
  virtual void SetResolution(int width, int height, WindowMode mode);
  /// Null brings back the system's arrow.
  virtual void SetCursor(const CursorImage* /*image*/) {}
  /// Until the next frame is drawn.
  virtual void ClearToBlack() {}
  /// Called after each change of `settings`.
  virtual void ApplySettings() {}

  /// Store ratings and achievements. A device without such services ignores them and reports no success.
  virtual void SetRatingPromptTexts(const RatingPromptTexts& /*texts*/) {}
  virtual void RequestRating() {}
  virtual void ResetRatingAnswers() {}
  virtual void ReportAchievement(const std::string& id, double percent,
                                 const std::function<void(bool)>& answered);
  virtual void ShowAchievements() {}

  /// Throws NotSupportedException on every other platform.
  virtual AndroidBridge& Android();

 protected:
  Device() = default;

 private:
  std::optional<std::string> clipboard;
};

}  // namespace runtime
