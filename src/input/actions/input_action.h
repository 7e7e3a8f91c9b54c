#pragma once

#include <memory>
#include <string>
#include <vector>

#include "input/ui_names.h"

namespace hfi::core {

/// An event, and the input ids that fire it: with 0 for a button, with its value for an axis.
/// Copies share the event, except that a cloned component gets one of its own.
struct InputAction {
  /// Without an event.
  InputAction() = default;
  /// With a new event to bind listeners to.
  explicit InputAction(std::string inputId, std::vector<std::string> additionalInputIds = {});
  InputAction(const InputAction& other);
  InputAction& operator=(const InputAction&) = default;

  std::vector<std::string> InputIds() const;

  std::string InputId;
  std::vector<std::string> AdditionalInputIds;
  std::shared_ptr<EngineEventFloat> Action;
};

class IInputActionExecutor {
 public:
  virtual ~IInputActionExecutor() = default;
  virtual void ExecuteInput(const std::string& inputId, float value) = 0;
};

}  // namespace hfi::core
