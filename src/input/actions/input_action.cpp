/*
 * Builds input actions and lists their ids. The event pointer doubles as the action's identity
 * when a dispatcher removes it, so the way it is copied matters.
 */
#include "input/actions/input_action.h"

namespace hfi::core {

InputAction::InputAction(std::string inputId, std::vector<std::string> additionalInputIds)
    : InputId(std::move(inputId)),
      AdditionalInputIds(std::move(additionalInputIds)),
      Action(std::make_shared<EngineEventFloat>()) {}

// Outside cloning, a copy can unregister what the original registered. A null event stays null
// either way.
InputAction::InputAction(const InputAction& other)
    : InputId(other.InputId),
      AdditionalInputIds(other.AdditionalInputIds),
      Action(other.Action && runtime::CloneMap::IsCloning()
                 ? std::make_shared<EngineEventFloat>(*other.Action)
                 : other.Action) {}

std::vector<std::string> InputAction::InputIds() const {
  // Duplicates are kept: an id listed twice is registered twice and fires the event twice per
  // input.
  std::vector<std::string> ids{InputId};
  ids.insert(ids.end(), AdditionalInputIds.begin(), AdditionalInputIds.end());
  return ids;
}

}  // namespace hfi::core
