/*
 * Registers the managers on one object by their class and finds them by class or base type.
 * `Awake` publishes the instance and fills the registry, so lookups have to wait until it has run.
 * Managers elsewhere can join through `RegisterManager`.
 */
#include "foundation/lookup/game_managers.h"

#include "foundation/lookup/finder.h"

// The reference turns false when the instance dies, so no cleanup is needed.
bool GameManagers::Exists() { return static_cast<bool>(Static<Ref<GameManagers>>()); }

GameManagers& GameManagers::Get() {
  const auto& instance = Static<Ref<GameManagers>>();
  if (!instance) {
    throw InvalidOperationException(
        "The game manager was not found. It must be created in the main scene and persist through all "
        "scenes, and must not be used by components while they are being created in the first scene.");
  }
  return *instance;
}

void GameManagers::RegisterManager(IGameManager& manager) {
  if (!registry->try_emplace(&TypeOf(manager), manager).second) {
    throw ArgumentException("A manager of type " + TypeOf(manager).FullName() + " is already registered.");
  }
}

void GameManagers::Awake() {
  Static<Ref<GameManagers>>() = this;
  // Gives the object the tag that `Finder` searches for. An object with some other tag keeps it.
  if (sceneObject().Tag() == "GameManager" || sceneObject().Tag() == runtime::kUntagged) {
    sceneObject().SetTag(hfi::core::Finder::TAG);
  }

  for (const Ref<IGameManager>& manager : GetComponents<IGameManager>()) {
    const TypeInfo& type = TypeOf(*manager);
    // The first manager of a class stays and a second is only reported. One already registered by
    // hand is the same object and passes quietly.
    if (registry->try_emplace(&type, manager).first->second != manager) {
      Log::Error("Duplicate GameManager for type: " + type.FullName(), this);
    }
  }
}

Ref<IGameManager> GameManagers::find(const TypeInfo& type) {
  if (shuttingDown) return nullptr;
  if (registry->contains(&type)) return registry->at(&type);

  for (const auto& [registered, manager] : *registry) {
    // The match is stored under the requested type too, so asking for an interface scans only
    // once. Inserting during the loop is harmless because the function returns at once.
    if (manager && TypeOf(*manager).IsA(type)) return (*registry)[&type] = manager;
  }
  return nullptr;
}
