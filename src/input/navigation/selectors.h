#pragma once

#include <optional>

#include "input/module/strategies.h"
#include "input/versioned_parent_transform.h"

namespace hfi::core::input::compositeModule::selectOnActivation {

/// The base of the components that choose the selection when a module becomes current.
class OnActivationSelector : public Component, public ISelectOnActivationStrategy {
 public:
  const std::string& StrategyName() const override { return initialSelectionStrategy; }

  std::string initialSelectionStrategy = kAnyStrategy;
};

/// Takes the first of these that the active context allows: the selection, the module's earlier selection,
/// the context's initial selection and the event system's first-selected object.
class ContextualOnActivationSelector : public OnActivationSelector {
 public:
  Ref<SceneObject> GetSelection(const Ref<SceneObject>& lastSelectionOnDeactivation) override;
};

}  // namespace hfi::core::input::compositeModule::selectOnActivation

namespace hfi::core::input::ui::selectable {

/// Selects one of the usable elements below a parent, as far as the active context and module allow.
class SelectInHierarchy : public Component {
 public:
  void Event_SelectInHierarchy();
  /// Counts the usable elements only.
  void Event_SelectIndexInHierarchy(int index);
  void Event_ResetLastSelected() { candidateLastSeenSelected = nullptr; }

  /// Unless set, the one on its own object.
  Ref<VersionedParentTransform> hierarchyParent;
  /// Prefers the element that was last seen selected there.
  bool reuseLastSelected = false;
  Event<> onSelectionSucceeded;
  Event<> onSelectionFailed;

 private:
  void Awake() override;
  void Update() override;

  const Selectables& candidates();
  void report(const Ref<Selectable>& chosen);

  Selectables cachedCandidateSelectables;
  Transient<std::optional<std::uint64_t>> cachedVersion;
  Ref<Selectable> candidateLastSeenSelected;
};

}  // namespace hfi::core::input::ui::selectable
