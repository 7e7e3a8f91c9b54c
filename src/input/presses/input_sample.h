#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/interface_lookups.h"
#include "runtime/physics/collider.h"
#include "runtime/scene/camera.h"

namespace hfi::core::input {

/// The collider under a pointer.
struct InputHit {
  /// Also true for a transform that has been destroyed since.
  bool Contains(const Ref<Transform>& transform) const;
  bool operator==(const InputHit& other) const;

  Ref<runtime::Camera> Camera;
  runtime::RaycastHit Hit;
  /// The collider's transform, then each of its visual ancestors.
  std::vector<Ref<Transform>> Transforms;
};

/// One observation of a mouse or a finger.
struct InputSample {
  bool Contains(const Ref<Transform>& transform) const { return Hit && Hit->Contains(transform); }
  bool operator==(const InputSample& other) const;
  std::string ToString() const;

  double UnscaledTime = 0;
  Vector2 Position{};
  std::optional<InputHit> Hit;
};

namespace InputUtil {

/// Looks at what lies under a pixel now. Interface that is drawn in front of a collider does not hide it.
InputSample GetSample(float x, float y, bool allowOffCameraRectHits = false);
/// The same into a sample that is kept, whose list of transforms is used again.
void Resample(InputSample& sample, float x, float y, bool allowOffCameraRectHits = false);

}  // namespace InputUtil

namespace SceneObjectInputUtil {

/// The first T from the hit object outwards.
template <class T>
Ref<T> GetInterfaceFromSample(const InputSample& sample) {
  return sample.Hit ? SceneObjectUtil::GetInterfaceInVisualAncestry<T>(sample.Hit->Transforms) : nullptr;
}

}  // namespace SceneObjectInputUtil
}  // namespace hfi::core::input

template <>
struct std::hash<hfi::core::input::InputHit> {
  std::size_t operator()(const hfi::core::input::InputHit& hit) const noexcept {
    return std::hash<runtime::ObjectId>()(hit.Hit.collider.Id());
  }
};

/// Positions are equal within a tolerance, so they take no part.
template <>
struct std::hash<hfi::core::input::InputSample> {
  std::size_t operator()(const hfi::core::input::InputSample& sample) const noexcept {
    return std::hash<double>()(sample.UnscaledTime);
  }
};
