#pragma once

#include <vector>

namespace runtime {

struct Keyframe {
  float time = 0;
  float value = 0;
  /// The slopes on either side of the key, in value per unit of time.
  float inTangent = 0;
  float outTangent = 0;
};

/// A smooth function through keys. Outside them it holds the nearest key's value; with none it is 0.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  /// The keys may come in any order.
  explicit AnimationCurve(std::vector<Keyframe> keys);

  static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
  static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);

  float Evaluate(float time) const;
  /// In the order of time.
  const std::vector<Keyframe>& Keys() const { return keys; }

 private:
  std::vector<Keyframe> keys;
};

}  // namespace runtime
