/*
 * Stores each pose relative to the parent and works out world values by walking up the parents;
 * world setters convert back through the parent and store local values. Inside a `StillScene`,
 * matrices go through two hash tables per thread, one for each direction, so shared ancestors are
 * worked out once. Pose changes do not reach these tables, which is why nothing may move
 * meanwhile.
 */
#include "runtime/scene/transform.h"

#include <cstdint>
#include <vector>

#include "runtime/core/frame.h"
#include "runtime/scene/scene_object.h"

namespace runtime {

namespace {

/// Matrices kept by transform. Its slots outlive each still scene, so that a scene that is asked about again
/// and again, as the pointer's is in every frame, costs no allocation once they are enough.
class KeptMatrices {
 public:
  /// Empties the table in one step: a slot of an earlier scene reads as free.
  void Forget() {
    ++scene;
    count = 0;
  }

  // Linear probing that ends at the first free slot. There is one, because `Keep` leaves at least
  // half of the table free, and entries are not removed singly, so no gap can hide one. The mask
  // needs a power of two as the size.
  const Matrix4* Find(const Transform* transform) const {
    if (slots.empty()) return nullptr;
    for (std::size_t index = slotOf(transform);; index = (index + 1) & (slots.size() - 1)) {
      const Slot& slot = slots[index];
      if (slot.scene != scene) return nullptr;
      if (slot.transform == transform) return &slot.matrix;
    }
  }

  void Keep(const Transform* transform, const Matrix4& matrix) {
    // Grows before more than half is taken: with 64 slots the 32nd entry fits, and the 33rd
    // doubles the table, as 66 > 64. The transform must be absent, since `place` does not look for
    // duplicates.
    if (2 * (count + 1) > slots.size()) grow();
    place({transform, scene, matrix});
    ++count;
  }

 private:
  struct Slot {
    const Transform* transform = nullptr;
    /// 0, which no scene has, for a slot never used.
    std::uint64_t scene = 0;
    Matrix4 matrix{};
  };

  std::size_t slotOf(const Transform* transform) const {
    constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15ULL;
    // Takes the top `bits` bits of the product as the index. With `bits` at 0 the shift by 64
    // would be undefined, so the table must have slots before this is called.
    return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(transform) * kSpread) >> (64 - bits));
  }

  void place(const Slot& slot) {
    std::size_t index = slotOf(slot.transform);
    while (slots[index].scene == scene)
      index = (index + 1) & (slots.size() - 1);
    slots[index] = slot;
  }

  void grow() {
    std::vector<Slot> kept;
    for (const Slot& slot : slots) {
      if (slot.scene == scene) kept.push_back(slot);
    }
    bits = slots.empty() ? 6 : bits + 1;
    slots.assign(std::size_t{1} << bits, Slot{});
    // Placed anew, because an entry's slot depends on `bits`.
    for (const Slot& slot : kept)
      place(slot);
  }

  std::vector<Slot> slots;
  int bits = 0;
  std::size_t count = 0;
  std::uint64_t scene = 1;
};

}  // namespace

struct StillScene::Matrices {
  KeptMatrices toWorld;
  KeptMatrices toLocal;
};

namespace {

/// Of the outermost still scene, for the thread that made it.
thread_local StillScene::Matrices* stillMatrices = nullptr;

/// Worked out before it is kept, as working it out may keep others.
template <class Work>
Matrix4 kept(KeptMatrices& matrices, const Transform* transform, Work work) {
  // Returned as a copy, since a later `Keep` can move the slots.
  if (const Matrix4* known = matrices.Find(transform)) return *known;
  const Matrix4 matrix = work();
  matrices.Keep(transform, matrix);
  return matrix;
}

Vector3 reciprocal(Vector3 scale) {
  // (2, 0, 4) gives (0.5, 0, 0.25): a flat axis yields 0, not infinity.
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
  // World is parent times local, so the parent's turn is taken off from the left: 50 degrees under
  // a parent turned by 30 about the same axis stores 20.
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
  // A nested one shares the outer tables and leaves `isOutermost` false, so its end does not stop
  // the outer one.
  if (stillMatrices) return;
  thread_local Matrices ofThisThread;
  ofThisThread.toWorld.Forget();
  ofThisThread.toLocal.Forget();
  stillMatrices = &ofThisThread;
  isOutermost = true;
}

StillScene::~StillScene() {
  if (isOutermost) stillMatrices = nullptr;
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
  // Asks the parent through `LocalToWorld`, not `worldMatrix`, so that ancestors are kept as well.
  return parent ? parent->LocalToWorld() * LocalMatrix() : LocalMatrix();
}

Matrix4 Transform::inverseWorldMatrix() const {
  const Matrix4 unscale = PoseMatrix({}, {}, reciprocal(localScale));
  const Quaternion unturn = glm::inverse(localRotation);
  // Undoes position, then rotation, then scale: at x = 4 with scale 2 and no rotation, a
  // parent-space x of 10 becomes 6 and then 3. Built from the parts, it also copes with a scale of
  // 0, where the matrix has no inverse.
  const Matrix4 fromParent = unscale * PoseMatrix(unturn * -LocalPosition(), unturn, Vector3(1));
  const Transform* parent = ParentTransform();
  return parent ? fromParent * parent->WorldToLocal() : fromParent;
}

Transform* Transform::ParentTransform() const {
  // `Parent` is empty for a top object, so the hidden root's own transform takes no part.
  const SceneObject* parent = sceneObject().Parent().Get();
  return parent ? &parent->transform() : nullptr;
}

}  // namespace runtime
