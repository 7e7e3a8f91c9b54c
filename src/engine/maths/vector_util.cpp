/*
 * Provides stateless helpers for clamping vectors, placing labels, measuring signed angles and
 * reading a rotation from a matrix. `FaceAlongPlane` builds on the signed angle.
 */
#include "engine/maths/vector_util.h"

#include <cmath>

using runtime::Normalized, runtime::TextAnchor;

namespace VectorUtil {

Vector3 Clamp(Vector3 input, Vector3 min, Vector3 max) {
  for (glm::length_t axis = 0; axis < 3; ++axis) {
    // Testing `min` first settles reversed limits, which `std::clamp` does not allow. With min 5
    // and max 1, an input of 3 gives 5 and an input of 7 gives 1.
    input[axis] = input[axis] < min[axis] ? min[axis] : std::min(input[axis], max[axis]);
  }
  return input;
}

Vector3 GetTextAnchorOffsetScale(TextAnchor anchor) {
  if (anchor < TextAnchor::UpperLeft || anchor > TextAnchor::LowerRight) return {};
  const Vector2 share = runtime::AlignmentOf(anchor);
  // Maps shares of 0 to 1 onto -1 to 1, with x reversed; a half gives 0.
  return {1 - 2 * share.x, 2 * share.y - 1, 0};
}

float GetSignedAngleBetweenVectors(Vector3 fromVector, Vector3 toVector, Vector3 toVectorsRight) {
  const Vector3 from = Normalized(fromVector);
  // Rounding can push the dot product just past 1, where `acos` would return NaN.
  const float angle = std::acos(std::clamp(glm::dot(from, Normalized(toVector)), -1.0F, 1.0F));
  return glm::dot(from, Normalized(toVectorsRight)) < 0 ? -angle : angle;
}

void FaceAlongPlane(Transform& transform, Vector3 directionToFace, Vector3 destRight, Vector3 originalFacing,
                    Vector3 planeNormal) {
  const float angle = GetSignedAngleBetweenVectors(originalFacing, directionToFace, destRight);
  // The angle is in radians, while `AngleAxis` takes degrees.
  transform.SetLocalRotation(runtime::AngleAxis(glm::degrees(angle), planeNormal));
}

}  // namespace VectorUtil

namespace QuaternionUtil {

bool Approximately(const Quaternion& rotation, const Quaternion& other) {
  return VectorUtil::Approximately(Vector4(rotation.x, rotation.y, rotation.z, rotation.w),
                                   Vector4(other.x, other.y, other.z, other.w));
}

Quaternion QuaternionFromMatrix(const Matrix4& matrix) {
  const auto at = [&matrix](int row, int column) { return matrix[column][row]; };
  const auto component = [](float diagonal, float sign) {
    // The diagonal gives only the magnitude, and the off-diagonal differences supply the sign. The
    // floor of 0 keeps rounding from putting a negative number under the root. For the identity, w
    // is sqrt(1 + 3) / 2 = 1 and x is 0.
    const float size = std::sqrt(std::max(0.0F, 1 + diagonal)) / 2;
    return size * sign >= 0 ? size : -size;
  };

  Quaternion rotation;
  rotation.w = component(at(0, 0) + at(1, 1) + at(2, 2), 1);
  rotation.x = component(at(0, 0) - at(1, 1) - at(2, 2), at(2, 1) - at(1, 2));
  rotation.y = component(-at(0, 0) + at(1, 1) - at(2, 2), at(0, 2) - at(2, 0));
  rotation.z = component(-at(0, 0) - at(1, 1) + at(2, 2), at(1, 0) - at(0, 1));
  return rotation;
}

}  // namespace QuaternionUtil
