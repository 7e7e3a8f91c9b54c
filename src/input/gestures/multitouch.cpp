/*
 * Follows the touches that are down and hands them to gestures that wait for a set number of
 * fingers. Reading a gesture leads back to the manager, which does the frame's work on the first
 * call and returns at once on later ones. That work drops ended touches, takes new ones and then
 * moves the positions on. Start and end events are sent from inside it, so a listener may read
 * gestures while it is under way.
 */
#include "input/gestures/multitouch.h"

#include <algorithm>

#include "engine/events/event_extensions.h"
#include "foundation/lookup/finder.h"
#include "runtime/core/format.h"

namespace hfi::core::input {

bool Gesture::Active() const {
  updateGesture();
  return isFull();
}

const std::vector<TouchPressPtr>& Gesture::GetTouches() const {
  updateGesture();
  return touches;
}

const TouchPressPtr& Gesture::GetPress(int index) const {
  updateGesture();
  if (index < 0 || index >= std::ssize(touches)) {
    throw ArgumentException(
        runtime::Format("Invalid index {0} for touch count of {1}", index, touches.size()));
  }
  return touches[index];
}

const Gesture::Positions& Gesture::GetPreviousPositionLookup() const {
  updateGesture();
  return previousPositions;
}

void Gesture::updateGesture() const {
  if (manager) {
    manager->updateGestures();
  }
}

void Gesture::add(const TouchPressPtr& touch) {
  // A touch can be offered twice: if a listener creates a gesture during takeNewTouches,
  // GetGesture adds the touch, and the loop there may then reach the same gesture.
  if (isFull() || cachedPositions.contains(touch)) return;
  touches.push_back(touch);
  cachedPositions[touch] = previousPositions[touch] = touch->Current().Position;
  markDirty();
  if (!isFull()) return;

  // The earlier fingers were not followed while they waited, and that way is no part of the gesture.
  for (const TouchPressPtr& each : touches) {
    cachedPositions[each] = previousPositions[each] = each->Current().Position;
  }
  events::DispatchEvent(this, GestureStartedEvent(shared_from_this()));
}

void Gesture::remove(const TouchPressPtr& touch) {
  const bool wasFull = isFull();
  if (std::erase(touches, touch) == 0) return;
  cachedPositions.erase(touch);
  previousPositions.erase(touch);
  markDirty();
  if (wasFull) {
    events::DispatchEvent(this, GestureEndedEvent(shared_from_this()));
  }
}

void Gesture::updatePreviousPositions() {
  if (!isFull()) return;
  // Both maps hold the same touches as the vector, so at() finds its key. A finger last seen at x
  // = 10 and now at 14 leaves 10 in previous and 14 in cached; the next update moves 14 into
  // previous.
  for (auto& [touch, cached] : cachedPositions) {
    if (Vector2& previous = previousPositions.at(touch); !runtime::Approximately(previous, cached)) {
      previous = cached;
      markDirty();
    }
    cached = touch->Current().Position;
  }
}

MultitouchInputManager& MultitouchInputManager::Find() {
  return Finder::FindOrThrow<MultitouchInputManager>();
}

std::shared_ptr<Gesture> MultitouchInputManager::GetGesture(int fingers) {
  if (!Initialized()) throw InvalidOperationException("Multitouch not Initialized!");
  updateGestures();

  std::shared_ptr<Gesture>& gesture = state->gestures[fingers];
  if (!gesture) {
    // Stored before any touch is added, because add can send an event whose listener may ask for
    // this gesture again.
    gesture = std::make_shared<Gesture>(this, fingers);
    for (const TouchPressPtr& touch : state->activeTouches) {
      gesture->add(touch);
    }
  }
  return gesture;
}

void MultitouchInputManager::updateGestures() {
  if (!state->inputManager || state->gestureUpdateFrame == Time::FrameCount()) return;
  // Stamped before the work, so that reads by listeners during it do not start it again.
  state->gestureUpdateFrame = Time::FrameCount();

  // Dropping comes first to free places: if B lifts as C lands, a two-finger gesture of A and B
  // ends and starts again with A and C in one frame.
  dropEndedTouches();
  takeNewTouches();
  for (const auto& [fingers, gesture] : state->gestures) {
    gesture->updatePreviousPositions();
  }
}

void MultitouchInputManager::dropEndedTouches() {
  std::vector<TouchPressPtr>& touches = state->activeTouches;
  for (std::size_t index = 0; index < touches.size();) {
    // A copy, since the erase below moves or destroys the element.
    const TouchPressPtr touch = touches[index];
    if (!touch->Up()) {
      ++index;
      continue;
    }
    std::erase(touches, touch);
    for (const auto& [fingers, gesture] : state->gestures) {
      gesture->remove(touch);
    }
  }
}

// The presses come oldest first, so appending keeps the touches in that order.
void MultitouchInputManager::takeNewTouches() {
  for (const PressPtr& press : state->inputManager->Presses()) {
    const auto touch = std::dynamic_pointer_cast<const TouchPress>(press);
    if (!touch || std::ranges::count(state->activeTouches, touch) != 0) continue;
    state->activeTouches.push_back(touch);
    for (const auto& [fingers, gesture] : state->gestures) {
      gesture->add(touch);
    }
  }
}

Vector2 GestureUtil::GetCenterPoint(const Gesture& gesture) {
  const std::vector<TouchPressPtr>& touches = gesture.GetTouches();
  Vector2 sum{};
  for (const TouchPressPtr& touch : touches) {
    sum += touch->Current().Position;
  }
  return touches.empty() ? sum : sum / static_cast<float>(touches.size());
}

float GestureUtil::GetAngle(Vector2 from, Vector2 to) {
  // The reversed difference gives -180 to 180, which the added half turn shifts to 0 to 360.
  // Straight right gives 360, up 90, and equal points 180.
  return glm::degrees(std::atan2(from.y - to.y, from.x - to.x)) + 180;
}

}  // namespace hfi::core::input
