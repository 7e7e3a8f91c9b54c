#pragma once

#include <utility>

namespace runtime {

/// Runs an action on every way out of a scope; in a routine that includes being stopped.
template <class Action>
class [[nodiscard]] ScopeExit {
 public:
  explicit ScopeExit(Action action) : action(std::move(action)) {}
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;
  ~ScopeExit() {
    if (armed) action();
  }

  void Dismiss() { armed = false; }

 private:
  Action action;
  bool armed = true;
};

}  // namespace runtime
