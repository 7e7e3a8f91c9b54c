#pragma once

#include <functional>

#include "serialization/session/session_provider.h"

namespace platformCore::session {

/// The session of an app whose only server is the platform: it is there whenever a token is held, and it has
/// no connection of its own.
class PlatformSessionProvider : public hfi::core::session::SessionProvider {
 public:
  using Writer = std::function<void(std::shared_ptr<runtime::WireObject> message)>;

  bool Initialized() const override;
  /// Always throws InvalidOperationException.
  hfi::core::kestServer::IAsyncKestSession& Session() const override;
  void Terminate(hfi::core::kestServer::DisconnectReasons) override {}

  void RegisterWriter(Writer value) { writer = std::move(value); }
  /// Throws InvalidOperationException without a writer.
  void Write(std::shared_ptr<runtime::WireObject> message) override;

 private:
  Writer writer;
};

}  // namespace platformCore::session
