#pragma once

#include <type_traits>

#include "runtime/core/log.h"
#include "runtime/ui/events/handlers.h"

/// Delivers events, named by their handler's method: `Execute(object, &ISubmitHandler::OnSubmit, event)`.
/// An absent object receives nothing, and what a handler throws is logged.
namespace runtime::ExecuteEvents {

/// The component as a `Handler`, if it is one and is listening.
template <class Handler>
Handler* AsHandler(Component& component) {
  return component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

/// Calls every handler on the object.
template <class Handler, class... Data>
void Execute(Ref<SceneObject> object, void (Handler::*method)(Data&...),
             std::type_identity_t<Data>&... event) {
  for (int index = 0; object && index < object->ComponentCount(); ++index) {
    Component& component = object->ComponentAt(index);
    if (Handler* handler = AsHandler<Handler>(component)) {
      RunLogged([&] { (handler->*method)(event...); }, &component);
    }
  }
}

/// The first object, from this one upwards, that has such a handler.
template <class Handler>
Ref<SceneObject> FindHandler(Ref<SceneObject> object) {
  for (; object; object = object->Parent()) {
    for (int index = 0; index < object->ComponentCount(); ++index) {
      if (AsHandler<Handler>(object->ComponentAt(index))) return object;
    }
  }
  return nullptr;
}

/// Delivers to the object that `FindHandler` finds, and returns it.
template <class Handler, class Data>
Ref<SceneObject> ExecuteHierarchy(const Ref<SceneObject>& object, void (Handler::*method)(Data&),
                                  std::type_identity_t<Data>& event) {
  Ref<SceneObject> target = FindHandler<Handler>(object);
  Execute(target, method, event);
  return target;
}

}  // namespace runtime::ExecuteEvents
