/*
 * Routes press events to processors kept per transform. PressDispatcher subscribes its
 * PressProcessors to the manager; a start creates the processors that are missing for the
 * transforms under the down position, and an end reaches only those that exist. The update in
 * every frame runs the processors and then drops the idle ones.
 */
#include "input/presses/press_processors.h"

#include "engine/events/event_extensions.h"

namespace hfi::core::input {

void PressProcessor::Process(const PressEvent& event) {
  if (!event.Press->Down().Contains(transform))
    throw ArgumentException("Press.Down does not contain transform.");
  if (dynamic_cast<const PressStartedEvent*>(&event)) {
    // Keeps a processor that has been idle from being dropped before it has updated with this
    // press.
    readyForCleanup = false;
    pressStarted(event.Press);
  } else if (dynamic_cast<const PressEndedEvent*>(&event)) {
    pressEnded(event.Press);
  }
}

void PressProcessors::Process(const PressEvent& event) {
  const std::optional<InputHit>& hit = event.Press->Down().Hit;
  if (!hit) return;

  const bool started = dynamic_cast<const PressStartedEvent*>(&event) != nullptr;
  for (const Ref<Transform>& transform : hit->Transforms) {
    // An end creates nothing, so a press that began before the listener was added passes without
    // effect.
    if (started && !map.contains(transform)) {
      map.try_emplace(transform, factory(transform));
    }
    if (const auto entry = map.find(transform); entry != map.end()) {
      entry->second->Process(event);
    }
  }
}

void PressProcessors::Update(double unscaledTime) {
  // A copy, since an update that reads a press may sample the frame and so add processors.
  updating.clear();
  for (const auto& [transform, processor] : map) {
    updating.push_back(processor.get());
  }
  // Process() only adds entries, and erasing waits until after this loop, so the pointers stay
  // valid. Processors added meanwhile get their first update in the next frame.
  for (IPressProcessor* processor : updating) {
    processor->Update(unscaledTime);
  }

  for (auto entry = map.begin(); entry != map.end();) {
    entry = entry->second->ReadyForCleanUp() ? map.erase(entry) : std::next(entry);
  }
}

void PressDispatcher::addProcessors(PressProcessors::Factory factory) {
  input = InputManager::Find();
  // The listener is registered by address, and the unique_ptr keeps that address fixed while the
  // vector grows.
  processors->push_back(std::make_unique<PressProcessors>(std::move(factory)));
  events::AddListener<PressEvent>(input, processors->back().get(), &PressProcessors::Process);
}

void PressDispatcher::Update() {
  for (const auto& each : *processors) {
    each->Update(Time::UnscaledNow());
  }
}

void PressDispatcher::OnDestroy() {
  // Empty if addProcessors never ran, and dead if the manager was destroyed first.
  if (!input) return;
  for (const auto& each : *processors) {
    events::RemoveListeners(input, each.get());
  }
}

}  // namespace hfi::core::input
