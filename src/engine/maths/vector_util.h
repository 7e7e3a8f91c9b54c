#pragma once

#include "runtime/ui/geometry.h"
#include "runtime/vocabulary.h"

namespace FloatUtil {

using runtime::Clamp01;

/// The limits may come in either order.
constexpr float Clamp(float value, float clamp1, float clamp2) {
  return std::clamp(value, std::min(clamp1, clamp2), std::max(clamp1, clamp2));
}

inline bool Approximately(float lhs, float rhs) { return runtime::Approximately(lhs, rhs); }

}  // namespace FloatUtil

namespace VectorUtil {

inline float SquaredDistance(Vector3 a, Vector3 b) { return runtime::SquaredLength(a - b); }

template <glm::length_t Size>
glm::vec<Size, float> Abs(const glm::vec<Size, float>& vector) {
  return glm::abs(vector);
}

template <glm::length_t Size>
glm::vec<Size, float> Clamp01(const glm::vec<Size, float>& vector) {
  return glm::clamp(vector, 0.0F, 1.0F);
}

/// Where the limits are reversed, a component below its `min` still gives that `min`.
Vector3 Clamp(Vector3 input, Vector3 min, Vector3 max);

/// Component by component and relative to each one's size, unlike `runtime::Approximately`.
template <glm::length_t Size>
bool Approximately(const glm::vec<Size, float>& a, const glm::vec<Size, float>& b) {
  for (glm::length_t axis = 0; axis < Size; ++axis) {
    if (!FloatUtil::Approximately(a[axis], b[axis])) return false;
  }
  return true;
}

inline Vector2 ToV2(float value) { return Vector2(value); }
inline Vector2 ToV2(Vector3 vector) { return Vector2(vector); }
inline Vector3 ToV3(float value) { return Vector3(value); }
inline Vector3 ToV3(Vector2 vector) { return {vector, 0}; }

inline Vector2 withX(Vector2 vector, float x) { return {x, vector.y}; }
inline Vector2 withY(Vector2 vector, float y) { return {vector.x, y}; }
inline Vector2 plusX(Vector2 vector, float x) { return withX(vector, vector.x + x); }
inline Vector2 plusY(Vector2 vector, float y) { return withY(vector, vector.y + y); }

inline Vector3 withX(Vector3 vector, float x) { return {x, vector.y, vector.z}; }
inline Vector3 withY(Vector3 vector, float y) { return {vector.x, y, vector.z}; }
inline Vector3 withZ(Vector3 vector, float z) { return {vector.x, vector.y, z}; }
inline Vector3 plusX(Vector3 vector, float x) { return withX(vector, vector.x + x); }
inline Vector3 plusY(Vector3 vector, float y) { return withY(vector, vector.y + y); }
inline Vector3 plusZ(Vector3 vector, float z) { return withZ(vector, vector.z + z); }

/// Which way a label lies from its anchor point, in halves of its size.
Vector3 GetTextAnchorOffsetScale(runtime::TextAnchor anchor);

/// In radians; negative when `fromVector` points away from `toVectorsRight`.
float GetSignedAngleBetweenVectors(Vector3 fromVector, Vector3 toVector, Vector3 toVectorsRight);

/// Replaces the local rotation with a turn about `planeNormal` by the signed angle between the facings.
void FaceAlongPlane(Transform& transform, Vector3 directionToFace, Vector3 destRight, Vector3 originalFacing,
                    Vector3 planeNormal);

/// Signed, and multiplied by the normal's length.
inline float PlanePointDistance(Vector3 planeCenter, Vector3 planeNormal, Vector3 point) {
  return glm::dot(planeNormal, point - planeCenter);
}

}  // namespace VectorUtil

namespace QuaternionUtil {

/// Compares the numbers: a quaternion and its negation differ, although they are the same rotation.
bool Approximately(const Quaternion& rotation, const Quaternion& other);
/// Not normalised: a matrix that scales gives another length than 1.
Quaternion QuaternionFromMatrix(const Matrix4& matrix);

}  // namespace QuaternionUtil

namespace hfi::core::util {

/// The area within which the keys of an authored curve are meant to stay. Nothing enforces it at run time.
struct LimitedCurve {
  runtime::Rect Rect{0, 0, 1, 1};
};

}  // namespace hfi::core::util
