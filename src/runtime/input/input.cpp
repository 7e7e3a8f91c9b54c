/*
 * Answers questions about input from the one shared `InputState`, which the feed fills once per
 * frame. Keys, text, mouse and touches are plain reads of it, so the answers agree for the whole
 * frame. Named buttons and axes first look up an `InputBinding` and then test its keys in the same
 * state. The setters here write only settings and the keyboard request, which the feed and the
 * window read later.
 */
#include "runtime/input/input.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "runtime/core/exceptions.h"
#include "runtime/core/statics.h"
#include "runtime/input/input_state.h"

namespace runtime {
namespace {

// Below this a stick counts as at rest. From it on the value passes unscaled, so an axis jumps
// from 0 to 0.25.
constexpr float kStickDeadZone = 0.25F;
// Turns pixels or notches into axis units: a mouse move of 30 pixels gives 3.
constexpr float kMouseAxisScale = 0.1F;

// `std::less<>` lets a `std::string_view` be looked up without building a string.
struct Bindings {
  using enum KeyCode;
  std::map<std::string, InputBinding, std::less<>> byName{
      {"Horizontal", {{RightArrow, PadRight}, {LeftArrow, PadLeft}, PadAxis::LeftX}},
      {"Vertical", {{UpArrow, PadUp}, {DownArrow, PadDown}, PadAxis::LeftY}},
      {"PadHorizontal", {.padAxis = PadAxis::LeftX}},
      {"PadVertical", {.padAxis = PadAxis::LeftY}},
      {"PadScroll", {.padAxis = PadAxis::RightY}},
      {"Submit", {.positive = {Return, KeypadEnter, PadSouth}}},
      {"Cancel", {.positive = {Escape, PadEast}}},
      {"Fire1", {.positive = {Mouse0, LeftControl, PadSouth}}},
  };
};

InputState& state() { return InputState::Get(); }

// A value outside the set reads as not pressed; a negative one turns into a huge index and fails
// the same test.
bool isSet(const InputState::Keys& keys, KeyCode key) {
  const auto index = static_cast<std::size_t>(key);
  return index < keys.size() && keys[index];
}

bool anySet(const InputState::Keys& keys, const std::vector<KeyCode>& among) {
  return std::ranges::any_of(among, [&](KeyCode key) { return isSet(keys, key); });
}

// Null for an unknown name, which callers treat as at rest.
const InputBinding* findBinding(std::string_view name) {
  const auto& byName = Static<Bindings>().byName;
  const auto found = byName.find(name);
  return found == byName.end() ? nullptr : &found->second;
}

// Both directions count, so "Horizontal" is a pressed button for the left arrow too. The pad axis
// does not take part.
bool anyBoundKeySet(const InputState::Keys& keys, std::string_view name) {
  const InputBinding* binding = findBinding(name);
  return binding && (anySet(keys, binding->positive) || anySet(keys, binding->negative));
}

/// A tap that is already over still counts for the frame in which it is reported.
float keyDirection(const std::vector<KeyCode>& keys) {
  return anySet(state().held, keys) || anySet(state().down, keys) ? 1.0F : 0.0F;
}

}  // namespace

InputState& InputState::Get() { return Static<InputState>(); }

bool Input::GetKey(KeyCode key) { return isSet(state().held, key); }
bool Input::GetKeyDown(KeyCode key) { return isSet(state().down, key); }
bool Input::GetKeyUp(KeyCode key) { return isSet(state().up, key); }

bool Input::AnyKey() {
  constexpr int kOtherDevices = kKeyCodeCount - static_cast<int>(KeyCode::Mouse0);
  // The shift pushes the bits from `Mouse0` upwards off the end. With 10 codes and `Mouse0` at 6,
  // it moves by 4 and only codes 0 to 5 remain. This needs mouse and pad codes to come after those
  // of the keyboard.
  return ((state().held | state().down) << kOtherDevices).any();
}

bool Input::ShiftHeld() { return GetKey(KeyCode::LeftShift) || GetKey(KeyCode::RightShift); }
bool Input::ControlHeld() { return GetKey(KeyCode::LeftControl) || GetKey(KeyCode::RightControl); }

// This reference and the spans below look into the shared state, which the next frame rewrites.
// Copy what has to last longer.
const std::string& Input::TypedText() { return state().typedText; }
std::span<const Keystroke> Input::Keystrokes() { return state().keystrokes; }

Vector2 Input::MousePosition() { return state().mousePosition; }
Vector2 Input::MouseScrollDelta() { return state().wheel; }

std::span<const Touch> Input::Touches() { return state().touches; }

// The index is a place in this frame's list, not a finger id: once finger 0 has gone, finger 1 is
// at index 0.
Touch Input::GetTouch(int index) {
  if (index < 0 || index >= TouchCount()) {
    throw OutOfRangeException("There is no touch at that index.");
  }
  return state().touches[static_cast<std::size_t>(index)];
}

bool Input::TouchSupported() { return state().touchScreen; }
bool Input::MultiTouchEnabled() { return state().multiTouch; }
// Turning this off keeps later fingers from joining; touches already down carry on.
void Input::SetMultiTouchEnabled(bool enabled) { state().multiTouch = enabled; }
bool Input::SimulateMouseWithTouches() { return state().simulateMouse; }
void Input::SetSimulateMouseWithTouches(bool simulate) { state().simulateMouse = simulate; }

// Replaces the whole binding of that name instead of adding keys to it.
void Input::Bind(std::string name, InputBinding binding) {
  Static<Bindings>().byName.insert_or_assign(std::move(name), std::move(binding));
}

bool Input::GetButton(std::string_view name) { return anyBoundKeySet(state().held, name); }
// One key is enough: a second key of the same binding reports down while the first is still held,
// and up likewise.
bool Input::GetButtonDown(std::string_view name) { return anyBoundKeySet(state().down, name); }
bool Input::GetButtonUp(std::string_view name) { return anyBoundKeySet(state().up, name); }

float Input::GetAxis(std::string_view name) {
  // The mouse names are answered before the bindings, so binding one of them does not change its
  // axis.
  if (name == "Mouse X") return state().mouseDelta.x * kMouseAxisScale;
  if (name == "Mouse Y") return state().mouseDelta.y * kMouseAxisScale;
  if (name == "Mouse ScrollWheel") return state().wheel.y * kMouseAxisScale;

  const InputBinding* binding = findBinding(name);
  if (!binding) return 0;
  const float fromKeys = keyDirection(binding->positive) - keyDirection(binding->negative);
  // Keys win over the stick. If opposite keys cancel out, 1 - 1 = 0, and the stick decides.
  if (fromKeys != 0 || !binding->padAxis) return fromKeys;
  const float fromStick = state().padAxes[static_cast<std::size_t>(*binding->padAxis)];
  return std::abs(fromStick) < kStickDeadZone ? 0 : fromStick;
}

// Only notes the wish. The window compares it with the last one when it checks, so a close and an
// open in between cause no flicker.
void OnScreenKeyboard::Open() { state().keyboardRequested = true; }
void OnScreenKeyboard::Close() { state().keyboardRequested = false; }
bool OnScreenKeyboard::Requested() { return state().keyboardRequested; }
bool OnScreenKeyboard::Visible() { return state().keyboardRequested && state().touchScreen; }
bool OnScreenKeyboard::Done() { return state().keyboardDone; }

}  // namespace runtime
