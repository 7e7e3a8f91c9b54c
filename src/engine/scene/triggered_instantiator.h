#pragma once

#include "runtime/vocabulary.h"

namespace hfi::core::util::instantiation {

/// A place that makes one instance of its template on demand.
class ITriggeredInstantiator : public virtual ISceneObject {
 public:
  /// The instance, which is made unless it exists; empty when there is nothing to make it from.
  virtual Ref<SceneObject> Instantiate() = 0;
  virtual void DestroyInstance() = 0;
  virtual bool Instantiated() const = 0;

  /// The instance's T; empty when it has none, or there is no instance.
  template <class T>
  Ref<T> Instantiate() {
    const Ref<SceneObject> instance = Instantiate();
    return instance ? instance->GetComponent<T>() : nullptr;
  }
};

}  // namespace hfi::core::util::instantiation

/// Holds at most one instance of a template as its child. One that was destroyed by other means is made anew.
class TriggeredInstantiator : public Component,
                              public hfi::core::util::instantiation::ITriggeredInstantiator {
 public:
  Ref<SceneObject> Template;
  bool ZeroOutTransform = true;
  /// Where the instance goes among its siblings; last when negative.
  int siblingIndex = -1;

  using ITriggeredInstantiator::Instantiate;
  Ref<SceneObject> Instantiate() override;
  void DestroyInstance() override;
  bool Instantiated() const override { return static_cast<bool>(instance); }

  /// For clip events, which take no result.
  void AnimationInstantiate() { Instantiate(); }
  const Ref<SceneObject>& GetTemplate() const { return Template; }

 protected:
  /// Runs in every `Instantiate`, even when the instance is an old one or missing.
  virtual void configureInstance(const Ref<SceneObject>& /*created*/) {}
  virtual void cleanupInstance(SceneObject& /*destroyed*/) {}

 private:
  Ref<SceneObject> instance;
};
