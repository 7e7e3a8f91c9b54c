/*
 * Makes a child from the template on the first request and hands back the same one until it is
 * destroyed.
 */
#include "engine/scene/triggered_instantiator.h"

#include "engine/scene/instantiation.h"

namespace InstantiateUtil = hfi::core::util::instantiation::InstantiateUtil;

Ref<SceneObject> TriggeredInstantiator::Instantiate() {
  if (Template && !instance) {
    instance = InstantiateUtil::Instantiate(*Template, this, ZeroOutTransform);
    if (instance && siblingIndex >= 0) {
      instance->SetSiblingIndex(siblingIndex);
    }
  }
  configureInstance(instance);
  return instance;
}

void TriggeredInstantiator::DestroyInstance() {
  if (!instance) return;
  cleanupInstance(*instance);
  // The field is emptied before Destroy runs, so Instantiated() already answers false by then.
  Destroy(std::exchange(instance, nullptr));
}
