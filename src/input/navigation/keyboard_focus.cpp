#include "input/navigation/keyboard_focus.h"

#include <algorithm>

#include "input/context/input_context.h"
#include "input/module/event_system_extensions.h"
#include "input/navigation/advanced_selectable_navigation.h"
#include "input/navigation/tab_navigation.h"
#include "runtime/ui/widgets/input_field.h"

namespace hfi::core::input {
namespace {

using runtime::Input, runtime::InputField, runtime::KeyCode;

constexpr std::array kEnters{KeyCode::Return, KeyCode::KeypadEnter};

/// Where the mouse or a finger came down in this frame.
std::optional<Vector2> pressPoint() {
  if (Input::GetMouseButtonDown(runtime::MouseButton::Left)) return Input::MousePosition();
  for (const runtime::Touch& touch : Input::Touches()) {
    if (touch.phase == runtime::TouchPhase::Began) return touch.position;
  }
  return std::nullopt;
}

void leaveFieldOnPressOutside(EventSystem& system, const Ref<SceneObject>& selectedBefore) {
  const std::optional<Vector2> point = pressPoint();
  const Ref<InputField> field = point ? FindOn<InputField>(system.SelectedObject()) : nullptr;
  // A field that was selected in this very frame got its focus from the click.
  if (!field || system.SelectedObject() != selectedBefore) return;
  if (!field->rectTransform().ContainsScreenPoint(*point)) system.SetSelectedObject(nullptr);
}

Ref<Selectable> nextInTabOrder(const Ref<Selectable>& current) {
  const auto manager = FindOnEventSystem<context::InputContextManager>();
  const context::InputContextPtr context = manager ? manager->ActiveContext() : nullptr;
  Selectables order = context ? context->AvailableSelectables() : runtime::FindComponentsOfType<Selectable>();
  std::erase_if(order, std::not_fn(IsValidForNavigation));
  if (order.empty()) return nullptr;
  if (Input::ShiftHeld()) std::ranges::reverse(order);

  const auto place = std::ranges::find(order, current);
  if (place == order.end() && context) {
    // Nothing is selected yet: begin where the screen says, as the arrows and the pad do.
    const auto prioritized = context->PrioritizedSelectables();
    const auto preferred = std::ranges::find_if(
        prioritized, [&order](const auto& each) { return std::ranges::count(order, each) != 0; });
    if (preferred != prioritized.end()) return *preferred;
  }
  return place == order.end() || std::next(place) == order.end() ? order.front() : *std::next(place);
}

/// What a mouse button or a finger holds stays the pointer's until it is let go.
bool pointerIsHeld() {
  constexpr std::array kButtons{runtime::MouseButton::Left, runtime::MouseButton::Right,
                                runtime::MouseButton::Middle};
  return std::ranges::any_of(kButtons, Input::GetMouseButton) || Input::TouchCount() != 0;
}

/// A nudge of the mouse does not count while someone types.
bool pointerTakesOver(const InputDetector& detector) {
  return detector.GetAnyTouchActive() || detector.GetAnyMouseButtonDown() ||
         (detector.GetMouseMoved() && !IsTextEntryInProgress());
}

}  // namespace

bool ActivateModuleOnGamepadOrArrowKeys::shouldModuleActivate(const InputDetector& inputDetector) const {
  constexpr std::array kArrows{KeyCode::LeftArrow, KeyCode::UpArrow, KeyCode::RightArrow, KeyCode::DownArrow};
  // Enter with nothing selected is the pad's confirm with nothing selected: it shows where the screen begins.
  const bool confirmsNothing =
      enterWentDownOnNothing && std::ranges::any_of(kEnters, Input::GetKeyUp) && !SelectedObject();
  return ActivateModuleOnGamepadInput::shouldModuleActivate(inputDetector) ||
         ((std::ranges::any_of(kArrows, Input::GetKeyUp) || confirmsNothing) && !IsTextEntryInProgress() &&
          !pointerIsHeld());
}

void ActivateModuleOnGamepadOrArrowKeys::LateUpdate() {
  if (std::ranges::any_of(kEnters, Input::GetKeyDown)) enterWentDownOnNothing = nothingSelectedLastFrame;
  nothingSelectedLastFrame = !SelectedObject();
}

bool ActivateModuleOnPointerUnlessTyping::shouldModuleActivate(const InputDetector& inputDetector) const {
  return pointerTakesOver(inputDetector);
}

void KeyboardFocus::Update() {
  const Ref<EventSystem> system = GetComponent<EventSystem>();
  if (!system || system != EventSystem::Current()) return;
  leaveFieldOnPressOutside(*system, selectedLastFrame);
  noteTyping();
  if (!Input::GetKeyDown(KeyCode::Tab)) return;

  const Ref<SceneObject> selected = system->SelectedObject();
  if (!FindOn<TabNavigation>(selected)) {
    const Ref<Selectable> next = nextInTabOrder(FindOn<Selectable>(selected));
    if (next) next->Select();
  }
  StartRoutine(keepSelection());
}

void KeyboardFocus::noteTyping() {
  const auto detector = GetComponent<InputDetector>();
  if (detector && pointerTakesOver(*detector)) {
    typedLast = false;
  } else if (!Input::Keystrokes().empty() && FindOn<InputField>(selectedLastFrame)) {
    typedLast = true;
  }
}

void KeyboardFocus::selectInOpenedContext() {
  const auto manager = GetComponent<context::InputContextManager>();
  const context::InputContextPtr active = manager ? manager->ActiveContext() : nullptr;
  const context::InputContextPtr before = std::exchange(activeLastFrame, active).lock();
  // Only one that opened over another: a screen that took the place of the last one starts as it will.
  const bool opened = active && active != before && before && manager->Contains(before);
  if (!opened || !typedLast || !navigationActivator || SelectedObject() || IsGamepadInUse()) return;
  navigationActivator->ForceActivate();
}

void KeyboardFocus::LateUpdate() {
  if (GetComponent<EventSystem>() == EventSystem::Current()) selectInOpenedContext();
  selectedLastFrame = SelectedObject();
}

Routine KeyboardFocus::keepSelection() {
  co_yield WaitForEndOfFrame{};
  const Ref<SceneObject> reached = SelectedObject();
  const bool wouldStay =
      FindOn<InputField>(reached) || GetCurrentModuleType(EventSystem::Current()) == kGamepadModuleType;
  if (!reached || wouldStay || !navigationActivator) co_return;

  navigationActivator->ForceActivate();
  co_yield NextFrame{};
  SelectIfAllowed(EventSystem::Current(), reached);
}

}  // namespace hfi::core::input
