/*
 * Ties a view to the spawn and despawn events of the `PoolableItem` on its object, and lets
 * routines wait for animation signals. Spawning looks up what the view needs, and despawning takes
 * it off the update queue.
 */
#include "engine/pooling/wicker_view.h"

#include "engine/pooling/pool_manager.h"
#include "foundation/vocabulary.h"
#include "runtime/animation/animator.h"

namespace amber {

PoolableItem& WickerView::poolable() {
  AttachToPoolable();
  return **cachedPoolable;
}

void WickerView::AttachToPoolable() {
  // The cached item also marks that the listeners are in place, so `Awake` and `poolable` can both
  // come here without adding them twice.
  if (*cachedPoolable) return;
  auto& item = sceneObject().GetOrAddComponent<PoolableItem>();
  *cachedPoolable = item;
  item.OnDespawn.AddListener(this, &WickerView::OnDespawn);
  item.OnSpawn.AddListener(this, &WickerView::OnSpawn);
}

void WickerView::DestroyNow() {
  if (!Ref(this)) {
    Log::Error("[WickerView] Attempting to destroy with NULL poolable and sceneObject");
    return;
  }
  poolable().Despawn();
}

void WickerView::InitProperties() {
  if (!um) {
    um = Finder::TryFind<UpdateManager>();
    pm = Finder::TryFind<PoolManager>();
  }
  if (!animator) {
    animator = GetComponent<runtime::Animator>();
  }
}

void WickerView::OnSpawn(PoolableItem&) { InitProperties(); }

void WickerView::OnDespawn(PoolableItem&) {
  if (!um) {
    // No spawn may have found the manager yet, so it is looked up once more.
    um = Finder::TryFind<UpdateManager>();
  }
  if (um) {
    um->RemoveDirty(*this);
  }
}

void WickerView::PlayTrigger(std::string_view trigger) {
  // Returns before the animator is touched, so an empty name works even without one.
  if (trigger.empty()) return;
  animator->SetTrigger(trigger);
}

void WickerView::SetBool(std::string_view key, bool value) {
  if (key.empty()) return;
  animator->SetBool(key, value);
}

bool WickerView::GetBool(std::string_view key) const { return !key.empty() && animator->GetBool(key); }

Routine WickerView::WaitForSignal(std::string signal) {
  // Declared before the subscription that refers to it, and so destroyed after it.
  AnimationSignalDelegate awaited(std::move(signal));
  const Subscription listening =
      OnAnimationSignal.Subscribe([&awaited](const std::string& raised) { awaited.Callback(raised); });
  while (!awaited.signalReceived) {
    co_yield NextFrame();
  }
}

void WickerView::BubbleUpSignal(std::string signal, Ref<WickerView> bubbleView) {
  StartRoutine(bubbleUp(std::move(signal), std::move(bubbleView)));
}

void WickerView::Awake() {
  animator = GetComponent<runtime::Animator>();
  AttachToPoolable();
}

Routine WickerView::bubbleUp(std::string signal, Ref<WickerView> bubbleView) {
  co_yield WaitForSignal(signal);
  // Tested after the wait, during which the target may have gone.
  if (bubbleView) {
    bubbleView->AnimationSignal(signal);
  }
}

}  // namespace amber
