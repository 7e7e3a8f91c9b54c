/*
 * Counts changes among an object's children in a version number and, if set to propagate, passes
 * each one on to the component found from the parent upwards. That component is cached, and looked
 * up again in Start and when the parent changes.
 */
#include "input/versioned_parent_transform.h"

namespace hfi::core::input {

void VersionedParentTransform::ChildrenChanged() {
  ++state->version;
  if (propagateUpHierarchy && state->parent) state->parent->ChildrenChanged();
}

void VersionedParentTransform::OnTransformChanged() {
  if (sceneObject().Parent() == state->cachedTransformParent) return;
  findParent();
  if (state->parent) state->parent->ChildrenChanged();
}

void VersionedParentTransform::Start() {
  findParent();
  // Changes counted before this point may have had no parent to go to. A single notification
  // stands for them: a version of 3 still raises the parent's by 1.
  if (state->version != 0 && state->parent) state->parent->ChildrenChanged();
  state->initialized = true;
}

void VersionedParentTransform::findParent() {
  const Ref<SceneObject> above = sceneObject().Parent();
  state->cachedTransformParent = above;
  state->parent =
      propagateUpHierarchy && above ? above->GetComponentInParent<VersionedParentTransform>() : nullptr;
}

}  // namespace hfi::core::input
