/*
 * Flips toggles and holds a group to one choice. Clicks, submits and Space go through `Press` to
 * `set`, where the group's rule may refuse to let the last toggle go off. Turning one on makes the
 * group call `set` on the others, so listeners can run in the middle of a change.
 */
#include "runtime/ui/widgets/toggle.h"

#include <algorithm>

#include "runtime/core/scope_exit.h"
#include "runtime/input/input.h"

namespace runtime {

void Toggle::SetGroup(Ref<ToggleGroup> value) {
  if (group) std::erase(group->toggles, Ref(this));
  group = std::move(value);
  joinGroup();
}

void Toggle::Press() {
  if (IsUsable()) SetIsOn(!isOn);
}

void Toggle::OnPointerClick(PointerEventData& event) {
  if (event.IsLeftButton()) Press();
}

void Toggle::OnSubmit(BaseEventData& event) {
  if (!IsUsable()) return;
  event.Use();
  Press();
}

void Toggle::OnUpdateSelected(BaseEventData& event) {
  if (Input::GetKeyDown(KeyCode::Space)) OnSubmit(event);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  // A clone has its original's group, which does not know it yet.
  joinGroup();
  if (checkmark) checkmark->SetEnabled(isOn);
}

void Toggle::set(bool value, Notify notify) {
  if (isOn == value) return;
  // A disabled group neither refuses a switch-off here nor turns the others off.
  ToggleGroup* ruling = group && group->Enabled() ? group.Get() : nullptr;
  if (!value && ruling && IsActiveAndEnabled() && !ruling->allowSwitchOff && !ruling->isOnBesides(*this))
    return;

  // Set before the group turns the others off: without `allowSwitchOff`, each of them may go off
  // only while another toggle is on.
  isOn = value;
  if (checkmark) checkmark->SetEnabled(isOn);
  if (IsActiveAndEnabled()) onStateChanged.Invoke();
  if (value && ruling) ruling->switchOthersOff(this, notify);
  // A listener called above may have flipped this toggle back, and then `value` is out of date and
  // is not announced.
  if (notify == Notify::Yes && isOn == value) onValueChanged.Invoke(value);
}

void Toggle::joinGroup() {
  if (!group || std::ranges::count(group->toggles, Ref(this)) != 0) return;
  std::erase_if(group->toggles, [](const Ref<Toggle>& toggle) { return !toggle; });
  group->toggles.emplace_back(this);
  // A toggle that joins while on becomes the group's choice, and the one that was on goes off.
  if (isOn) group->switchOthersOff(this, Notify::Yes);
}

Ref<Toggle> ToggleGroup::ActiveToggle() const {
  const auto found =
      std::ranges::find_if(toggles, [](const Ref<Toggle>& each) { return each && each->IsOn(); });
  return found == toggles.end() ? nullptr : *found;
}

void ToggleGroup::switchAllOff(Toggle::Notify notify) {
  // Lifted for the duration, as `set` would otherwise refuse to turn off the last toggle that is
  // on.
  const ScopeExit restore(
      [this, allowed = std::exchange(allowSwitchOff, true)] { allowSwitchOff = allowed; });
  switchOthersOff(nullptr, notify);
}

void ToggleGroup::switchOthersOff(const Toggle* kept, Toggle::Notify notify) {
  // A copy, and a look at `kept` each time: listeners may change the group and its choice.
  for (const Ref<Toggle>& toggle : std::vector(toggles)) {
    if (kept && !kept->IsOn()) return;
    if (toggle && toggle != kept) toggle->set(false, notify);
  }
}

bool ToggleGroup::isOnBesides(const Toggle& toggle) const {
  return std::ranges::any_of(
      toggles, [&](const Ref<Toggle>& other) { return other && other != &toggle && other->IsOn(); });
}

}  // namespace runtime
