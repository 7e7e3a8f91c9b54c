/*
 * Ties a component to its scene object: access to the object, enabling, and routines that belong
 * to the component's own group.
 */
#include "runtime/scene/component.h"

#include <fmt/format.h>

#include "runtime/core/exceptions.h"
#include "runtime/core/frame.h"
#include "runtime/core/log.h"
#include "runtime/core/type_info.h"
#include "runtime/scene/world.h"

namespace runtime {

SceneObject& Component::sceneObject() const {
  if (!attachedTo) {
    throw InvalidOperationException(TypeOf(*this).ShortName() + " is not attached to an object yet.");
  }
  return *attachedTo;
}

Transform& Component::transform() const { return sceneObject().transform(); }

void Component::SetEnabled(bool value) {
  // Before attachment only the flag is stored, as there is no object to refresh for.
  if (SetVisibleProperty(enabled, value) && attachedTo) World::Get().Refresh(*this);
}

// The own flags come first, because `sceneObject()` throws when nothing is attached.
bool Component::IsDoomed() const { return doomed || destroyed || sceneObject().IsDoomed(); }

RoutineHandle Component::StartRoutine(Routine routine) {
  if (destroyed || !sceneObject().ActiveInHierarchy()) {
    Log::Error(fmt::format("{} could not start a routine because the object '{}' is inactive.",
                           TypeOf(*this).ShortName(), sceneObject().Name()),
               this);
    // An empty handle reports that it is not running, so waiting on it ends at once.
    return {};
  }
  return routines.Start(std::move(routine));
}

}  // namespace runtime
