#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/types.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/drive_client.h"
#include "support/local_services.h"
#include "support/temporary_folder.h"

/// A number from the environment, for the longer runs of `./dev soak` and `./dev chaos`.
inline unsigned FromEnvironment(const char* name, unsigned otherwise) {
  const char* text = std::getenv(name);
  return text ? static_cast<unsigned>(std::strtoul(text, nullptr, 10)) : otherwise;
}

/// One player's copy of the app: a data folder that lasts from launch to launch, and the packaged game.cfg
/// with its addresses pointed at the given services.
class Installation {
 public:
  explicit Installation(const LocalServices& services) : port(services.Port()) {}
  /// For services behind something else on this port, such as a `FaultyLink`.
  explicit Installation(int servicesPort) : port(servicesPort) {}

  /// The app ends when the result does.
  DriveClient Launch(std::vector<std::string> options = {}) const;

  std::filesystem::path DataFolder() const { return folder.Path() / "data"; }
  /// As it stands on disk, so after the app has saved it; null when there is none.
  nlohmann::json Preference(const std::string& key) const;

  /// Keys of game.cfg that differ from the packaged ones, for the launches from now on.
  std::map<std::string, std::string> settings;
  /// The app starts in the user and mount namespaces of this process, where a file system may lie over the
  /// data folder that only the test sees; 0 for the test's own.
  pid_t namespacesOf = 0;

 private:
  TemporaryFolder folder;
  int port;
};

/// The real app and its services, each in a process of its own. A second player is another `Installation`.
class Journey : public testing::Test {
 protected:
  DriveClient Launch(std::vector<std::string> options = {}) const {
    return installation.Launch(std::move(options));
  }
  /// Signed in from the shelves, by a player who has not used this installation before.
  DriveClient LaunchSignedIn(const TestPlayer& player) const;

  /// The analytics events of this name that the services have taken so far.
  std::vector<nlohmann::json> AnalyticsEvents(const std::string& eventName) const;
  /// Lets the app run until there is such an event, and gives the first. Throws when none comes.
  nlohmann::json AwaitAnalyticsEvent(DriveClient& app, const std::string& eventName) const;

  LocalServices services;
  Installation installation{services};
};
