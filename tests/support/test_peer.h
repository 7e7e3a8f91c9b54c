#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "services/server/server.h"

/// An address at which connections are refused.
inline const std::string kRefusingHost = "127.0.0.1:1";

/// A new self-signed certificate, for names such as "IP:127.0.0.1" or "DNS:example.test". To trust it,
/// write `certificate` to a file and give that to `Network::SetTrustFile`.
services::TlsIdentity MakeTlsIdentity(const std::string& subjectAltName = "IP:127.0.0.1");

/// A real HTTP and WebSocket server on a free loopback port, which answers as the test tells it to and
/// remembers what it got. Handlers run on the peer's own thread. A later script for a path replaces an
/// earlier one, and paths without one get 404.
class TestPeer {
 public:
  using Reply = std::function<void(services::Socket&, const std::string& text)>;

  /// With an identity it speaks TLS.
  explicit TestPeer(const std::optional<services::TlsIdentity>& identity = std::nullopt);
  ~TestPeer();

  std::string Url(const std::string& target = "") const;
  std::string SocketUrl(const std::string& target = "") const;

  /// For every method. `pattern` is as for `services::Router`.
  void Answer(const std::string& pattern, const services::Response& response);
  void Handle(const std::string& pattern, const services::Handler& handler);
  void AcceptSockets(const std::string& pattern, const Reply& reply = nullptr);

  /// These act on every open socket.
  void Push(const std::string& text);
  void CloseSockets(int code);
  void DropSockets();

  /// In the order of arrival, with the requests that opened sockets.
  std::vector<services::Request> Requests();
  std::vector<std::string> Messages();
  /// One for each socket that has closed.
  std::vector<int> CloseCodes();

 private:
  struct Recorder;

  /// Runs `work` on the peer's thread and waits for it.
  void run(const std::function<void()>& work);
  void forEachSocket(const std::function<void(services::Socket&)>& action);

  services::Server server;
  bool secure;
  int port;
  std::shared_ptr<Recorder> recorder;
  std::thread thread;
};
