/*
 * Samples what lies under the mouse and turns button and hover changes into events. The first
 * request in a frame makes `sampled` cast the rays and build the hierarchy, and later requests in
 * that frame read the same result, so queries and events agree. `Update` replays the button
 * changes through `press` and `release`, which post first on the transform that was pressed and
 * then on the manager. Hover events come from `dispatchExitEnter`, which compares the hierarchy
 * with the one it saw at its previous call.
 */
#include "input/mouse/mouse_manager.h"

#include <algorithm>

#include "engine/app/hfi_application.h"
#include "engine/app/os_utils.h"
#include "engine/events/event_extensions.h"
#include "engine/raycast/ray_util.h"
#include "foundation/lookup/finder.h"
#include "runtime/device/screen.h"
#include "runtime/input/input.h"

namespace hfi::core::input {
namespace {

using runtime::Input, runtime::KeyCode, runtime::RuntimePlatform;
using Transforms = std::vector<Ref<Transform>>;

bool AskEngine(MouseButton button, MouseManager::ButtonRequestType request) {
  switch (request) {
    case MouseManager::ButtonRequestType::Current:
      return Input::GetMouseButton(button);
    case MouseManager::ButtonRequestType::Up:
      return Input::GetMouseButtonUp(button);
    case MouseManager::ButtonRequestType::Down:
      return Input::GetMouseButtonDown(button);
  }
  return false;
}

bool AskButton(MouseButton button, MouseManager::ButtonRequestType request) {
  // With Control held on a Mac the left button answers false for itself, so one physical press is
  // not reported as two buttons. The middle button is unaffected.
  if (button == MouseButton::Middle || !MouseManager::IsMacControlHeld()) return AskEngine(button, request);
  return button == MouseButton::Right &&
         (AskEngine(MouseButton::Right, request) || AskEngine(MouseButton::Left, request));
}

/// A slow frame must not cost a click, so it is enough if the frame before this one was in time.
bool IsWithin(double duration, double since) {
  // Now minus the delta is the time of the previous frame. With a duration of 0.3, a press at 10.0
  // and a release seen at 10.5 after a frame of 0.3, 10.2 is below 10.3 and the click counts.
  return Time::UnscaledNow() - Time::UnscaledDeltaTime() < since + duration;
}

/// Posts an E on each of `these` that is not among `those`; returns whether there was one.
template <class E>
bool PostOnDifference(const Transforms& these, const Transforms& those, const Ref<Transform>& target) {
  bool posted = false;
  for (const Ref<Transform>& transform : these) {
    if (std::ranges::count(those, transform) != 0) continue;
    events::DispatchEvent(transform, E(target));
    posted = true;
  }
  return posted;
}

/// The ancestors that stayed at the same height above the target, when something below them did not.
std::span<const Ref<Transform>> AncestorsOfChange(const Transforms& before, const Transforms& now) {
  // Both lists start at the target. The loop below indexes `before` with positions of `now`, so a
  // longer `now` has to leave here.
  if (now.size() > before.size()) return {};
  for (std::size_t index = now.size(); index-- > 0;) {
    // Runs from the far ancestors towards the target. From {A, P, R} to {B, P, R} the first
    // difference is at index 0, which gives {P, R}.
    if (now[index] != before[index]) return std::span(now).subspan(index + 1);
  }
  return {};
}

}  // namespace

MouseManager& MouseManager::Instance() { return Finder::FindOrThrow<MouseManager>(); }

bool MouseManager::GetMouseButton(MouseButton button) {
  return AskButton(button, ButtonRequestType::Current);
}

bool MouseManager::GetMouseButtonDown(MouseButton button) {
  return AskButton(button, ButtonRequestType::Down);
}

bool MouseManager::GetMouseButtonUp(MouseButton button) { return AskButton(button, ButtonRequestType::Up); }

bool MouseManager::IsMacControlHeld() {
  const RuntimePlatform platform = Engine::HFI::HFIApplication::platform();
  return (platform == RuntimePlatform::OSXPlayer || platform == RuntimePlatform::OSXEditor) &&
         (Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl));
}

int MouseManager::CountChanges(MouseButton button, bool wasDown) {
  const bool wentDown = GetMouseButtonDown(button);
  const bool wentUp = GetMouseButtonUp(button);
  // An even count leaves the button as it was, an odd one flips it. A button that was up and is up
  // again after a quick tap gives 2; one that was up, is held now and also came up in this frame
  // gives 3: down, up, down.
  if (GetMouseButton(button) == wasDown) return wentDown || wentUp ? 2 : 0;
  const bool wentBack = wasDown ? wentDown : wentUp;
  return wentBack ? 3 : 1;
}

bool MouseManager::IsMouseOnScreen() {
  const Vector2 mouse = Input::MousePosition();
  const Vector2 screen = runtime::Screen::Size();
  return mouse.x > 0 && mouse.y > 0 && mouse.x < screen.x && mouse.y < screen.y;
}

std::optional<CameraRaycastHit> MouseManager::FirstHit() {
  if (CurrentCollisions().empty()) return std::nullopt;
  return CurrentCollisions().front();
}

bool MouseManager::IsMouseOver(const Ref<Transform>& transform) {
  return std::ranges::count(Instance().sampled().hierarchy, transform) != 0;
}

void MouseManager::LoadCursor(const std::string& id, const std::string& path) {
  const std::string file = Engine::HFI::HFIApplication::dataPath() + "/" + path;
  if (OSUtils::LoadCursor(file, id)) {
    Instance().state->loadedCursors.push_back(id);
  } else {
    Log::Error("Failed to load cursor: " + file);
  }
}

void MouseManager::LoadCursors(const OrderedMap<std::string, std::string>& pathsByID) {
  for (const auto& [id, path] : pathsByID) {
    LoadCursor(id, path);
  }
}

void MouseManager::PushCursor(std::string name) { Instance().state->cursorStack.push_back(std::move(name)); }

void MouseManager::PopCursor(const std::string& name) {
  std::vector<std::string>& stack = Instance().state->cursorStack;
  // The search runs from the top, so the latest push of the name goes, even from beneath others:
  // popping A from {A, B, A} leaves {A, B}. `base()` points one past the match, hence the
  // `std::prev`.
  if (const auto last = std::find(stack.rbegin(), stack.rend(), name); last != stack.rend()) {
    stack.erase(std::prev(last.base()));
  } else {
    Log::Warning("Tried to remove a cursor that was not in the stack!");
  }
  if (stack.empty()) {
    Log::Warning("All Cursors removed from the stack!");
  }
}

void MouseManager::dispatchExitEnter() {
  const Transforms now = sampled().hierarchy;
  // The new hierarchy is stored before anything is posted, so a handler that calls this again in
  // the same frame finds no difference and posts nothing twice.
  const Transforms before = std::exchange(state->mouseWithin, now);

  const bool exited = PostOnDifference<MouseExitedEvent>(before, now, target());
  const bool entered = PostOnDifference<MouseEnteredEvent>(now, before, target());
  const auto ancestors = AncestorsOfChange(before, now);
  for (const Ref<Transform>& ancestor : ancestors) {
    events::DispatchEvent(ancestor, MouseChildChanged(target()));
  }
  if (exited || entered || !ancestors.empty()) {
    events::DispatchEvent(this, MouseWithinChanged());
  }
}

void MouseManager::Update() {
  for (const MouseButton button : buttons) {
    ButtonHistory& history = state->histories.at(static_cast<std::size_t>(button));
    // `press` and `release` flip `isDown`, so the steps alternate: a count of 3 from an up button
    // runs press, release, press.
    for (int changes = CountChanges(button, history.isDown); changes > 0; --changes) {
      if (history.isDown) {
        release(button, history);
      } else {
        press(button, history);
      }
    }
  }
}

const MouseManager::State& MouseManager::sampled() {
  // The frame is stamped before the rays are cast. A change of focus later in the same frame takes
  // effect with the next sample.
  if (std::exchange(state->sampledFrame, Time::FrameCount()) == Time::FrameCount()) return *state;

  std::vector<CameraRaycastHit>& hits = state->collisions.Data;
  // Hits and hierarchy are emptied before the focus is checked, so without the focus no old target
  // remains and the next `dispatchExitEnter` posts the exits.
  hits.clear();
  state->hierarchy.clear();
  if (state->hasFocus) {
    state->collisions = RayUtil::RacastQueryInAllCameras(Input::MousePosition(), true, std::move(hits));
  }
  if (!state->collisions.Data.empty()) {
    RayUtil::GetVisualHierarchy(state->collisions.Data.front().Hit.transform, state->hierarchy);
  }
  return *state;
}

Ref<Transform> MouseManager::target() {
  // `sampled()` has to run first, since it refreshes the hierarchy that is then read directly from
  // the state.
  return sampled().hierarchy.empty() ? nullptr : state->hierarchy.front();
}

void MouseManager::press(MouseButton button, ButtonHistory& history) {
  history.isDown = true;
  history.downTarget = target();
  history.downTime = Time::UnscaledNow();
  events::DispatchEvent(history.downTarget, MouseDownEvent(history.downTarget, button));
  events::DispatchEvent(this, MouseDown(button));
}

void MouseManager::release(MouseButton button, ButtonHistory& history) {
  const Ref<Transform> pressed = history.downTarget;
  const bool isClick = pressed && pressed == target() && IsWithin(TapDuration, history.downTime);
  // Reads the previous release, so it must come before `upTarget` and `upTime` are overwritten.
  // Clicks released at 1.0, 1.2 and 1.4 on one target give a click, a double click and a click, as
  // the second clears `upTime`.
  const bool isDoubleClick = isClick && pressed == history.upTarget && history.upTime &&
                             IsWithin(DoubleClickDuration, *history.upTime);
  history.isDown = false;
  history.upTarget = target();
  history.upTime = isDoubleClick ? std::nullopt : std::optional(Time::UnscaledNow());

  // Just the most specific event is posted on the pressed transform, since a double click derives
  // from a click and a click from an up event.
  if (isDoubleClick) {
    events::DispatchEvent(pressed, DoubleClickEvent(pressed, button));
  } else if (isClick) {
    events::DispatchEvent(pressed, MouseClickEvent(pressed, button));
  } else {
    events::DispatchEvent(pressed, MouseUpEvent(pressed, button));
  }
  events::DispatchEvent(this, MouseUp(button));
}

void CustomLayerMouseManagerOverride::GetHits(Vector3 screenPosition,
                                              std::vector<runtime::RaycastHit>& hits) {
  RayUtil::RaycastAllSortedIgnoreOverride(cam, screenPosition, layersToInclude, hits);
}

std::optional<CameraRaycastHit> CustomLayerMouseManagerOverride::GetBestHit(Vector3 screenPosition) {
  // `cam` must be set by now, as it is dereferenced here.
  const auto hit = RayUtil::RaycastNearest(*cam, screenPosition, layersToInclude);
  if (!hit) return std::nullopt;
  return CameraRaycastHit{cam, *hit};
}

}  // namespace hfi::core::input
