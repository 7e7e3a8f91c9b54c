#pragma once

#include <memory>
#include <string>

#include "data/composition/data_composition.h"
#include "data/composition/diagnostic_text.h"
#include "data/versioned/default_equality.h"
#include "data/versioned/read_only_wrappers.h"
#include "runtime/core/event.h"

namespace hfi::core::data {

/// The current choice of a screen. `SelectedData<>` selects a composition.
template <class T = std::shared_ptr<DataComposition>>
class SelectedData : public VersionedDataComponent {
 public:
  explicit SelectedData(T initialSelection = {}) : selected(std::move(initialSelection)) {}

  const T& Selected() const { return selected; }
  void SetSelected(T value) { setSelected(std::move(value)); }

  std::shared_ptr<DataComponent> Clone() const override { return std::make_shared<SelectedData>(selected); }
  std::string ToString() const override {
    return "[SelectedData: Selected = " + DiagnosticText(selected) + "]";
  }

  /// Raised after the counter has moved, and only for a different selection.
  runtime::Event<T> OnSelectionChanged;

 protected:
  virtual void setSelected(T value) {
    if (Tessel::utils::DefaultEquality::Equals(selected, value)) return;
    selected = std::move(value);
    markDirty();
    OnSelectionChanged.Invoke(selected);
  }

 private:
  T selected;
};

/// Tells a list that is shown again whether to return to where it was scrolled.
class ScrollPositionData : public DataComponent {
 public:
  explicit ScrollPositionData(bool restore) : ShouldRestoreScroll(restore) {}

  std::string ToString() const override;

  bool ShouldRestoreScroll;
};

/// Tags a composition with an identifier.
template <class T>
class IDComponent : public DataComponent {
 public:
  explicit IDComponent(T id) : ID(std::move(id)) {}

  operator const T&() const { return ID; }
  std::string ToString() const override {
    return runtime::Format("IDComponent[{0}]: {1}", runtime::TypeOf<T>().ShortName(), DiagnosticText(ID));
  }

  T ID;
};

}  // namespace hfi::core::data

namespace hfi::core::data::composition {

/// Animator parameters for a view to apply. A clone shares them with its original.
class AnimationSignalData : public VersionedDataComponent {
 public:
  using Names = readonlyWrappers::ReadOnlyHashSet<std::string>;

  /// The bool parameters that are on.
  Names SetBools() const { return Names(setBoolParams); }
  Names PendingTriggers() const { return Names(pendingTriggerParams); }

  void SetBool(const std::string& parameter, bool value);
  void SetTrigger(const std::string& parameter);
  void ConsumeTriggers();

  std::string ToString() const override;

 private:
  std::shared_ptr<Names::Members> setBoolParams = std::make_shared<Names::Members>();
  std::shared_ptr<Names::Members> pendingTriggerParams = std::make_shared<Names::Members>();
};

}  // namespace hfi::core::data::composition
