/*
 * Carries a poolable item from being claimed and spawned to being returned or destroyed. An empty
 * `topLevelPoolable` marks an item placed by hand, and spawning, starting and despawning branch on
 * it. A despawn detaches the item from its pool parent, raises the event, despawns the children
 * and only then gives the item to its manager, with which it shares the list node.
 */
#include "engine/pooling/poolable_item.h"

#include "engine/pooling/pool_manager.h"
#include "foundation/vocabulary.h"

namespace amber {

using runtime::Format;

PoolManager& PoolableItem::Manager() {
  if (!state->manager) {
    // The list that held this item has gone with its manager.
    state->node.reset();
    state->manager = Finder::FindOrThrow<PoolManager>();
  }
  return *state->manager;
}

void PoolableItem::Despawn() {
  // Detaching comes first, so that a listener which despawns the parent does not reach this item
  // again through it.
  if (state->parent) {
    state->parent->RemoveChild(*this);
  }
  despawnInternal();
}

void PoolableItem::DespawnChildren() {
  // One at a time, because a child's listeners may despawn its siblings.
  while (HasChildren()) {
    const Ref<PoolableItem> child = state->children->front();
    // The child leaves the vector before its listeners run, since they may change the vector. This
    // also ends the loop when a handle is empty.
    state->children->erase(state->children->begin());
    if (child) {
      child->state->parent = nullptr;
      child->despawnInternal();
    }
  }
  for (const Ref<PoolableItem>& part : state->internalChildren) {
    if (PoolableItem* item = part.Get()) {
      // Internal children have no pool slot of their own, so only their pool children are
      // despawned and their event raised; they stay in place.
      item->DespawnChildren();
      item->OnDespawn.Invoke(*item);
    }
  }
}

void PoolableItem::AddChild(PoolableItem& child) {
  if (child.state->parent == this) return;
  if (child.state->parent) {
    child.state->parent->RemoveChild(child);
  }
  if (!state->children) {
    state->children.emplace();
  }
  state->children->emplace_back(child);
  child.state->parent = this;
}

void PoolableItem::RemoveChild(PoolableItem& child) {
  // Besides ignoring strangers, this makes the dereference below valid: a parent is set only by
  // AddChild, which creates the vector first.
  if (child.state->parent != this) return;
  std::erase(*state->children, &child);
  child.state->parent = nullptr;
}

void PoolableItem::Init() {
  initializeInternalChildren();
  state->topLevelPoolable = this;
}

// An internal child has no node and counts as spawned while its owner has one. The first test also
// keeps an empty `topLevelPoolable` from being dereferenced.
bool PoolableItem::IsSpawned() const { return placedInScene() || state->topLevelPoolable->state->node; }

std::string PoolableItem::GetStatistics() const {
  std::string text = placedInScene() ? "Placed in scene.\n" : Format("IsSpawned:{0}\n", IsSpawned());
  text += Format("Parent:{0}\n", state->parent);
  if (state->children) {
    text += Format("Spawned Children:{0}\n", state->children->size());
  }
  if (!state->internalChildren.empty()) {
    text += Format("Internal Children:{0}\n", state->internalChildren.size());
  }
  return text + Format("Top Level Poolable {0}\nLog:\n{1}", state->topLevelPoolable, state->logStr);
}

std::string PoolableItem::ToString() const { return sceneObject().Name() + " (PoolableItem)"; }

void PoolableItem::Start() {
  if (!placedInScene()) return;
  // An item below another poolable one leaves the claiming to that ancestor.
  if (!SceneObjectUtil::GetComponentOnAncestor<PoolableItem>(sceneObject().Parent())) {
    initializeInternalChildren();
  }
  emitOnSpawn();
}

void PoolableItem::OnDestroy() {
  if (state->manager) {
    // Keeps the manager's list from holding an item that was destroyed while spawned.
    state->manager->unlist(*this);
  }
}

void PoolableItem::spawnMe(const Ref<PoolableItem>& prototype, const Ref<PoolableItem>& poolParent) {
  state->prototype = prototype;
  SceneObjectUtil::ToIdentityTransform(this);
  // An instance that no pool has initialized still looks placed by hand; without Init, its despawn
  // would bypass the manager.
  if (placedInScene()) {
    Init();
  }
  if (poolParent) {
    poolParent->AddChild(*this);
  }
  emitOnSpawn();
}

void PoolableItem::initializeInternalChildren() {
  for (const Ref<PoolableItem>& item : GetComponentsInChildren<PoolableItem>(Inactive::Include)) {
    // Items that already have an owner are passed over, so none is claimed twice.
    if (item != this && item->placedInScene()) {
      state->internalChildren.push_back(item);
      item->state->topLevelPoolable = this;
    }
  }
}

void PoolableItem::emitOnSpawn() {
  OnSpawn.Invoke(*this);
  for (const Ref<PoolableItem>& part : state->internalChildren) {
    if (part) {
      part->OnSpawn.Invoke(*part);
    }
  }
}

void PoolableItem::despawnInternal() {
  const Ref<PoolableItem> self = this;
  OnDespawn.Invoke(*this);
  DespawnChildren();

  // A listener may have despawned this item meanwhile, or it was idle all along. Stopping here
  // prevents a second release, which the pool would not notice.
  if (!IsSpawned()) return;
  if (placedInScene() && self) {
    Destroy(sceneObject());
  } else if (placedInScene()) {
    Log::Error("The scene object of a pooled item has already been destroyed.\n" + state->logStr);
  } else if (state->manager && state->node) {
    state->manager->despawn(*this);
  } else {
    // An internal child that is despawned directly ends up here, because it counts as spawned
    // through its owner but has no node.
    Log::Error("Failed to despawn from manager: " + (self ? sceneObject().Name() : "[missing scene object]"));
  }
}

}  // namespace amber
