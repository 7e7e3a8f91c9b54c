#pragma once

#include <vector>

#include "engine/scene/component_lookups.h"
#include "runtime/ui/events/event_system.h"
#include "runtime/ui/widgets/selectable.h"
#include "runtime/vocabulary.h"

namespace hfi::core {

using EngineEventBool = Event<bool>;
using EngineEventInt = Event<int>;
using EngineEventFloat = Event<float>;

}  // namespace hfi::core

namespace hfi::core::input {

using runtime::AxisEventData, runtime::BaseEventData, runtime::PointerEventData;
using runtime::EventSystem, runtime::MoveDirection, runtime::Navigation, runtime::Selectable;

using Selectables = std::vector<Ref<Selectable>>;

/// The T on the current event system's object, if there are both.
template <class T>
Ref<T> FindOnEventSystem() {
  const Ref<EventSystem> system = EventSystem::Current();
  return system ? system->GetComponent<T>() : nullptr;
}

template <class T>
T& GetOnEventSystem() {
  return SceneObjectUtil::GetComponentOrThrow<T>(EventSystem::Current());
}

/// The T on an object that may be absent.
template <class T>
Ref<T> FindOn(const Ref<SceneObject>& object) {
  return object ? object->GetComponent<T>() : nullptr;
}

inline Ref<SceneObject> ObjectOf(const Ref<Selectable>& selectable) {
  return selectable ? &selectable->sceneObject() : nullptr;
}

/// The current event system's selection, if there are both.
inline Ref<SceneObject> SelectedObject() {
  const Ref<EventSystem> system = EventSystem::Current();
  return system ? system->SelectedObject() : nullptr;
}

}  // namespace hfi::core::input
