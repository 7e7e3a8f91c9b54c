#pragma once

#include <string>
#include <string_view>

#include "data/propagation/update_manager.h"
#include "engine/animation/animation_signal_event.h"
#include "engine/pooling/poolable_item.h"

namespace runtime {
class Animator;
}

namespace amber {

struct EntityInitializationContext;

/// The base of pooled views. It listens to the `PoolableItem` on its object, which is added when missing,
/// can queue itself for one `DirtyUpdate`, and drives an animator and waits for its signals.
class WickerView : public Component, public IAmDirty {
 public:
  // Animator parameters and signals that the views share.
  static constexpr const char* Unblock = "Unblock";
  static constexpr const char* Stagger = "Stagger";
  static constexpr const char* Visible = "Visible";
  static constexpr const char* Hidden = "Hidden";
  static constexpr const char* In = "In";
  static constexpr const char* Out = "Out";

  AnimationSignalEvent OnAnimationSignal;

  /// The one on the view's own object, unless another is set after waking.
  const Ref<runtime::Animator>& Animator() const { return animator; }
  void SetAnimator(Ref<runtime::Animator> value) { animator = std::move(value); }

  /// The view's own transform.
  Transform& t() { return transform(); }
  PoolableItem& poolable();
  /// Adds the view's listeners, once for its whole life.
  void AttachToPoolable();
  /// Despawns the view: back to its pool, or destroyed when it has none.
  void DestroyNow();

  /// Runs at every spawn, and looks the managers up.
  virtual void InitProperties();
  /// For views that are rebuilt from a saved match.
  virtual void InitFromContext(const EntityInitializationContext& /*context*/) {}
  /// Takes the view off the update manager's queue.
  virtual void OnDespawn(PoolableItem& item);
  /// The pooled item's spawn listener.
  void OnSpawn(PoolableItem& item);
  void DirtyUpdate() override {}

  /// These three ignore an empty name.
  void PlayTrigger(std::string_view trigger);
  void SetBool(std::string_view key, bool value);
  bool GetBool(std::string_view key) const;

  /// For clip events, and for code that stands in for one.
  void AnimationSignal(const std::string& signal) { OnAnimationSignal.Invoke(signal); }
  /// Sees only what is raised after its first step.
  Routine WaitForSignal(std::string signal);
  /// Raises the signal on `bubbleView` once this view has raised it.
  void BubbleUpSignal(std::string signal, Ref<WickerView> bubbleView);

  /// For a view that keeps a trace of what it does.
  virtual void Log(std::string_view /*message*/) {}

 protected:
  /// An override calls these.
  void OnAttached() override { sceneObject().GetOrAddComponent<PoolableItem>(); }
  void Awake() override;

  /// Only for a spawned view, in a scene with an update manager.
  void markDirty() { um->MarkDirty(*this); }

  Ref<UpdateManager> um;
  Ref<PoolManager> pm;

 private:
  Routine bubbleUp(std::string signal, Ref<WickerView> bubbleView);

  Ref<runtime::Animator> animator;
  Transient<Ref<PoolableItem>> cachedPoolable;
};

}  // namespace amber
