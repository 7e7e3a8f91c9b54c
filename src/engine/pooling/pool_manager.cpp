/*
 * Hands out instances of templates, takes them back, and lists those in use. A spawn requests an
 * instance from the pool group, parents, activates and enlists it, then lets the item finish its
 * own setup; a despawn unlists it before the group gets it back. Each item stores its own list
 * node, so unlisting needs no search, and the presence of that node marks the item as spawned.
 */
#include "engine/pooling/pool_manager.h"

#include <algorithm>
#include <unordered_set>

namespace amber {
namespace {

using hfi::core::pooling::TemplatePool;

constexpr int kPreloadedPositions = 200;
constexpr int kDespawnsPerFrame = 5;

// The position's own MoveLayer is passed back in, so that it survives the reset.
void resetPosition(const std::shared_ptr<UnitPosition>& position) {
  position->Init(nullptr, LocalTransform::IdentityTransform, nullptr, position->MoveLayer, true);
}

}  // namespace

std::string PoolDefinition::ToString() const {
  return Template ? Template->sceneObject().Name() : TypeOf<PoolDefinition>().FullName();
}

void PoolManager::DespawnAll() {
  // Iterates over a copy, because despawning moves nodes into `spareNodes` and an iterator on a
  // moved node would continue in that list. Items that went with their parent are still in the
  // copy and get skipped.
  for (const Ref<PoolableItem>& item : std::list(state->spawnedItems)) {
    despawnIfTopmost(item);
  }
}

Routine PoolManager::DespawnOverTime() {
  int despawned = 0;
  for (const Ref<PoolableItem>& item : std::list(state->spawnedItems)) {
    // Only real despawns count, so the pauses come after the 5th, the 10th and so on, however many
    // items are skipped between them.
    if (despawnIfTopmost(item) && ++despawned % kDespawnsPerFrame == 0) {
      co_yield NextFrame();
    }
  }
}

const PoolDefinition* PoolManager::GetDefinition(const Ref<PoolableItem>& prototype) const {
  const auto found = std::ranges::find(PoolDefinitions.rbegin(), PoolDefinitions.rend(), prototype,
                                       &PoolDefinition::Template);
  // Without the test of `prototype`, a null one would match a definition whose template is empty.
  return prototype && found != PoolDefinitions.rend() ? &*found : nullptr;
}

void PoolManager::AddDefinitionFor(const Ref<PoolableItem>& prototype) {
  if (GetDefinition(prototype)) return;
  PoolDefinitions.push_back(defaults.Clone(prototype));
}

PoolManager::PositionPool& PoolManager::Positions() {
  // Built on first use, so a caller that comes before `Start` still gets a preloaded pool.
  if (!state->positions) {
    state->positions.emplace([] { return std::make_shared<UnitPosition>(); }, resetPosition, std::nullopt,
                             nullptr, kPreloadedPositions);
  }
  return *state->positions;
}

std::string PoolManager::GetStatistics() const {
  return runtime::Format("Spawned Items:{0}\n{1}", state->spawnedItems.size(),
                         state->poolGroup.GetStatistics());
}

void PoolManager::Start() {
  validateDataIntegrity();
  Positions();
  // A copy, because an instance may add definitions as it wakes.
  for (const PoolDefinition& definition : std::vector(PoolDefinitions)) {
    // Passing Init makes each new instance a top-level item before its first spawn; otherwise it
    // would pass for one placed by hand.
    state->poolGroup.AddPool(std::make_shared<TemplatePool<PoolableItem>>(
        &PoolableItem::Init, definition.Template, this, definition.MaxPoolCount, definition.PrePoolCount));
  }
}

void PoolManager::validateDataIntegrity() {
  std::unordered_set<Ref<PoolableItem>> met;
  std::erase_if(PoolDefinitions, [&](const PoolDefinition& definition) {
    // The first definition of a template stays: of A, B, A, the last is dropped.
    return !definition.Template || !met.insert(definition.Template).second;
  });
}

Ref<PoolableItem> PoolManager::spawn(const Ref<PoolableItem>& prototype, const Ref<PoolableItem>& poolParent,
                                     SceneObjectUtil::Place parent) {
  Ref<PoolableItem> instance = state->poolGroup.Request(prototype, this);
  if (!instance) return nullptr;
  instance->sceneObject().SetParent(parent.Get(), Keep::LocalPose);
  instance->sceneObject().SetActive(true);
  // Listed first, so that a spawn listener which despawns the item again finds it spawned.
  enlist(*instance);
  instance->spawnMe(prototype, poolParent);
  return instance;
}

void PoolManager::despawn(PoolableItem& instance) {
  unlist(instance);
  state->poolGroup.Release(instance.state->prototype, instance);
}

bool PoolManager::despawnIfTopmost(const Ref<PoolableItem>& item) {
  if (!item || !item->IsSpawned()) return false;
  const Ref<PoolableItem>& parent = item->state->parent;
  // An item whose pool parent is listed is left for that parent to despawn. A parent without a
  // node, such as one placed by hand, does not hold it back.
  if (parent && parent->state->node) return false;
  item->Despawn();
  return true;
}

void PoolManager::enlist(PoolableItem& instance) {
  if (state->spareNodes.empty()) {
    state->spareNodes.emplace_back();
  }
  const auto node = state->spareNodes.begin();
  *node = instance;
  // Splicing moves the node without allocating and keeps its iterator valid, so the item can store
  // it. Adding at the end preserves the order of spawning.
  state->spawnedItems.splice(state->spawnedItems.end(), state->spareNodes, node);
  instance.state->node = node;
  instance.state->manager = this;
}

void PoolManager::unlist(PoolableItem& instance) {
  // Clearing the stored node makes a second call do nothing, as when an item is destroyed after
  // its despawn.
  const auto node = std::exchange(instance.state->node, std::nullopt);
  if (!node) return;
  state->spareNodes.splice(state->spareNodes.begin(), state->spawnedItems, *node);
}

}  // namespace amber
