#pragma once

#include <vector>

#include "runtime/ui/widgets/selectable.h"

namespace runtime {

class ToggleGroup;

/// A control that is on or off, flipped by a click, a tap, a submit, or Space while it is selected. Every
/// flip, silent or not, also raises `onStateChanged`.
class Toggle : public Selectable,
               public IPointerClickHandler,
               public ISubmitHandler,
               public IUpdateSelectedHandler {
 public:
  bool IsOn() const { return isOn; }
  /// Raises `onValueChanged` if that is a change, after the group's other toggle has gone off.
  void SetIsOn(bool value) { set(value, Notify::Yes); }
  void SetIsOnWithoutNotify(bool value) { set(value, Notify::No); }

  const Ref<ToggleGroup>& Group() const { return group; }
  void SetGroup(Ref<ToggleGroup> value);

  /// Flips the toggle as the player would, if it is usable.
  virtual void Press();

  void OnPointerClick(PointerEventData& event) override;
  void OnSubmit(BaseEventData& event) override;
  void OnUpdateSelected(BaseEventData& event) override;

  /// Enabled while the toggle is on.
  Ref<Graphic> checkmark;
  Event<bool> onValueChanged;

 protected:
  void OnEnable() override;

 private:
  friend class ToggleGroup;
  enum class Notify { No, Yes };

  void set(bool value, Notify notify);
  void joinGroup();

  bool isOn = false;
  Ref<ToggleGroup> group;
};

/// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
 public:
  /// The toggle that is on, if any.
  Ref<Toggle> ActiveToggle() const;
  /// Works whatever `allowSwitchOff` says.
  void SetAllTogglesOff() { switchAllOff(Toggle::Notify::Yes); }

  /// Whether the toggle that is on may go off without another going on.
  bool allowSwitchOff = false;

 private:
  friend class Toggle;

  void switchAllOff(Toggle::Notify notify);
  void switchOthersOff(const Toggle* kept, Toggle::Notify notify);
  bool isOnBesides(const Toggle& toggle) const;

  std::vector<Ref<Toggle>> toggles;
};

}  // namespace runtime
