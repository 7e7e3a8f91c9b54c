/*
 * Flips an animator flag when a held key combination is broken, and keeps a default time scale and
 * a slow-down switch.
 */
#include "engine/debug/debug_switches.h"

#include <algorithm>

#include "runtime/animation/animator.h"
#include "runtime/input/input.h"

using runtime::Animator, runtime::Input;

void ToggleParameterOnKeyPress::OnAttached() { sceneObject().GetOrAddComponent<Animator>(); }

void ToggleParameterOnKeyPress::Update() {
  const auto wasHeld = [](runtime::KeyCode key) { return Input::GetKey(key) || Input::GetKeyUp(key); };
  // With Tab and LeftShift held, releasing Tab flips the flag; releasing LeftShift a frame later
  // does not, as Tab no longer counts as held.
  if (std::ranges::any_of(KeyCombination, Input::GetKeyUp) && std::ranges::all_of(KeyCombination, wasHeld)) {
    const Ref<Animator> animator = GetComponent<Animator>();
    animator->SetBool(ParameterName, !animator->GetBool(ParameterName));
  }
}

namespace hfi::core::debug {

void Timelord::SetDefaultTimeScale(float scale) {
  defaultTimeScale = scale;
  Time::SetTimeScale(scale);
}

void Timelord::SetSlowDownActive(bool active) {
  if (!active || !speedUpActive) {
    slowDownActive = active;
  }
}

}  // namespace hfi::core::debug
