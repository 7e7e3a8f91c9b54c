/*
 * Keeps the current module's type as a versioned model and lets views react to it: a changed type
 * raises the version, and a view then applies whether the type matches its own.
 */
#include "input/module/module_type_views.h"

#include "engine/scene/hierarchy.h"
#include "runtime/ui/widgets/image.h"

namespace hfi::core::input::compositeModule {

void CurrentInputModuleType::Update() {
  const std::string& type = GetCurrentModuleType(EventSystem::Current());
  if (type == cachedInputModuleType) return;
  cachedInputModuleType = type;
  ++version;
}

void InputModuleTypeView::Start() {
  VersionedView::Start();
  SetModel(GetOnEventSystem<CurrentInputModuleType>());
}

void InputModuleTypeView::modelChanged() {
  if (Model()) dirtyUpdate();
}

void ActivateOnInputModuleType::apply(bool match) { SceneObjectUtil::SetAllActive(objectsToActivate, match); }

void ImageEnabledOnInputModuleType::apply(bool match) { GetComponent<runtime::Image>()->SetEnabled(match); }

void EventsForInputModuleActivation::apply(bool match) {
  // The cache starts empty, which differs from both true and false, so the first call raises the
  // event even for false.
  if (std::exchange(*cachedActiveValue, match) != match) onModuleActiveStateChange.Invoke(match);
}

}  // namespace hfi::core::input::compositeModule
