/*
 * Searches the tagged objects for a component that satisfies a matcher, and remembers the hit by
 * requested type. A remembered hit is checked for life and activity before it is reused; otherwise
 * the scan runs again.
 */
#include "foundation/lookup/finder.h"

#include <unordered_map>

#include "runtime/scene/scenes.h"

namespace hfi::core::fastFind::FastFindOneCache {
namespace {

struct Cache {
  std::unordered_map<const TypeInfo*, Ref<Component>> hits;
  // Hits are dropped at each scene load, so that a service in the new scene can take over.
  Subscription sceneLoads = runtime::Scenes::Loaded().Subscribe([this] { hits.clear(); });
};

Component* longFind(Matcher matches) {
  for (const SceneObject* object : runtime::TaggedObjects()) {
    if (!object->ActiveInHierarchy() || object->Tag() != Finder::TAG) continue;
    for (int index = 0; index < object->ComponentCount(); ++index) {
      if (matches(object->ComponentAt(index))) return &object->ComponentAt(index);
    }
  }
  return nullptr;
}

}  // namespace

Component* Find(const TypeInfo& type, Matcher matches) {
  Ref<Component>& hit = Static<Cache>().hits[&type];
  if (hit && hit->sceneObject().ActiveInHierarchy()) return hit.Get();

  Component* found = longFind(matches);
  // Misses are not remembered, so a service that appears later is found. An inactive earlier hit
  // stays, and counts again once its object is active.
  if (found) hit = found;
  return found;
}

void Clear() { Static<Cache>().hits.clear(); }

}  // namespace hfi::core::fastFind::FastFindOneCache
