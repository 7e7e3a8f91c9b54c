/*
 * Finds what lies under a screen position by casting through all cameras, and compares the
 * resulting samples. GetSample fills a fresh sample through Resample, which sets or resets each
 * field, so a reused sample keeps nothing of its previous look.
 */
#include "input/presses/input_sample.h"

#include <algorithm>

#include "engine/raycast/ray_util.h"
#include "runtime/core/format.h"

namespace hfi::core::input {

using runtime::Approximately;

bool InputHit::Contains(const Ref<Transform>& transform) const {
  return std::ranges::find(Transforms, transform) != Transforms.end();
}

// Only the point has a tolerance. The transforms must agree in order too, so a changed ancestry
// makes two hits on the same collider differ.
bool InputHit::operator==(const InputHit& other) const {
  return Camera == other.Camera && Hit.collider == other.Hit.collider &&
         Approximately(Hit.point, other.Hit.point) && Transforms == other.Transforms;
}

bool InputSample::operator==(const InputSample& other) const {
  // The time must match exactly, which keeps equal samples on equal hashes, since the hash uses
  // the time alone.
  return UnscaledTime == other.UnscaledTime && Approximately(Position, other.Position) && Hit == other.Hit;
}

std::string InputSample::ToString() const {
  return runtime::Format("[InputSample ({0:F2}, {1:F2})]", Position.x, Position.y);
}

InputSample InputUtil::GetSample(float x, float y, bool allowOffCameraRectHits) {
  InputSample sample;
  Resample(sample, x, y, allowOffCameraRectHits);
  return sample;
}

void InputUtil::Resample(InputSample& sample, float x, float y, bool allowOffCameraRectHits) {
  sample.UnscaledTime = Time::UnscaledNow();
  sample.Position = {x, y};
  const auto found = RayUtil::GetSingleHitInAllCameras(sample.Position, allowOffCameraRectHits);
  if (!found) {
    sample.Hit.reset();
    return;
  }
  // An existing hit is kept so that its list retains its capacity through the clear() below; a
  // miss gives that up.
  if (!sample.Hit) sample.Hit.emplace();
  sample.Hit->Camera = found->Camera;
  sample.Hit->Hit = found->Hit;
  sample.Hit->Transforms.clear();
  RayUtil::GetVisualHierarchy(found->Hit.transform, sample.Hit->Transforms);
}

}  // namespace hfi::core::input
