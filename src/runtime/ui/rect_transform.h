#pragma once

#include <array>
#include <optional>

#include "runtime/core/transient.h"
#include "runtime/scene/scene_object.h"
#include "runtime/ui/geometry.h"
#include "runtime/ui/rect_node.h"

namespace runtime {

/// The transform of an interface object: a rectangle that hangs from two anchor points, given as fractions
/// of its parent's rectangle. Make one with `parent.CreateChild<RectTransform>("name")`; it starts as 100 by
/// 100 units in the parent's centre. Y is up.
class RectTransform final : public Transform {
 public:
  /// Null for an object with a plain transform.
  static RectTransform* Of(const SceneObject& object);
  RectTransform* ParentRect() const;

  Vector2 AnchorMin() const { return anchorMin; }
  Vector2 AnchorMax() const { return anchorMax; }
  void SetAnchorMin(Vector2 value) { reshape(anchorMin, value); }
  void SetAnchorMax(Vector2 value) { reshape(anchorMax, value); }
  void SetAnchors(Vector2 min, Vector2 max);
  /// The point of the rectangle, as fractions of it, that is its position and that it turns about.
  Vector2 Pivot() const { return pivot; }
  void SetPivot(Vector2 value) { reshape(pivot, value); }
  /// How much larger the rectangle is than the box between its anchors.
  Vector2 SizeDelta() const { return sizeDelta; }
  void SetSizeDelta(Vector2 value) { reshape(sizeDelta, value); }
  /// From the anchors to the pivot.
  Vector2 AnchoredPosition() const { return anchoredPosition; }
  void SetAnchoredPosition(Vector2 value);
  /// From the lower anchor to the bottom left corner, and from the upper anchor to the top right one.
  Vector2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
  Vector2 OffsetMax() const { return OffsetMin() + sizeDelta; }
  void SetOffsetMin(Vector2 value) { SetOffsets(value, OffsetMax()); }
  void SetOffsets(Vector2 min, Vector2 max);

  /// Fills the parent, less a margin.
  void Stretch(RectOffset margin = {});
  /// Puts the anchors and the pivot at the same point, such as (1, 1) for the top right corner.
  void Pin(Vector2 point, Vector2 size, Vector2 offset = {});

  Vector2 Size() const;
  /// Keeps the anchors.
  void SetSize(Vector2 size);
  void SetSize(Axis axis, float length);
  /// In the object's own space, whose origin is the pivot.
  Rect LocalRect() const;
  /// Bottom left, top left, top right, bottom right.
  std::array<Vector3, 4> LocalCorners() const;
  std::array<Vector3, 4> WorldCorners() const;
  /// The box around this rectangle in the space of one of its ancestors.
  Rect RectIn(const Transform& ancestor) const;

  /// The box around this rectangle in screen pixels, whatever the kind of its canvas.
  Rect ScreenRect() const;
  /// The point of this rectangle's plane under a pixel; none if the plane is seen edge on.
  std::optional<Vector2> ScreenToLocal(Vector2 screenPoint) const;
  bool ContainsScreenPoint(Vector2 screenPoint) const;

  Vector3 LocalPosition() const override;
  void SetLocalPosition(Vector3 position) override;

  /// For layout, drawing and hit testing.
  RectNode& Node() const;

 private:
  friend class Layout;

  void OnEnable() override;
  void OnDisable() override;
  void OnChildrenChanged() override;
  void OnParentChanged() override;

  void reshape(Vector2& property, Vector2 value);
  Vector2 anchorPoint() const;

  Vector2 anchorMin{0.5F, 0.5F};
  Vector2 anchorMax{0.5F, 0.5F};
  Vector2 pivot{0.5F, 0.5F};
  Vector2 sizeDelta{100, 100};
  Vector2 anchoredPosition{};
  mutable Transient<RectNode> node;
};

/// A transform's pose as seen from the front, with depth left out.
Affine2 FlatPose(const Transform& transform);
/// The same from `transform`'s space to that of an ancestor, or to the world for none.
Affine2 FlatPoseIn(const Transform& transform, const Transform* ancestor);

}  // namespace runtime
