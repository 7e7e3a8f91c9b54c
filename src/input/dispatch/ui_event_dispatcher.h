#pragma once

#include "input/module/strategies.h"

namespace hfi::core::input::compositeModule::eventDispatch {

/// The base of the components that turn a frame's input into interface events.
class UIEventDispatcher : public Component, public IEventDispatchStrategy {
 public:
  const std::string& StrategyName() const override { return eventDispatchStrategy; }

  std::string eventDispatchStrategy = kAnyStrategy;
};

}  // namespace hfi::core::input::compositeModule::eventDispatch
