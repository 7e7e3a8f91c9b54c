#pragma once

#include <memory>

#include "runtime/maths/vector.h"
#include "runtime/scene/component.h"

namespace runtime {

/// An object's pose, relative to its parent. Every object has exactly one, as its first component.
class Transform : public Component {
 public:
  /// Virtual, so that a rectangle can derive its position from its anchors.
  virtual Vector3 LocalPosition() const { return localPosition; }
  virtual void SetLocalPosition(Vector3 position);
  const Quaternion& LocalRotation() const { return localRotation; }
  void SetLocalRotation(const Quaternion& rotation);
  Vector3 LocalEulerAngles() const { return ToEuler(localRotation); }
  void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  Vector3 LocalScale() const { return localScale; }
  void SetLocalScale(Vector3 scale);

  Vector3 Position() const;
  void SetPosition(Vector3 position);
  Quaternion Rotation() const;
  void SetRotation(const Quaternion& rotation);
  Vector3 EulerAngles() const { return ToEuler(Rotation()); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(FromEuler(degrees)); }
  /// Exact as long as no rotated object lies under an unevenly scaled one.
  Vector3 WorldScale() const;
  void SetWorldScale(Vector3 scale);

  Vector3 Right() const { return Rotation() * kRight; }
  Vector3 Up() const { return Rotation() * kUp; }
  Vector3 Forward() const { return Rotation() * kForward; }
  void LookAt(Vector3 target, Vector3 up = kUp) { SetRotation(LookRotation(target - Position(), up)); }

  Matrix4 LocalMatrix() const { return PoseMatrix(LocalPosition(), localRotation, localScale); }
  Matrix4 LocalToWorld() const;
  /// An axis that is scaled to nothing maps to zero.
  Matrix4 WorldToLocal() const;
  Vector3 TransformPoint(Vector3 local) const { return MultiplyPoint(LocalToWorld(), local); }
  Vector3 InverseTransformPoint(Vector3 world) const { return MultiplyPoint(WorldToLocal(), world); }
  Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
  Vector3 InverseTransformDirection(Vector3 world) const { return glm::inverse(Rotation()) * world; }

  /// Null at the top of a scene.
  Transform* ParentTransform() const;

 private:
  Matrix4 worldMatrix() const;
  Matrix4 inverseWorldMatrix() const;

  Vector3 localPosition;
  Quaternion localRotation;
  Vector3 localScale{1, 1, 1};
};

/// While one lives, each transform works out its world matrices once and keeps them: for questions about many
/// points of a scene that stands still meanwhile. Nothing may move, be added or go while one lives.
class StillScene {
 public:
  StillScene();
  ~StillScene();
  StillScene(const StillScene&) = delete;
  StillScene& operator=(const StillScene&) = delete;

  struct Matrices;

 private:
  bool isOutermost = false;
};

}  // namespace runtime
