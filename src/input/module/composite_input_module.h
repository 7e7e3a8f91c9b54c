#pragma once

#include <memory>

#include "input/actions/global_input.h"
#include "input/context/input_context.h"
#include "input/module/strategies.h"

namespace hfi::core::input::compositeModule {

namespace eventDispatch {
class PointerEventDispatcher;
}

/// An input module made of four strategies, which it finds by name on its object when it wakes. In each
/// frame it navigates, or else dispatches events, or else fires input actions.
class CompositeInputModule final : public runtime::InputModule {
 public:
  bool AllowPersistentSelection() const { return allowPersistentSelection; }
  const std::string& TypeIdentifier() const { return typeIdentifier; }
  const Ref<input::InputDetector>& InputDetector() const { return inputDetector; }
  /// Null without a pointer dispatcher, or for a pointer that it does not know.
  std::shared_ptr<PointerEventData> PointerForIndex(int pointerIndex) const;

  void RegisterInputProcessingLock(const Ref<inputLocks::ILockInputProcessing>& lock);
  void UnregisterInputProcessingLock(const Ref<inputLocks::ILockInputProcessing>& lock);
  std::string ToString() const;

  bool ShouldActivateModule() override;
  void ActivateModule() override;
  void DeactivateModule() override;
  void Process() override;
  /// A click counts from the first; the pad button that brings up the selection does not also press it.
  bool ProcessesActivatingInput() const override { return pointer && eventDispatcher == pointer; }
  bool IsPointerOverSceneObject(int pointerIndex) override;

  std::string activationStrategy;
  std::string initialSelectionStrategy;
  std::string navigationStrategy;
  std::string eventDispatchStrategy;
  /// While false, only an input field stays selected beyond the frame.
  bool allowPersistentSelection = true;
  /// A module takes over at once from one of the same identity that went with its scene.
  std::string persistenceIdentifier;
  std::string typeIdentifier;

 private:
  void Awake() override;

  template <std::derived_from<ISearchableStrategy> Strategy>
  Ref<Strategy> findStrategy(const std::string& name) const;
  context::InputContextPtr activeContext() const;
  bool isLocked() const;
  bool navigate(EventSystem& system);
  void executeInputActions();
  void executeInputActions(IInputActionExecutor& executor) const;

  Ref<input::InputDetector> inputDetector;
  Ref<IModuleActivationStrategy> moduleActivator;
  Ref<ISelectOnActivationStrategy> onActivationSelector;
  Ref<ISelectionNavigationStrategy> selectionNavigator;
  Ref<IEventDispatchStrategy> eventDispatcher;
  Ref<context::GlobalInputDispatcher> globalInputDispatcher;
  Ref<context::InputContextManager> contextManager;
  Ref<eventDispatch::PointerEventDispatcher> pointer;
  Ref<SceneObject> lastSelectedSceneObjectWhileActive;
  std::vector<Ref<inputLocks::ILockInputProcessing>> inputProcessingLocks;
};

}  // namespace hfi::core::input::compositeModule
