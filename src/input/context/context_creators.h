#pragma once

#include <optional>

#include "input/context/input_context.h"
#include "input/versioned_parent_transform.h"

namespace hfi::core::input::context {

/// Keeps an input context on the stack from one frame after it is enabled until it is disabled.
class CreateInputContext : public Component {
 public:
  /// Sets the layer, or with `combineLayers` adds to it. A live context is replaced a frame later.
  void UpdateContextLayer(int newLayer, bool combineLayers);

  Selectables initialSelectionPriority;
  std::vector<InputAction> inputActions;
  bool suppressGlobalInput = false;
  int layer = 0;
  /// Where the camera is looked for when none is set.
  std::string contextCameraTag = "MainCamera";
  Ref<runtime::Camera> contextCamera;
  /// Raised one frame after the push.
  Event<> OnContextCreated;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  virtual Selectables availableSelectables() const = 0;
  /// Called straight after the push.
  virtual void dirtyUpdate() {}

  const InputContextPtr& createdContext() const { return pushed->context; }

 private:
  struct Pushed {
    InputContextPtr context;
    Ref<InputContextManager> manager;
  };

  void createContext(const Ref<runtime::Camera>& camera);
  Routine pushNextFrame(InputContextPtr context);
  void removeContext();

  Transient<Pushed> pushed;
};

class CreateExplicitInputContext : public CreateInputContext {
 public:
  Selectables explicitAvailableSelectables;

 private:
  Selectables availableSelectables() const override { return explicitAvailableSelectables; }
};

/// Hides the selectables below its object from the hierarchical contexts above.
class TerminateHeirarchicalContextTree : public Component {};

/// Offers the selectables below some top objects, inactive ones included. It collects them again whenever a
/// `VersionedParentTransform` in those trees reports a change.
class CreateSubtreeInputContext : public CreateInputContext {
 protected:
  void OnEnable() override;
  void Update() override;

  virtual std::vector<Ref<Transform>> tops() const = 0;

 private:
  Selectables availableSelectables() const override;
  void dirtyUpdate() override;
  void findDynamicParents();
  std::uint64_t version() const;

  std::vector<Ref<VersionedParentTransform>> dynamicParentTransforms;
  std::uint64_t cachedVersion = std::numeric_limits<std::uint64_t>::max();
};

/// The usual creator: everything below its own object.
class CreateHeirarchicalInputContext : public CreateSubtreeInputContext {
 private:
  std::vector<Ref<Transform>> tops() const override { return {transform()}; }
};

class CreateMultiHeirarchyInputContext : public CreateSubtreeInputContext {
 public:
  std::vector<Ref<Transform>> hierarchyParents;

 private:
  std::vector<Ref<Transform>> tops() const override { return hierarchyParents; }
};

}  // namespace hfi::core::input::context

namespace hfi::core::input {

/// Puts the control first where the keys and the pad start, in the context made on or above `object`; and
/// where they go when they lose their place, as when a panel over the screen closes. For a control made after
/// its screen, which the screen's builder could not name.
void StartKeysAt(const SceneObject& object, const Ref<Selectable>& control);

}  // namespace hfi::core::input

namespace qiv::pomelo::ui {

/// Keeps a context without selectables in force while the canvas group on its object blocks the pointer.
class CreateBlockingInputContextForCanvasGroup : public hfi::core::input::context::CreateInputContext {
 private:
  void OnEnable() override {}
  /// A panel put away blocks nothing: its context must not go on holding the keys and the pad. The group is
  /// read afresh when it is back.
  void OnDisable() override {
    *cachedState = std::nullopt;
    CreateInputContext::OnDisable();
  }
  void Update() override;
  void OnDestroy() override { CreateInputContext::OnDisable(); }

  hfi::core::input::Selectables availableSelectables() const override { return {}; }

  Transient<std::optional<bool>> cachedState;
};

}  // namespace qiv::pomelo::ui
