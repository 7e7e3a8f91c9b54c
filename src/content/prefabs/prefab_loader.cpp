/*
 * Supplies the flavour table that the inherited loading methods search, and puts an instance of
 * what they find into the scene.
 */
#include "content/prefabs/prefab_loader.h"

namespace hfi::core::prefabLookup {

const PrefabByFlavorLookup& PrefabByFlavorLoader::lookup() const {
  if (!byFlavorLookup) {
    // A reference cannot be empty, so a missing table has to throw.
    throw InvalidOperationException("The loader on " + sceneObject().Name() + " has no table of templates.");
  }
  return *byFlavorLookup;
}

Ref<SceneObject> AmberDururodFarm::Get(const PrefabFlavorContext& context) const {
  const Prefab prefab = GetPrefab(context);
  return prefab ? &Instantiate(prefab->sceneObject()) : nullptr;
}

}  // namespace hfi::core::prefabLookup
