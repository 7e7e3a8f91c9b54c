#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "services/server/router.h"

namespace services {

/// A certificate and its private key, both as PEM text.
struct TlsIdentity {
  std::string certificate;
  std::string key;
};

/// HTTP and WebSocket on one loopback port. Every handler and timer runs on the thread that calls
/// `Run`, so services need no locks.
class Server {
 public:
  /// Port 0 picks a free one. Throws `std::system_error` when the port cannot be opened.
  explicit Server(int port, const std::optional<TlsIdentity>& identity = std::nullopt);
  ~Server();

  int Port() const;
  Router& Routes();

  /// Serves until `Stop`.
  void Run();
  /// Makes SIGINT and SIGTERM end `Run`.
  void StopOnSignals();
  /// Callable from any thread.
  void Stop();
  /// Callable from any thread. An exception from `work` is logged.
  void After(std::chrono::milliseconds delay, std::function<void()> work);

 private:
  struct Listener;
  std::unique_ptr<Listener> listener;
};

}  // namespace services
