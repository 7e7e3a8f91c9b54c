#pragma once

#include <optional>
#include <vector>

#include "runtime/core/transient.h"
#include "runtime/maths/geometry.h"
#include "runtime/scene/component.h"

namespace runtime {

/// Objects that a virtual camera keeps in view together. Destroyed and inactive members do not count.
class TargetGroup : public Component {
 public:
  struct Member {
    Ref<Transform> target;
    /// Relative to the heaviest member: a lighter one is framed only in part, and one of 0 not at all.
    float weight = 1;
    float radius = 0;
  };

  std::vector<Member> members;

  void AddMember(Ref<Transform> target, float weight, float radius);

  /// The box around the members' spheres, along the axes of a camera with that rotation. None when the
  /// group is empty.
  std::optional<Bounds> BoundsSeenFrom(const Quaternion& rotation) const;
};

struct CameraPose {
  Vector3 position{};
  Quaternion rotation{};
  float fieldOfView = 60;
};

/// A point of view that a `CameraDirector` may take: that of its object, unless it frames a group.
class VirtualCamera : public Component {
 public:
  /// The enabled camera of the highest priority is live; among equals, the last to be enabled or changed.
  int Priority() const { return priority; }
  void SetPriority(int value);

  float fieldOfView = 40;
  /// Turns the view towards this object.
  Ref<Transform> lookAt;

  /// Moves the view, without turning it, until the group fills `framing` of the width or of the height.
  Ref<TargetGroup> group;
  Vector2 framing{0.8F, 0.8F};
  /// Past this width-to-height ratio the group is framed as at it, so that a wider screen shows more at
  /// the sides rather than less above and below. 0 for none.
  float widestFramingAspect = 0;
  /// Where the group's centre appears, as a viewport point.
  Vector2 groupPosition{0.5F, 0.5F};
  /// How far above the group's centre, along the view's up and at its depth, the top edge of the view
  /// stands, in place of `groupPosition.y`: whatever stands higher stays out of sight however far the width
  /// sends the view back. 0 for none.
  float ceiling = 0;
  float minDistance = 1;
  float maxDistance = 100;

  CameraPose Pose(float aspect) const;

  /// Null when none is enabled.
  static VirtualCamera* Live();

 private:
  void OnEnable() override;
  void OnDisable() override;
  Vector3 positionFraming(const Bounds& bounds, float aspect) const;

  int priority = 10;
};

/// Makes the `Camera` on its object follow the live virtual camera, gliding whenever another takes over.
/// It runs on unscaled time.
class CameraDirector : public Component {
 public:
  float blendSeconds = 0.5F;

  Ref<VirtualCamera> LiveCamera() const { return shot->camera; }
  bool IsBlending() const { return shot->blend < 1; }

 private:
  struct Shot {
    Ref<VirtualCamera> camera;
    CameraPose from;
    float blend = 1;
  };

  void LateUpdate() override;

  Transient<Shot> shot;
};

}  // namespace runtime
