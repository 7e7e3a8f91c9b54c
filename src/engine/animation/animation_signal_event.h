#pragma once

#include <string>

#include "runtime/core/event.h"

namespace amber {

/// Carries the name of a signal that an animation has raised.
using AnimationSignalEvent = runtime::Event<const std::string&>;

/// Remembers whether one particular signal has come.
struct AnimationSignalDelegate {
  explicit AnimationSignalDelegate(std::string signal) : signal(std::move(signal)) {}

  void Callback(const std::string& raised) { signalReceived = signalReceived || raised == signal; }

  std::string signal;
  bool signalReceived = false;
};

}  // namespace amber
