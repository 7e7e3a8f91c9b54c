/*
 * Turns the polled state of buttons and fingers into press objects and a list of begin and end
 * actions. Sample() first calls beginSample(), which stamps the frame and clears the previous
 * actions, then moves the presses on. They live between frames in a map by button or finger id,
 * and those still down are appended to the caller's list.
 */
#include "input/presses/press_interpreters.h"

#include <algorithm>

#include "input/mouse/mouse_manager.h"
#include "runtime/input/input.h"

namespace hfi::core::input {

using runtime::Input, runtime::Touch, runtime::TouchPhase;

const std::vector<PressAction>& PressInterpreter::Actions() const {
  requireSampled();
  return actions;
}

void PressInterpreter::beginSample() {
  // A second pass would clear this frame's actions and apply the same changes again.
  if (lastSampleFrame == Time::FrameCount()) throw InvalidOperationException("Already sampled this frame!");
  lastSampleFrame = Time::FrameCount();
  actions.clear();
}

void PressInterpreter::requireSampled() const {
  if (lastSampleFrame != Time::FrameCount())
    throw InvalidOperationException("You have not sampled this frame!");
}

void MousePressInterpreter::Sample(std::vector<PressPtr>& presses) {
  beginSample();
  // Sampled in place: the mouse is read in every frame, and mostly rests.
  InputUtil::Resample(current, Input::MousePosition().x, Input::MousePosition().y);
  for (const MouseButton button : MouseManager::buttons) {
    // The first access creates a null entry. The reference lets either branch below replace the
    // button's press in place.
    std::shared_ptr<MousePress>& press = buttonPresses[button];
    if (provider) {
      provider->GetMouseActions(actions, button, current, updatePresses, press);
    } else {
      followButton(button, press);
    }
    if (press) {
      press->SetCurrent(current);
      presses.push_back(press);
    }
  }
}

void MousePressInterpreter::followButton(MouseButton button, std::shared_ptr<MousePress>& press) {
  // Each change flips the button between down and up. Two changes on a held button end its press
  // and begin another; two on a released one make a whole click, which shows up in the actions but
  // leaves no press to append.
  for (int changes = MouseManager::CountChanges(button, press != nullptr); changes > 0; --changes) {
    if (press) {
      press->SetUp(current);
      actions.push_back({.Down = false, .Press = std::exchange(press, nullptr)});
    } else {
      press = std::make_shared<MousePress>(updatePresses, current, button);
      actions.push_back({.Down = true, .Press = press});
    }
  }
}

const InputSample& MousePressInterpreter::Current() const {
  requireSampled();
  return current;
}

std::map<MouseButton, std::shared_ptr<const MousePress>> MousePressInterpreter::ActivePresses() const {
  requireSampled();
  std::map<MouseButton, std::shared_ptr<const MousePress>> active(buttonPresses.begin(), buttonPresses.end());
  std::erase_if(active, [](const auto& entry) { return !entry.second; });
  return active;
}

void TouchPressInterpreter::Sample(std::vector<PressPtr>& presses) {
  beginSample();
  for (const Touch& touch : Input::Touches()) {
    const InputSample sample = InputUtil::GetSample(touch.position.x, touch.position.y);
    std::shared_ptr<TouchPress>& press = activePresses[touch.fingerId];
    // The id of a cancelled finger can be given out again in the very next frame.
    if (press && touch.phase == TouchPhase::Began) {
      // The old press ends at its own last sample, as the new finger's position says nothing about
      // it. Current() runs the updater, which returns at once because the manager has already
      // stamped the frame.
      end(press, press->Current());
      press = nullptr;
    }
    // Goes by the missing press and not by the Began phase, so a finger first seen in a later
    // phase gets a press too.
    if (!press) {
      press = std::make_shared<TouchPress>(updatePresses, sample, touch.fingerId);
      actions.push_back({.Down = true, .Press = press});
    }

    // A finger first seen as Ended begins and ends in this pass and yields both actions. An ended
    // press must not reach SetCurrent, which would throw.
    if (touch.phase == TouchPhase::Ended) {
      end(press, sample);
      activePresses.erase(touch.fingerId);
    } else {
      press->SetCurrent(sample);
    }
  }

  // The loop above ends a press only on Began or Ended. A finger that is cancelled has its press
  // ended here, once its id is no longer among the touches. This has to precede the appending, or
  // presses that are over would be listed as down.
  endVanishedTouches();
  for (const auto& [finger, press] : activePresses) {
    presses.push_back(press);
  }
}

void TouchPressInterpreter::endVanishedTouches() {
  for (auto entry = activePresses.begin(); entry != activePresses.end();) {
    const auto& [finger, press] = *entry;
    if (std::ranges::count(Input::Touches(), finger, &Touch::fingerId) != 0) {
      ++entry;
    } else {
      end(press, press->Current());
      entry = activePresses.erase(entry);
    }
  }
}

// Leaves the map alone, so the caller must erase or replace the entry, or the next write to that
// press throws. The action shares ownership and keeps the press alive after that.
void TouchPressInterpreter::end(const std::shared_ptr<TouchPress>& press, const InputSample& sample) {
  press->SetUp(sample);
  actions.push_back({.Down = false, .Press = press});
}

std::map<int, TouchPressPtr> TouchPressInterpreter::ActivePresses() const {
  requireSampled();
  return {activePresses.begin(), activePresses.end()};
}

}  // namespace hfi::core::input
