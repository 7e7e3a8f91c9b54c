#pragma once

namespace hfi::core::client {

/// Told once, on active components, when the app is about to quit and every blocking quit handler has
/// finished. It cannot stop the quit.
class IApplicationQuitHandler {
 public:
  virtual ~IApplicationQuitHandler() = default;
  virtual void HandleApplicationQuit() = 0;
};

}  // namespace hfi::core::client
