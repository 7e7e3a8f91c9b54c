#pragma once

#include <memory>

#include "foundation/commands/command.h"
#include "runtime/json/wire_object.h"

namespace hfi::core::session {

/// Turns incoming messages into the work that handles them.
class IMessageToCommandFactory {
 public:
  virtual ~IMessageToCommandFactory() = default;

  /// Null for a message that needs no command.
  virtual std::shared_ptr<commands::Command> Create(const std::shared_ptr<runtime::WireObject>& message) = 0;
};

}  // namespace hfi::core::session
