#pragma once

#include <cstdint>

#include "foundation/versioned_model.h"
#include "runtime/vocabulary.h"

namespace hfi::core::input {

/// Counts the changes among its object's children. Put one on every container that is filled at run time:
/// input contexts watch it to learn of new controls.
class VersionedParentTransform : public Component, public virtual Tessel::utils::IVersionedModel {
 public:
  std::uint64_t Version() const override { return state->version; }
  bool Initialized() const { return state->initialized; }

  void ChildrenChanged();
  /// Call after giving the object another parent.
  void OnTransformChanged();

  /// Whether changes also count for the nearest one above.
  bool propagateUpHierarchy = false;

 private:
  struct State {
    std::uint64_t version = 0;
    bool initialized = false;
    Ref<VersionedParentTransform> parent;
    Ref<SceneObject> cachedTransformParent;
  };

  void Start() override;
  void OnChildrenChanged() override { ChildrenChanged(); }
  void findParent();

  Transient<State> state;
};

}  // namespace hfi::core::input
