#pragma once

#include <map>

#include "foundation/commands/command.h"
#include "input/actions/input_action.h"

namespace hfi::core::input::context {

/// Holds the actions that fire whichever context is active, unless that context suppresses them.
class GlobalInputDispatcher : public Component, public IInputActionExecutor {
 public:
  void RegisterInput(const InputAction& inputAction);
  /// Throws for an id that nothing was ever registered for.
  void UnregisterInput(const InputAction& inputAction);
  /// In the order of registration. What the actions register or unregister counts from the next call on.
  void ExecuteInput(const std::string& inputId, float value) override;

 private:
  Transient<std::map<std::string, std::vector<std::shared_ptr<EngineEventFloat>>>> inputActionLookup;
};

/// Keeps its actions registered from the first frame after it is enabled until it is disabled.
class RegisterGlobalInputActions : public Component {
 public:
  std::vector<InputAction> inputActions;

 private:
  void Update() override;
  void OnDisable() override;

  Transient<Ref<GlobalInputDispatcher>> registeredWith;
  Transient<bool> updatedAfterEnable;
};

/// Ends once one of its input ids has fired as a global action. It waits for an event system if it must.
class UntilGlobalInputAction : public commands::Command, public commands::IReceivesInterrupt {
 public:
  explicit UntilGlobalInputAction(std::string inputId, std::vector<std::string> inputIds = {})
      : action(std::move(inputId), std::move(inputIds)) {}

  void Interrupted() override { cleanUp(); }

 private:
  Routine execute() override;
  void cleanUp();

  InputAction action;
  bool fired = false;
  Ref<GlobalInputDispatcher> inputDispatcher;
};

}  // namespace hfi::core::input::context
