/*
 * Works out where virtual cameras look from and moves a real camera there. In LateUpdate the
 * director asks Live for the winning camera, takes its Pose and blends towards it from the view
 * stored when that camera took over. Pose settles the rotation first, then has the target group
 * measured along those axes and steps back until the box fits.
 */
#include "runtime/render/virtual_camera.h"

#include "runtime/core/time.h"
#include "runtime/scene/camera.h"
#include "runtime/scene/enabled_list.h"
#include "runtime/scene/scene_object.h"

namespace runtime {

namespace {

bool Counts(const TargetGroup::Member& member) {
  return member.weight > 0 && member.target && member.target->sceneObject().ActiveInHierarchy();
}

CameraPose Blend(const CameraPose& from, const CameraPose& to, float t) {
  if (t >= 1) return to;
  return {Lerp(from.position, to.position, t), Slerp(from.rotation, to.rotation, t),
          Lerp(from.fieldOfView, to.fieldOfView, t)};
}

}  // namespace

void TargetGroup::AddMember(Ref<Transform> target, float weight, float radius) {
  members.push_back({std::move(target), weight, radius});
}

std::optional<Bounds> TargetGroup::BoundsSeenFrom(const Quaternion& rotation) const {
  Vector3 weightedSum;
  float totalWeight = 0;
  float heaviest = 0;
  for (const Member& member : members) {
    if (!Counts(member)) continue;
    weightedSum += member.target->Position() * member.weight;
    totalWeight += member.weight;
    heaviest = std::max(heaviest, member.weight);
  }
  // Only positive weights were added, so the sum is 0 just when no member counts. Both divisions
  // below rely on this.
  if (totalWeight == 0) return std::nullopt;

  const Quaternion toView = glm::inverse(rotation);
  const Vector3 average = weightedSum / totalWeight;
  Bounds bounds{toView * average, {}};
  for (const Member& member : members) {
    if (!Counts(member)) continue;
    // With weights 4 and 1 the lighter member has a share of 0.25: it is framed a quarter of the
    // way from the average to its real position, with a quarter of its radius.
    const float share = member.weight / heaviest;
    const Vector3 position = Lerp(average, member.target->Position(), share);
    bounds.Encapsulate(Bounds{toView * position, Vector3(2 * member.radius * share)});
  }
  return bounds;
}

void VirtualCamera::SetPriority(int value) {
  if (priority == value) return;
  priority = value;
  // Enters the list anew, since Live settles equal priorities in favour of the later entry. A
  // disabled camera waits for OnEnable.
  if (IsActiveAndEnabled()) {
    EnabledList<VirtualCamera>::Remove(this);
    EnabledList<VirtualCamera>::Add(this);
  }
}

void VirtualCamera::OnEnable() { EnabledList<VirtualCamera>::Add(this); }

void VirtualCamera::OnDisable() { EnabledList<VirtualCamera>::Remove(this); }

VirtualCamera* VirtualCamera::Live() {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* camera : EnabledList<VirtualCamera>::All()) {
    if (!best || camera->priority >= best->priority) {
      best = camera;
    }
  }
  return best;
}

CameraPose VirtualCamera::Pose(float aspect) const {
  CameraPose pose{transform().Position(), transform().Rotation(), fieldOfView};
  if (lookAt) {
    pose.rotation = LookRotation(lookAt->Position() - pose.position);
  }
  if (const std::optional<Bounds> bounds = group ? group->BoundsSeenFrom(pose.rotation) : std::nullopt) {
    pose.position = pose.rotation * positionFraming(*bounds, aspect);
  }
  return pose;
}

Vector3 VirtualCamera::positionFraming(const Bounds& bounds, float aspect) const {
  const Vector2 viewPerDistance = Vector2(aspect, 1) * (2 * std::tan(glm::radians(fieldOfView) / 2));
  Vector2 framedPerDistance = viewPerDistance;
  if (widestFramingAspect > 0 && aspect > widestFramingAspect) {
    framedPerDistance.x *= widestFramingAspect / aspect;
  }
  const Vector2 needed = Vector2(bounds.size) / (framedPerDistance * framing);
  // The larger distance satisfies both width and height. Half the depth is added because the near
  // face of the box stands that much closer than its centre.
  const float fitting = std::max(needed.x, needed.y) + bounds.Extents().z;
  const float distance = std::min(std::max(fitting, minDistance), maxDistance);
  Vector2 position = groupPosition;
  if (ceiling > 0) {
    // A 90 degree view at distance 10 is 20 high, so a ceiling of 5 gives y = 1 - 5 / 20 = 0.75:
    // the centre appears 5 units below the top edge.
    position.y = 1 - ceiling / (viewPerDistance.y * distance);
  }
  return bounds.center - Vector3((position - 0.5F) * viewPerDistance, 1) * distance;
}

void CameraDirector::LateUpdate() {
  const Ref<Camera> camera = GetComponent<Camera>();
  VirtualCamera* target = VirtualCamera::Live();
  if (!camera || !target) return;

  if (shot->camera != target) {
    // The first shot is a cut. Later ones start wherever the view is, even in the middle of a glide.
    const bool glides = shot->camera.Id() && blendSeconds > 0;
    *shot = {target,
             {transform().Position(), transform().Rotation(), camera->FieldOfView()},
             glides ? 0.0F : 1.0F};
  }
  if (IsBlending()) {
    shot->blend += Time::UnscaledDeltaTime() / blendSeconds;
  }

  // The target's pose is worked out anew in each frame while `from` stays fixed, so a glide also
  // ends on a moving camera without a jump.
  const CameraPose pose = Blend(shot->from, target->Pose(camera->Aspect()), SmoothStep(0, 1, shot->blend));
  transform().SetPosition(pose.position);
  transform().SetRotation(pose.rotation);
  camera->SetFieldOfView(pose.fieldOfView);
}

}  // namespace runtime
