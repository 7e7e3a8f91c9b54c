#pragma once

#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/pooling/poolable_item.h"
#include "engine/pooling/template_pool_group.h"
#include "engine/pooling/unit_position.h"

namespace amber {

/// How many instances of a template to keep.
struct PoolDefinition {
  Ref<PoolableItem> Template;
  /// Made when the manager starts.
  int PrePoolCount = 0;
  /// The most that are kept idle; negative for no limit.
  int MaxPoolCount = 0;

  PoolDefinition Clone(Ref<PoolableItem> prototype) const {
    return {std::move(prototype), PrePoolCount, MaxPoolCount};
  }
  std::string ToString() const;
};

/// The scene's pools, found through `Finder`. They are built from the definitions once, in `Start`; any other
/// template is instantiated at every spawn and destroyed at every despawn.
class PoolManager : public Component {
 public:
  using PositionPool = hfi::core::pooling::Pool<std::shared_ptr<UnitPosition>>;

  std::vector<PoolDefinition> PoolDefinitions;
  /// The counts that `AddDefinitionFor` uses.
  PoolDefinition defaults;

  /// An active instance under `parent`, with the identity pose, that is despawned with `poolParent`. Both
  /// may be missing. The result is the instance's T; a missing template is logged and gives nothing.
  template <class T = PoolableItem>
  Ref<T> Spawn(const Ref<PoolableItem>& prototype, const Ref<PoolableItem>& poolParent,
               SceneObjectUtil::Place parent) {
    const Ref<PoolableItem> instance = spawn(prototype, poolParent, parent);
    return instance ? instance->GetComponent<T>() : nullptr;
  }

  /// The same for a template that is named by another of its components.
  template <class T>
    requires(!std::same_as<T, PoolableItem>)
  Ref<T> Spawn(const Ref<T>& prototype, const Ref<PoolableItem>& poolParent, SceneObjectUtil::Place parent) {
    const Ref<PoolableItem> item = prototype ? prototype->template GetComponent<PoolableItem>() : nullptr;
    return Spawn<T>(item, poolParent, parent);
  }

  /// In the order of spawning; pool children go with their parents.
  void DespawnAll();
  /// The same, a few items per frame.
  Routine DespawnOverTime();

  /// Null when there is none. Good until the definitions change.
  const PoolDefinition* GetDefinition(const Ref<PoolableItem>& prototype) const;
  /// Does nothing for a template that has one. After `Start` it builds no pool.
  void AddDefinitionFor(const Ref<PoolableItem>& prototype);

  PositionPool& Positions();
  std::string GetStatistics() const;

 private:
  friend class PoolableItem;

  struct State {
    hfi::core::pooling::TemplatePoolGroup<PoolableItem> poolGroup;
    std::list<Ref<PoolableItem>> spawnedItems;
    /// The nodes of despawned items, so that spawning allocates none.
    std::list<Ref<PoolableItem>> spareNodes;
    std::optional<PositionPool> positions;
  };

  void Start() override;
  void validateDataIntegrity();

  Ref<PoolableItem> spawn(const Ref<PoolableItem>& prototype, const Ref<PoolableItem>& poolParent,
                          SceneObjectUtil::Place parent);
  void despawn(PoolableItem& instance);
  static bool despawnIfTopmost(const Ref<PoolableItem>& item);
  void enlist(PoolableItem& instance);
  void unlist(PoolableItem& instance);

  Transient<State> state;
};

}  // namespace amber
