#include "runtime/scene/transform.h"

#include <unordered_map>

#include "runtime/core/frame.h"
#include "runtime/scene/scene_object.h"

namespace runtime {

struct StillScene::Matrices {
  std::unordered_map<const Transform*, Matrix4> toWorld;
  std::unordered_map<const Transform*, Matrix4> toLocal;
};

namespace {

/// Of the outermost still scene, for the thread that made it.
thread_local StillScene::Matrices* stillMatrices = nullptr;

/// Worked out before it is kept, as working it out may keep others.
template <class Work>
Matrix4 kept(std::unordered_map<const Transform*, Matrix4>& matrices, const Transform* transform, Work work) {
  if (const auto known = matrices.find(transform); known != matrices.end()) return known->second;
  const Matrix4 matrix = work();
  matrices.emplace(transform, matrix);
  return matrix;
}

Vector3 reciprocal(Vector3 scale) {
  const auto invert = [](float factor) { return std::abs(factor) > 1e-9F ? 1 / factor : 0; };
  return {invert(scale.x), invert(scale.y), invert(scale.z)};
}

template <class T>
void setPose(const Transform& transform, T& property, const T& value) {
  if (property == value) return;
  property = value;
  if (transform.IsActiveAndEnabled()) InvalidatePicture();
}

}  // namespace

void Transform::SetLocalPosition(Vector3 position) { setPose(*this, localPosition, position); }
void Transform::SetLocalRotation(const Quaternion& rotation) { setPose(*this, localRotation, rotation); }
void Transform::SetLocalScale(Vector3 scale) { setPose(*this, localScale, scale); }

Vector3 Transform::Position() const {
  const Transform* parent = ParentTransform();
  return parent ? parent->TransformPoint(LocalPosition()) : LocalPosition();
}

void Transform::SetPosition(Vector3 position) {
  const Transform* parent = ParentTransform();
  SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
  const Transform* parent = ParentTransform();
  return parent ? parent->Rotation() * localRotation : localRotation;
}

void Transform::SetRotation(const Quaternion& rotation) {
  const Transform* parent = ParentTransform();
  SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

Vector3 Transform::WorldScale() const {
  const Transform* parent = ParentTransform();
  return parent ? parent->WorldScale() * localScale : localScale;
}

void Transform::SetWorldScale(Vector3 scale) {
  const Transform* parent = ParentTransform();
  SetLocalScale(parent ? scale * reciprocal(parent->WorldScale()) : scale);
}

StillScene::StillScene() {
  if (!stillMatrices) {
    matrices = std::make_unique<Matrices>();
    stillMatrices = matrices.get();
  }
}

StillScene::~StillScene() {
  if (matrices) stillMatrices = nullptr;
}

Matrix4 Transform::LocalToWorld() const {
  if (stillMatrices) return kept(stillMatrices->toWorld, this, [this] { return worldMatrix(); });
  return worldMatrix();
}

Matrix4 Transform::WorldToLocal() const {
  if (stillMatrices) return kept(stillMatrices->toLocal, this, [this] { return inverseWorldMatrix(); });
  return inverseWorldMatrix();
}

Matrix4 Transform::worldMatrix() const {
  const Transform* parent = ParentTransform();
  return parent ? parent->LocalToWorld() * LocalMatrix() : LocalMatrix();
}

Matrix4 Transform::inverseWorldMatrix() const {
  const Matrix4 unscale = PoseMatrix({}, {}, reciprocal(localScale));
  const Quaternion unturn = glm::inverse(localRotation);
  const Matrix4 fromParent = unscale * PoseMatrix(unturn * -LocalPosition(), unturn, Vector3(1));
  const Transform* parent = ParentTransform();
  return parent ? fromParent * parent->WorldToLocal() : fromParent;
}

Transform* Transform::ParentTransform() const {
  const SceneObject* parent = sceneObject().Parent().Get();
  return parent ? &parent->transform() : nullptr;
}

}  // namespace runtime
