/*
 * Converts rotations between Euler angles, axis and angle, directions, quaternions and matrices.
 * The frame has +Z forward and +Y up, with right taken as up × forward, and angles cross the
 * interface in degrees. ToEuler reverses FromEuler's Y·X·Z product, so the two must change
 * together.
 */
#include "runtime/maths/vector.h"

namespace runtime {

Quaternion FromEuler(Vector3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vector3 ToEuler(const Quaternion& rotation) {
  const glm::mat3 basis = glm::mat3_cast(glm::normalize(rotation));
  // In the Y·X·Z product the image of +Z has -sin(x) as its Y component. Rounding can carry it
  // just past 1, where asin gives NaN.
  const float sinPitch = std::clamp(-basis[2][1], -1.0F, 1.0F);

  Vector3 radians(std::asin(sinPitch), 0, 0);
  if (std::abs(sinPitch) < 0.99999F) {
    radians.y = std::atan2(basis[2][0], basis[2][2]);
    radians.z = std::atan2(basis[0][1], basis[1][1]);
  } else {
    // Looking straight up or down, yaw and roll are the same turn.
    radians.y = std::atan2(-basis[0][2], basis[0][0]);
  }

  // A tiny negative angle would wrap to almost 360, so it becomes 0 first; -90 wraps to 270.
  const auto wrapped = [](float angle) { return std::abs(angle) < 1e-4F ? 0 : Repeat(angle, 360); };
  const Vector3 degrees = glm::degrees(radians);
  return {wrapped(degrees.x), wrapped(degrees.y), wrapped(degrees.z)};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
  const Vector3 direction = Normalized(axis);
  return direction == Vector3(0) ? Quaternion() : glm::angleAxis(glm::radians(degrees), direction);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
  forward = Normalized(forward);
  if (forward == Vector3(0)) return {};

  Vector3 right = Normalized(glm::cross(up, forward));
  // With `forward` along `up` the cross product vanishes. For straight up the hint is kRight,
  // which leaves local +Y along -Z.
  if (right == Vector3(0)) {
    const Vector3 hint = std::abs(forward.x) < 0.9F ? kRight : kForward;
    right = Normalized(hint - forward * glm::dot(hint, forward));
  }
  return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t) {
  return SlerpUnclamped(from, to, Clamp01(t));
}

Quaternion SlerpUnclamped(const Quaternion& from, const Quaternion& to, float t) {
  return glm::normalize(glm::slerp(from, to, t));
}

Matrix4 PoseMatrix(Vector3 position, const Quaternion& rotation, Vector3 scale) {
  const glm::mat3 basis = glm::mat3_cast(rotation);
  return {Vector4(basis[0] * scale.x, 0), Vector4(basis[1] * scale.y, 0), Vector4(basis[2] * scale.z, 0),
          Vector4(position, 1)};
}

}  // namespace runtime
