#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "services/server/message.h"
#include "support/child_process.h"
#include "support/temporary_folder.h"

/// Sends a request and waits for the answer, with no runtime and no frames. The status is 0 when no whole
/// answer came. The request's `target` is the whole URL, and its path goes out as it is written.
services::Response Fetch(const services::Request& request);

/// An account of the local services.
struct TestPlayer {
  /// For `Fetch`.
  services::Fields Headers() const { return {{"hfi_platform_token", token.dump()}}; }

  std::string email;
  std::string password;
  std::string accountID;
  /// "Name+0001".
  std::string username;
  services::Json token;
};

/// The `lodge-services` program on a free port, with a data folder of its own and the test control on.
/// Every `path` below matches all request targets that start with it.
class LocalServices {
 public:
  static constexpr int kAlways = -1;

  LocalServices() { Start(); }

  static std::string Program();

  std::string Url(const std::string& target = "") const;
  std::string SocketUrl(const std::string& target = "") const;
  int Port() const { return port; }
  const std::filesystem::path& DataFolder() const { return folder.Path(); }
  /// Writes a file under the data folder, such as "content/motd/motd.json" or "obb/NAME".
  void Publish(const std::string& name, const std::string& bytes) const;

  /// Makes the account NAME@example.test. Friend codes count up from 0001.
  TestPlayer Register(const std::string& screenName) const;
  /// For players who have not connected yet: open sockets are not told.
  void Befriend(const TestPlayer& one, const TestPlayer& other) const;
  /// Leaves a notification with that message as its payload, and gives its id.
  std::string Notify(const TestPlayer& player, const std::string& name, const services::Json& value) const;

  void Stop();
  /// After `Stop`: on the same port, with the same data.
  void Start();

  /// In the order of arrival. A socket's messages are listed too, with the method "MESSAGE".
  std::vector<services::Request> Requests(const std::string& path = "/") const;
  void ForgetRequests() const;

  void Answer(const std::string& path, const services::Response& response, int times = kAlways) const;
  void Fail(const std::string& path, int status = 500, int times = kAlways) const;
  /// Requests get no answer, and the messages of sockets that are already open are ignored.
  void Stall(const std::string& path, int times = kAlways) const;
  void Drop(const std::string& path, int times = kAlways) const;
  /// Ends all of the above.
  void Recover() const;

  void PushToSockets(const std::string& path, const std::string& text) const;
  void CloseSockets(const std::string& path, int code) const;
  void DropSockets(const std::string& path) const;

 private:
  std::string control(const std::string& method, const std::string& name, const services::Json& order) const;

  TemporaryFolder folder;
  std::optional<ChildProcess> process;
  int port = 0;
};
