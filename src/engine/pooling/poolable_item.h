#pragma once

#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/vocabulary.h"

namespace amber {

class PoolableItem;
class PoolManager;

using PoolableItemEvent = Event<PoolableItem&>;

/// Marks an object that a `PoolManager` can spawn and take back.
///
/// Items spawned with it as their pool parent are despawned with it. Items inside its own template are its
/// internal children: they hear of spawns and despawns, but travel with it. An item that was placed in a
/// scene by hand counts as spawned from its `Start`, and despawning destroys it.
class PoolableItem : public Component {
 public:
  PoolableItemEvent OnSpawn;
  /// Also raised when an item that is back in its pool is despawned again.
  PoolableItemEvent OnDespawn;

  /// The one that spawned this item, or else the scene's; throws when there is none.
  PoolManager& Manager();

  void Despawn();
  /// Despawns what was spawned under this item or its internal children.
  void DespawnChildren();

  void AddChild(PoolableItem& child);
  void RemoveChild(PoolableItem& child);

  /// Claims the internal children and makes this a top-level item. Pools do this for their instances.
  void Init();

  bool IsSpawned() const;
  bool HasChildren() const { return state->children && !state->children->empty(); }

  std::string GetStatistics() const;
  /// Adds a line to the statistics.
  void log(std::string_view message) { state->logStr.append(message).push_back('\n'); }
  std::string ToString() const;

 private:
  friend class PoolManager;

  using Items = std::vector<Ref<PoolableItem>>;

  struct State {
    std::optional<Items> children;
    Items internalChildren;
    /// Itself once spawned or pooled, its owner for an internal child, and empty when placed by hand.
    Ref<PoolableItem> topLevelPoolable;
    Ref<PoolableItem> parent;
    Ref<PoolableItem> prototype;
    Ref<PoolManager> manager;
    /// Its place in the manager's list of spawned items.
    std::optional<std::list<Ref<PoolableItem>>::iterator> node;
    std::string logStr;
  };

  void Start() override;
  void OnDestroy() override;

  void spawnMe(const Ref<PoolableItem>& prototype, const Ref<PoolableItem>& poolParent);
  bool placedInScene() const { return !state->topLevelPoolable; }
  void initializeInternalChildren();
  void emitOnSpawn();
  void despawnInternal();

  Transient<State> state;
};

}  // namespace amber
