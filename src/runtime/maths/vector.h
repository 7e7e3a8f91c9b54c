#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "runtime/maths/scalar.h"

namespace runtime {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr Vector3 kRight{1, 0, 0};
inline constexpr Vector3 kUp{0, 1, 0};
inline constexpr Vector3 kForward{0, 0, 1};

template <glm::length_t Size>
float SquaredLength(const glm::vec<Size, float>& vector) {
  return glm::dot(vector, vector);
}

template <glm::length_t Size>
bool Approximately(const glm::vec<Size, float>& a, const glm::vec<Size, float>& b) {
  return SquaredLength(a - b) < 1e-10F;
}

/// Zero for a vector too short to have a direction.
template <glm::length_t Size>
glm::vec<Size, float> Normalized(const glm::vec<Size, float>& vector) {
  const float length = glm::length(vector);
  return length > 1e-5F ? vector / length : glm::vec<Size, float>(0);
}

/// Degrees about Z, then X, then Y.
Quaternion FromEuler(Vector3 degrees);
/// Each angle lies within 0 to 360.
Vector3 ToEuler(const Quaternion& rotation);
Quaternion AngleAxis(float degrees, Vector3 axis);
/// Turns +Z towards `forward`, keeping +Y as close to `up` as it can be.
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);
Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t);
Quaternion SlerpUnclamped(const Quaternion& from, const Quaternion& to, float t);

/// Scales, then rotates, then moves.
Matrix4 PoseMatrix(Vector3 position, const Quaternion& rotation, Vector3 scale);

inline Vector3 MultiplyPoint(const Matrix4& matrix, Vector3 point) { return matrix * Vector4(point, 1); }
inline Vector3 MultiplyVector(const Matrix4& matrix, Vector3 vector) { return matrix * Vector4(vector, 0); }

}  // namespace runtime
