/*
 * Captures transforms as position, scale and rotation, then blends, compares, converts and writes
 * them back. Both snapshot types share the templates at the top, which need only those three
 * fields. Local to world under a parent goes through a matrix and `decompose`; world to local
 * works on each field directly.
 */
#include "engine/maths/transform_snapshots.h"

namespace {

// Serves vectors and quaternions alike, since both offer `length()` and an index. A rotation and
// its negation do not match here.
template <class Numbers>
bool approximately(const Numbers& left, const Numbers& right) {
  for (int index = 0; index < Numbers::length(); ++index) {
    if (!runtime::Approximately(left[index], right[index])) return false;
  }
  return true;
}

template <class Snapshot>
bool approximatelyAlike(const Snapshot& left, const Snapshot& right) {
  return approximately(left.position, right.position) && approximately(left.scale, right.scale) &&
         approximately(left.rotation, right.rotation);
}

template <class Snapshot>
bool tolerantlyEqual(const Snapshot& left, const Snapshot& right) {
  // For unit quaternions the dot product is the cosine of half the angle between them, so this
  // allows about 0.16 degrees. The zero rotation of a default snapshot gives 0, so such a snapshot
  // equals nothing, not even itself.
  constexpr float kSameRotation = 0.999999F;
  return runtime::Approximately(left.position, right.position) &&
         runtime::Approximately(left.scale, right.scale) &&
         glm::dot(left.rotation, right.rotation) > kSameRotation;
}

// The order must stay position, scale, rotation, as in the constructors: swapping the first two
// would still compile.
template <class Snapshot>
Snapshot blend(const Snapshot& start, const Snapshot& end, float t) {
  return {runtime::Lerp(start.position, end.position, t), runtime::Lerp(start.scale, end.scale, t),
          runtime::Slerp(start.rotation, end.rotation, t)};
}

template <class Snapshot>
Matrix4 matrixOf(const Snapshot& snapshot) {
  return runtime::PoseMatrix(snapshot.position, snapshot.rotation, snapshot.scale);
}

// Columns 0 to 2 hold the scaled axes and column 3 the position. A length has no sign, so an x
// scale of -2 comes back as 2, and any skew is lost.
GlobalTransform decompose(const Matrix4& matrix) {
  const Vector3 scale(glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2]));
  const Vector3 forward(matrix[2]);
  // A zero forward axis gives `LookRotation` no direction, so the rotation of the identity
  // snapshots is used instead.
  const bool isFlat = approximately(forward, Vector3(0));
  return {Vector3(matrix[3]), scale,
          isFlat ? Quaternion() : runtime::LookRotation(forward, Vector3(matrix[1]))};
}

}  // namespace

// Constant initialisation lets the static initialisers of other files read these two in any order.
constinit const LocalTransform LocalTransform::IdentityTransform({0, 0, 0}, {1, 1, 1}, Quaternion());
constinit const GlobalTransform GlobalTransform::IdentityTransform({0, 0, 0}, {1, 1, 1}, Quaternion());

LocalTransform::LocalTransform(const Transform& transform)
    : LocalTransform(transform.LocalPosition(), transform.LocalScale(), transform.LocalRotation()) {}

LocalTransform LocalTransform::Lerp(const LocalTransform& start, const LocalTransform& end, float t) {
  return blend(start, end, t);
}

// Writes all three values unconditionally, unlike the world version.
void LocalTransform::ApplyToTransform(Transform& transform) const {
  transform.SetLocalPosition(position);
  transform.SetLocalRotation(rotation);
  transform.SetLocalScale(scale);
}

GlobalTransform LocalTransform::ToGlobal(const Ref<Transform>& context) const {
  if (!context) return {position, scale, rotation};
  const Matrix4 toWorld = context->LocalToWorld();
  GlobalTransform global = decompose(isValidRotation(rotation) ? toWorld * matrixOf(*this) : toWorld);
  // Without a valid rotation, `global` so far describes the parent alone, and its position must be
  // replaced. A local (1, 0, 0) under an unturned, unscaled parent at (5, 0, 0) then gives (6, 0,
  // 0). The snapshot's own scale stays out of the result in that case.
  global.position = runtime::MultiplyPoint(toWorld, position);
  return global;
}

GlobalTransform LocalTransform::ToGlobal(const GlobalTransform& context) const {
  return decompose(matrixOf(context) * matrixOf(*this));
}

bool LocalTransform::Approximately(const LocalTransform& other) const {
  return approximatelyAlike(*this, other);
}

bool LocalTransform::operator==(const LocalTransform& other) const { return tolerantlyEqual(*this, other); }

GlobalTransform::GlobalTransform(const Transform& transform)
    : GlobalTransform(transform.Position(), transform.WorldScale(), transform.Rotation()) {}

GlobalTransform GlobalTransform::Lerp(const GlobalTransform& start, const GlobalTransform& end, float t) {
  return blend(start, end, t);
}

void GlobalTransform::ApplyToTransform(Transform& transform) const {
  if (!approximately(transform.Position(), position)) {
    transform.SetPosition(position);
  }
  if (!approximately(transform.Rotation(), rotation)) {
    transform.SetRotation(rotation);
  }
  // The wanted world scale is divided by the parent's: 6 under a parent of 2 needs a local 3. Only
  // a parent scale near zero on all axes skips the division.
  const Transform* parent = transform.ParentTransform();
  const Vector3 parentScale = parent ? parent->WorldScale() : Vector3(1);
  const Vector3 localScale = runtime::Approximately(parentScale, Vector3(0)) ? scale : scale / parentScale;
  if (!approximately(transform.LocalScale(), localScale)) {
    transform.SetLocalScale(localScale);
  }
}

// Undoes `TransformPoint` in reverse order: position, rotation, then scale.
Vector3 GlobalTransform::InverseTransformPoint(Vector3 globalPoint) const {
  return glm::inverse(rotation) * (globalPoint - position) / scale;
}

LocalTransform GlobalTransform::ToLocal(const Ref<Transform>& context) const {
  if (!context) return {position, scale, rotation};
  // The parent's inverse stands on the left so that parent times local gives the world rotation
  // again.
  return {context->InverseTransformPoint(position), scale / context->WorldScale(),
          glm::inverse(context->Rotation()) * rotation};
}

bool GlobalTransform::Approximately(const GlobalTransform& other) const {
  return approximatelyAlike(*this, other);
}

bool GlobalTransform::operator==(const GlobalTransform& other) const { return tolerantlyEqual(*this, other); }
