#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/assets/texture.h"
#include "runtime/maths/vector.h"
#include "support/child_process.h"

/// One of the programs of this build, such as "lodge".
std::string ProgramPath(std::string_view name);

/// A `lodge-drive` process: the real app, used as a player would. A command that fails throws, which ends the
/// test and shows what was on the screen. An error in the app's log fails the test unless it was expected.
///
/// A target is a visible text, or an object path with a "/" in it.
class DriveClient {
 public:
  /// What an app that has quit handed to the system, and all that it logged.
  struct Ending {
    std::vector<std::string> openedUrls;
    std::vector<std::string> log;
  };

  /// Without "--data-dir" among the options, the app starts with no files and leaves none.
  explicit DriveClient(std::vector<std::string> options = {},
                       const ChildProcess::Options& processOptions = {});
  /// The app moves along with all that was noted of it; the client moved from drives nothing, and ending it
  /// leaves the app running.
  DriveClient(DriveClient&& other) noexcept = default;
  DriveClient& operator=(DriveClient&&) = delete;
  /// Ends the app, and fails the test unless it ends cleanly.
  ~DriveClient();

  void Wait(std::string_view target) { Run("wait", target); }
  void WaitUntilGone(std::string_view target) { Run("gone", target); }
  void Click(std::string_view target) { Run("click", target); }
  void Hover(std::string_view target) { Run("hover", target); }
  /// In pixels from the bottom left.
  void Drag(runtime::Vector2 from, runtime::Vector2 to);
  void Wheel(float notches);
  void UseTouch(bool touch) { Run("touch", touch ? "on" : "off"); }
  void Type(std::string_view text) { Run("type", text); }
  void Key(std::string_view name) { Run("key", name); }
  /// Clicks a text field and replaces what it holds.
  void Fill(std::string_view field, std::string_view text);
  void Advance(double seconds);
  void SetFocus(bool focused) { Run("focus", focused ? "on" : "off"); }
  void OpenLink(std::string_view url) { Run("link", url); }
  /// As closing the window would; returns once the process has ended.
  Ending Quit();
  /// For an app that quits by itself, or already has.
  Ending WaitForEnd();
  /// As a crash would: the app gets no chance to save.
  void Kill();
  /// The same at a moment to come, in the middle of whatever the app is doing then. From that moment on,
  /// commands throw.
  void KillAfter(std::chrono::milliseconds delay);

  std::vector<std::string> Texts() { return Run("texts").at("texts"); }
  std::string Scene() { return Run("texts").at("scene"); }
  /// The captions of what can be pressed now, or the paths of controls that have none.
  std::vector<std::string> Controls();
  std::vector<std::string> OpenedUrls() { return Run("opened").at("opened"); }
  runtime::TexturePtr Shot();

  /// From now on, logged errors that contain this text do not fail the test.
  void AllowError(std::string part) { allowedErrors.push_back(std::move(part)); }
  /// All that were logged so far, allowed or not.
  const std::vector<std::string>& Errors() const { return errors; }

  nlohmann::json Run(std::string_view command, std::string_view argument = {});
  /// The same, but a failure is only reported in the reply.
  nlohmann::json Try(std::string_view command, std::string_view argument = {});

 private:
  void noteError(const std::string& error);

  ChildProcess process;
  std::vector<std::string> allowedErrors;
  std::vector<std::string> errors;
  std::optional<Ending> ending;
  bool anyFailed = false;
  bool wasKilled = false;
};
