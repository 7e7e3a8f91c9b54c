/*
 * Makes the copy of a template that suits the current platform and keeps hold of it. An
 * instantiator gets the applicable template from its subclass, lets that template create, place
 * and configure the copy under the instantiator's own transform, and stores the result in
 * `instance`. While that handle is set, further requests return the same copy.
 * OnDemandPlatformTemplate only chooses a template and leaves the copying to its caller.
 */
#include "engine/platform/instantiators.h"

#include "engine/scene/instantiation.h"
#include "runtime/core/format.h"
#include "runtime/scene/scenes.h"
#include "runtime/ui/rect_transform.h"

namespace hfi::core::platformdependent {

Ref<SceneObject> PlatformDependentTemplate::Instantiate(Transform& parent) const {
  if (!Template) return nullptr;

  SceneObject& copy = util::instantiation::InstantiateUtil::Instantiate(*Template, parent, ZeroOutTransform);
  if (SiblingIndex >= 0) {
    copy.SetSiblingIndex(SiblingIndex);
  }
  // Runs last, so that the anchors and offsets of a rect template replace whatever pose the copy
  // was instantiated with.
  configure(copy);
  return copy;
}

void PlatformDependentRectTemplate::configure(SceneObject& instance) const {
  auto& rect = SceneObjectUtil::GetComponentOrThrow<runtime::RectTransform>(instance);
  rect.SetAnchors(anchorMin, anchorMax);
  rect.SetOffsets(offsetMin, offsetMax);
}

void PlatformDependentInstantiator::Awake() {
  if (createImmediately) {
    Instantiate();
  }
}

Ref<SceneObject> PlatformDependentInstantiator::Instantiate() {
  // The lookup comes before the check of `instance`, so a missing template throws even when a copy
  // already exists.
  const PlatformDependentTemplate& chosen = getTemplateForPlatform();
  if (!instance) {
    instance = chosen.Instantiate(transform());
  }
  return instance;
}

void PlatformDependentInstantiator::DestroyInstance() {
  if (instance) {
    cleanupInstance(*instance);
  }
  ClearInstance();
}

// The handle is emptied before Destroy is called, so Instantiated() is already false by then and
// the next Instantiate makes a new copy.
void PlatformDependentInstantiator::ClearInstance() { Destroy(std::exchange(instance, nullptr)); }

const PlatformDependentTemplate& PlatformDependentInstantiator::getTemplateForPlatform() const {
  if (const PlatformDependentTemplate* found = findTemplate()) return *found;
  throw KeyNotFoundException(runtime::Format("In scene {0}, there is no template for platform {1} on {2}.",
                                             runtime::Scenes::ActiveName(),
                                             PlatformUtil::CurrentPlatformAsString(), sceneObject().Name()));
}

Ref<SceneObject> OnDemandPlatformTemplate::GetTemplate() const {
  Ref<SceneObject> fallback;
  for (const Pair& entry : entries) {
    if (entry.Platform == PlatformUtil::CurrentPlatform() && entry.Template) return entry.Template;
    // Entries are overwritten without a check: with A and then B for the default platform, B
    // remains, and an empty last entry discards A.
    if (entry.Platform == PlatformUtil::DefaultPlatform()) {
      fallback = entry.Template;
    }
  }
  if (!fallback) {
    Log::Error("There is no template for the current platform or the default one.");
  }
  return fallback;
}

}  // namespace hfi::core::platformdependent
