#pragma once

#include <optional>
#include <span>
#include <string>

#include "input/detection/input_detector.h"
#include "input/ui_names.h"

// The parts from which a `CompositeInputModule` is put together. Each is a component on the module's object.
namespace hfi::core::input::compositeModule {

/// A strategy of this name serves whichever name is asked for.
inline constexpr const char* kAnyStrategy = "Any";

class ISearchableStrategy {
 public:
  virtual ~ISearchableStrategy() = default;
  virtual const std::string& StrategyName() const = 0;
};

class IModuleActivationStrategy : public ISearchableStrategy {
 public:
  virtual bool ShouldModuleActivate(const InputDetector& inputDetector) = 0;
  virtual void Activated() = 0;
  virtual void Deactivated() = 0;
};

class ISelectOnActivationStrategy : public ISearchableStrategy {
 public:
  virtual Ref<SceneObject> GetSelection(const Ref<SceneObject>& lastSelectionOnDeactivation) = 0;
};

class ISelectionNavigationStrategy : public ISearchableStrategy {
 public:
  using Candidates = std::span<const Ref<Selectable>>;

  /// The new selection, which may be nothing, if the selection is to change.
  virtual std::optional<Ref<Selectable>> GetSelectionNavigation(const InputDetector& inputDetector,
                                                                const Ref<Selectable>& currentSelection,
                                                                Candidates validSelectables,
                                                                Candidates prioritizedSelectables) = 0;
};

class IEventDispatchStrategy : public ISearchableStrategy {
 public:
  /// Whether the events used up this frame's input.
  virtual bool DispatchEvents(const InputDetector& inputDetector, EventSystem& eventSystem) = 0;
};

namespace inputLocks {

/// While any lock of a module is locked, the module does nothing.
class ILockInputProcessing {
 public:
  virtual ~ILockInputProcessing() = default;
  virtual bool IsInputLocked() const = 0;
};

}  // namespace inputLocks
}  // namespace hfi::core::input::compositeModule
