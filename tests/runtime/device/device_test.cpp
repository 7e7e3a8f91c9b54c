/*
 * Drives application events, screen size and the desktop device through the runtime fixture.
 * Application events are checked by what a spawned component records, and folders and language by
 * setting environment variables before a device is built. The address tests put a shell script
 * named xdg-open on a replaced PATH and wait for the file it leaves, since the script runs in a
 * process of its own.
 */
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "runtime/device/application.h"
#include "runtime/device/desktop_device.h"
#include "runtime/device/files.h"
#include "runtime/device/screen.h"
#include "support/runtime_test.h"

namespace runtime {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

using DeviceTest = RuntimeTest;

// Sets an environment variable for the length of a scope and puts the earlier state back at its
// end, which includes removing a variable that did not exist before. The environment belongs to
// the whole process, so without this a value would leak into later tests.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::string& value) : name(name) {
    if (const char* present = std::getenv(name)) {
      // The text is copied because setenv may invalidate the pointer that getenv returned.
      previous = present;
    }
    setenv(name, value.c_str(), 1);
  }
  ~ScopedVariable() { previous ? setenv(name, previous->c_str(), 1) : unsetenv(name); }

 private:
  // Not a copy: the name must outlive this object, as the string literals used here do.
  const char* name;
  std::optional<std::string> previous;
};

struct Witness : Component {
  void OnApplicationFocus(bool focused) override { seen.emplace_back(focused ? "focus" : "blur"); }
  void OnApplicationPause(bool paused) override { seen.emplace_back(paused ? "pause" : "resume"); }
  void OnApplicationQuit() override { seen.emplace_back("quit"); }
  std::vector<std::string> seen;
};

TEST_F(DeviceTest, ComponentsHearOfEachChangeOnceAndAVetoHoldsUpTheQuit) {
  const auto& witness = Spawn<Witness>();
  // Leaves no entry, as the expected list starts with "blur": the application already counts as
  // focused, and an unchanged state is not announced.
  Application::NotifyFocus(true);
  Application::NotifyFocus(false);
  Application::NotifyPause(true);
  Application::NotifyPause(false);

  Subscription veto = Application::WantsToQuit().Subscribe([](auto& request) { request.Veto(); });
  Application::Quit();
  EXPECT_FALSE(Application::HasQuit());
  // Ends the subscription, so the next Quit goes through. The one after that adds no second "quit"
  // to the list.
  veto.Reset();
  Application::Quit();
  Application::Quit();
  EXPECT_TRUE(Application::HasQuit());
  EXPECT_THAT(witness.seen, ElementsAre("blur", "pause", "resume", "quit"));
}

TEST_F(DeviceTest, AResolutionTakesEffectInTheNextFrame) {
  Screen::SetResolution(1600, 900, WindowMode::FullScreen);
  // The request is still pending here; the old width holds until a frame has run.
  EXPECT_EQ(Screen::Width(), 1280);
  RunFrames();
  EXPECT_EQ(Screen::Size(), Vector2(1600, 900));
  EXPECT_TRUE(Screen::IsFullScreen());
}

TEST_F(DeviceTest, ADesktopFollowsTheUsersEnvironment) {
  const ScopedVariable home("HOME", "/home/ada");
  const ScopedVariable data("XDG_DATA_HOME", "/srv/ada");
  // A relative path is ignored and the cache falls back to .cache below HOME, whereas the absolute
  // data path above is taken as it is.
  const ScopedVariable cache("XDG_CACHE_HOME", "not/absolute");
  const ScopedVariable locale("LC_ALL", "de_AT.UTF-8");

  const DesktopDevice desktop;
  EXPECT_EQ(desktop.folders.data, "/srv/ada/game-lodge/data");
  EXPECT_EQ(desktop.folders.cache, "/home/ada/.cache/game-lodge/cache");
  EXPECT_TRUE(fs::is_directory(desktop.folders.assets));
  EXPECT_EQ(desktop.system.language, SystemLanguage::German);
  EXPECT_GT(desktop.system.memoryMegabytes, 0);
  EXPECT_EQ(desktop.Reachability(), NetworkReachability::ViaLocalAreaNetwork);
  EXPECT_EQ(DesktopDevice("/srv/other/").folders.data.string(), "/srv/other");

  EXPECT_EQ(LanguageOfLocale("zh_TW.UTF-8"), SystemLanguage::ChineseTraditional);
  // A three-letter code must not be matched by its first two letters, which would make this one
  // Finnish.
  EXPECT_EQ(LanguageOfLocale("fil_PH"), SystemLanguage::Unknown);
}

TEST_F(DeviceTest, ADesktopHandsAnAddressToTheOpenerUntouched) {
  const fs::path opener = folder.Path() / "xdg-open";
  const fs::path received = folder.Path() / "xdg-open.received";
  // The script prints one line per argument into a .part file and then renames it, so the received
  // file is complete as soon as it exists. It calls mv by its full path because PATH holds nothing
  // but the test folder.
  ReplaceFile(opener,
              "#!/bin/sh\nprintf '%s\\n' \"$@\" >\"$0.part\" && /bin/mv \"$0.part\" \"$0.received\"\n");
  fs::permissions(opener, fs::perms::owner_all);
  const ScopedVariable path("PATH", folder.Path());
  DesktopDevice desktop(folder.Path());

  // Empty text, options and plain paths are refused with one logged error each. The last one has a
  // colon but starts like an option.
  for (const char* notAnAddress : {"", "--help", "/etc/passwd", "-x:y"}) {
    desktop.OpenUrl(notAnAddress);
    EXPECT_THAT(log.TakeErrors(), testing::SizeIs(1)) << notAnAddress;
  }
  // A shell would expand $(id) and split at the space and the semicolon. One unchanged line in the
  // received file shows that the address arrived as a single argument.
  desktop.OpenUrl("game://play?a=$(id) b;c");
  ASSERT_TRUE(RunUntil([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return fs::exists(received);
  }));
  EXPECT_EQ(ReadFile(received), "game://play?a=$(id) b;c\n");
}

TEST_F(DeviceTest, WhatTheOpenerSaysOfAnAddressStaysOutOfTheLog) {
  const fs::path opener = folder.Path() / "xdg-open";
  const fs::path done = folder.Path() / "xdg-open.done";
  // The marker is created after both echo commands, so once it exists, whatever the script had to
  // say has been written.
  ReplaceFile(opener, "#!/bin/sh\necho \"cannot open '$1'\" >&2\necho \"$1\"\n: >\"$0.done\"\n");
  fs::permissions(opener, fs::perms::owner_all);
  const ScopedVariable path("PATH", folder.Path());
  DesktopDevice desktop(folder.Path());

  // The app's output is its log; here it goes to a file while the opener starts.
  const fs::path output = folder.Path() / "output";
  // Text still buffered would otherwise be written after the switch and land in the output file.
  std::fflush(nullptr);
  const std::array<int, 2> kept{dup(STDOUT_FILENO), dup(STDERR_FILENO)};
  const int file = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  dup2(file, STDOUT_FILENO);
  dup2(file, STDERR_FILENO);
  close(file);
  desktop.OpenUrl("game://play?payload=token");
  // The real streams come back at once. A child process keeps the descriptors it inherited at its
  // start, so anything the script let through would still reach the file.
  dup2(kept[0], STDOUT_FILENO);
  dup2(kept[1], STDERR_FILENO);
  close(kept[0]);
  close(kept[1]);

  ASSERT_TRUE(RunUntil([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return fs::exists(done);
  }));
  EXPECT_EQ(ReadFile(output), "");
}

}  // namespace
}  // namespace runtime
