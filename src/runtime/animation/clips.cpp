/*
 * Expresses common changes to objects and transforms as a getter, a setter and a target value, all
 * handed to the generic `Set`.
 */
#include "runtime/animation/clips.h"

namespace runtime::clips {

ClipEvent Hold(float seconds) {
  // The call does nothing, but its time counts towards the length: tracks that end at 0.3 with a
  // hold of 1 make a clip of 1.
  return {[] {}, seconds};
}

Track<bool> Activate(Subject subject, bool active) {
  return Set(subject.object, &SceneObject::ActiveSelf, &SceneObject::SetActive, active);
}

Track<bool> Enable(Component& component, bool enabled) {
  return Set(component, &Component::Enabled, &Component::SetEnabled, enabled);
}

Track<Vector3> Move(Subject subject, Vector3 position) {
  return Set(subject.object.transform(), &Transform::LocalPosition, &Transform::SetLocalPosition, position);
}

Track<Vector3> Turn(Subject subject, Vector3 angles) {
  // Read from -180 to 180, or a tilt of -5 degrees would go home the long way round.
  const auto read = [](const Transform& transform) {
    // For example, 355 becomes 535, then 175, then -5.
    return glm::mod(transform.LocalEulerAngles() + 180.0F, 360.0F) - 180.0F;
  };
  return Set(subject.object.transform(), read, &Transform::SetLocalEulerAngles, angles);
}

Track<Vector3> Stretch(Subject subject, Vector3 scale) {
  return Set(subject.object.transform(), &Transform::LocalScale, &Transform::SetLocalScale, scale);
}

Track<float> Scale(Subject subject, float factor) {
  // Only x is read, while each write sets all three axes, so an uneven scale becomes even at the
  // first step.
  const auto read = [](const Transform& transform) { return transform.LocalScale().x; };
  const auto write = [](Transform& transform, float value) { transform.SetLocalScale(Vector3(value)); };
  return Set(subject.object.transform(), read, write, factor);
}

}  // namespace runtime::clips
