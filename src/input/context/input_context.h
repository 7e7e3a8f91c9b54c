#pragma once

#include <functional>
#include <map>
#include <span>

#include "input/actions/input_action.h"

namespace hfi::core::input::context {

/// What may be selected, and which actions fire, while one screen, panel or dialog is in front.
class InputContext : public IInputActionExecutor {
 public:
  /// Is asked anew for every initial selection. May be empty. What it answers is read at once, not kept.
  using SelectableSource = std::function<std::span<const Ref<Selectable>>()>;

  /// Throws if two actions share an input id.
  InputContext(Selectables availableSelectables, SelectableSource initialSelectionPriority,
               std::span<const InputAction> inputActions, bool suppressGlobalInput, int layer,
               Ref<runtime::Camera> camera = nullptr);

  /// A context in which nothing can be selected and no action fires.
  static std::shared_ptr<InputContext> GetBlockingInputContext(int layer = 0);

  const Selectables& AvailableSelectables() const { return availableSelectables; }
  void UpdateAvailableSelectables(Selectables selectables) { availableSelectables = std::move(selectables); }
  bool Contains(const Ref<Selectable>& selectable) const;
  /// The initial-selection candidates as they are now: a screen may name controls that it makes after the
  /// context, such as rows made from a template.
  std::span<const Ref<Selectable>> PrioritizedSelectables() const;
  bool SuppressGlobalInput() const { return suppressGlobalInput; }
  int Layer() const { return layer; }

  /// The first usable candidate if it is available, else the first usable one of the available.
  Ref<Selectable> GetInitialSelection() const;
  void ExecuteInput(const std::string& inputId, float value) override;
  void SetAxialNavigationCamera() const;

 private:
  Selectables availableSelectables;
  SelectableSource initialSelectionPriority;
  std::map<std::string, std::shared_ptr<EngineEventFloat>> inputActionLookup;
  bool suppressGlobalInput;
  int layer;
  Ref<runtime::Camera> contextCamera;
};

using InputContextPtr = std::shared_ptr<InputContext>;

/// Stacks contexts by layer. The newest context of the highest layer is the active one; each of the others
/// keeps the selection that it gets back when its turn comes.
class InputContextManager : public Component {
 public:
  InputContextPtr ActiveContext() const { return stack->empty() ? nullptr : stack->back().context; }
  bool Contains(const InputContextPtr& context) const;

  /// These throw for an absent context, and for one that is, or is not, on the stack already.
  void AddContext(const InputContextPtr& context);
  void PushContext(const InputContextPtr& context) { AddContext(context); }
  void RemoveContext(const InputContextPtr& context);

 private:
  struct Entry {
    InputContextPtr context;
    Ref<SceneObject> lastSelection;
  };

  void restoreSelection();

  /// By layer, then by age.
  Transient<std::vector<Entry>> stack;
};

}  // namespace hfi::core::input::context
