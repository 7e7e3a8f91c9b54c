/*
 * Splits the activation decision in two: the public `ShouldModuleActivate` handles the forced
 * request and the `CanActivate` switch, and the protected `shouldModuleActivate` of the derived
 * class judges the input. A new kind of activator supplies the latter along with `Activated` and
 * `Deactivated`.
 */
#pragma once

#include "input/module/strategies.h"

namespace hfi::core::input::compositeModule::activation {

/// Decides when its module becomes the current one.
class ModuleActivator : public Component, public IModuleActivationStrategy {
 public:
  const std::string& StrategyName() const override { return activationStrategy; }
  // Not const, because the answer resets `forceActivationNextQuery`: ask twice after one
  // `ForceActivate` and the second answer depends on the input again.
  bool ShouldModuleActivate(const InputDetector& inputDetector) override;
  /// The next question is answered with yes, whatever `CanActivate` says.
  void ForceActivate() { forceActivationNextQuery = true; }

  std::string activationStrategy = kAnyStrategy;
  bool CanActivate = true;

 protected:
  virtual bool shouldModuleActivate(const InputDetector& inputDetector) const = 0;

 private:
  bool forceActivationNextQuery = false;
};

class ActivateModuleOnGamepadInput : public ModuleActivator {
 public:
  void Activated() override {}
  void Deactivated() override {}

 protected:
  bool shouldModuleActivate(const InputDetector& inputDetector) const override;
};

class ActivateModuleOnMouseOrTouchInput : public ModuleActivator {
 public:
  void Activated() override;
  void Deactivated() override;

 protected:
  bool shouldModuleActivate(const InputDetector& inputDetector) const override;
};

}  // namespace hfi::core::input::compositeModule::activation
