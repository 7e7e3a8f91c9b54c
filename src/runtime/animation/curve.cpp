/*
 * Keeps keys sorted by time and evaluates the cubic between the two that surround the requested
 * time.
 */
#include "runtime/animation/curve.h"

#include <glm/gtc/vec1.hpp>
#include <glm/gtx/spline.hpp>

#include <algorithm>

namespace runtime {

AnimationCurve::AnimationCurve(std::vector<Keyframe> unsorted) : keys(std::move(unsorted)) {
  // Keys with equal times stay in the given order, which lets a curve jump: at that very time the
  // last of them counts.
  std::ranges::stable_sort(keys, {}, &Keyframe::time);
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
  const float slope = endTime == startTime ? 0 : (endValue - startValue) / (endTime - startTime);
  return AnimationCurve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
  // The tangents stay 0, so the curve is flat at both ends.
  return AnimationCurve({{.time = startTime, .value = startValue}, {.time = endTime, .value = endValue}});
}

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  // The first key strictly later than `time`, so the span below is always above zero.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;

  const Keyframe& previous = *std::prev(next);
  const float span = next->time - previous.time;
  // The spline runs from 0 to 1, so slopes per unit of time are scaled by the span: a slope of 2
  // over 0.5 becomes 1.
  const glm::vec1 value =
      glm::hermite(glm::vec1(previous.value), glm::vec1(previous.outTangent * span), glm::vec1(next->value),
                   glm::vec1(next->inTangent * span), (time - previous.time) / span);
  return value.x;
}

}  // namespace runtime
