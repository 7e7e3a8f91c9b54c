/*
 * Works out an interface object's rectangle on demand from its anchors, pivot and size delta
 * together with the parent's current size. Size climbs through the parents, LocalRect places the
 * result about the pivot, and the world, ancestor and screen boxes are all built from that.
 * Changes of shape go through Layout, while a mere move only invalidates the picture. The two free
 * functions at the end join the poses of successive parents to carry points between spaces.
 */
#include "runtime/ui/rect_transform.h"

#include "runtime/core/frame.h"
#include "runtime/ui/canvas.h"
#include "runtime/ui/layout/layout.h"

namespace runtime {

RectTransform* RectTransform::Of(const SceneObject& object) {
  Transform& transform = object.transform();
  // An exact type match is enough because RectTransform is final, so the static cast needs no
  // further check.
  return typeid(transform) == typeid(RectTransform) ? static_cast<RectTransform*>(&transform) : nullptr;
}

RectTransform* RectTransform::ParentRect() const {
  const SceneObject* parent = sceneObject().Parent().Get();
  return parent ? Of(*parent) : nullptr;
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  SetAnchorMin(min);
  SetAnchorMax(max);
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
  if (anchoredPosition == value) return;
  anchoredPosition = value;
  // A move changes no size, so it needs no layout.
  if (IsActiveAndEnabled()) InvalidatePicture();
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
  SetSizeDelta(max - min);
  // Reads the size delta set just above, so the order matters. With pivot 0.5, offsets 10 and -10
  // give a delta of -20 and a position of 10 - 10 = 0.
  SetAnchoredPosition(min + sizeDelta * pivot);
}

void RectTransform::Stretch(RectOffset margin) {
  SetAnchors({0, 0}, {1, 1});
  SetOffsets({margin.left, margin.bottom}, {-margin.right, -margin.top});
}

void RectTransform::Pin(Vector2 point, Vector2 size, Vector2 offset) {
  SetAnchors(point, point);
  SetPivot(point);
  SetSizeDelta(size);
  SetAnchoredPosition(offset);
}

Vector2 RectTransform::Size() const {
  // With both anchors at one point the parent's size has no influence, so the climb ends here.
  // Stretched from 0 to 1 in a parent 300 wide, a delta of -20 gives 280.
  const RectTransform* parent = anchorMin == anchorMax ? nullptr : ParentRect();
  return parent ? parent->Size() * (anchorMax - anchorMin) + sizeDelta : sizeDelta;
}

void RectTransform::SetSize(Vector2 size) {
  SetSize(kHorizontal, size.x);
  SetSize(kVertical, size.y);
}

void RectTransform::SetSize(Axis axis, float length) {
  const RectTransform* parent = ParentRect();
  Vector2 delta = sizeDelta;
  // The inverse of Size: a length of 280 across a parent of 300 stores -20.
  delta[axis] = length - (parent ? parent->Size()[axis] * (anchorMax - anchorMin)[axis] : 0);
  SetSizeDelta(delta);
}

Rect RectTransform::LocalRect() const {
  const Vector2 size = Size();
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::LocalCorners() const {
  const Rect rect = LocalRect();
  const Vector2 min = rect.Min();
  const Vector2 max = rect.Max();
  return {{{min.x, min.y, 0}, {min.x, max.y, 0}, {max.x, max.y, 0}, {max.x, min.y, 0}}};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
  const Matrix4 toWorld = LocalToWorld();
  std::array<Vector3, 4> corners = LocalCorners();
  for (Vector3& corner : corners) {
    corner = MultiplyPoint(toWorld, corner);
  }
  return corners;
}

Rect RectTransform::RectIn(const Transform& ancestor) const {
  return FlatPoseIn(*this, &ancestor).Apply(LocalRect());
}

Rect RectTransform::ScreenRect() const {
  const Canvas* canvas = Canvas::Of(sceneObject());
  if (!canvas) return FlatPoseIn(*this, nullptr).Apply(LocalRect());

  const Affine2 toPixels = canvas->ToPixels(*this);
  // Starts inside out, so that the first corner sets both ends.
  Vector2 min(std::numeric_limits<float>::max());
  Vector2 max = -min;
  for (const Vector3& corner : LocalCorners()) {
    const Vector2 point = canvas->PixelsToScreen(toPixels.Apply(Vector2(corner)));
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  return Rect::FromMinMax(min, max);
}

std::optional<Vector2> RectTransform::ScreenToLocal(Vector2 screenPoint) const {
  const Canvas* canvas = Canvas::Of(sceneObject());
  // Without a canvas, world units are taken as screen pixels, as in ScreenRect.
  if (!canvas) return FlatPoseIn(*this, nullptr).Unapply(screenPoint);
  const std::optional<Vector2> pixel = canvas->ScreenToPixels(screenPoint);
  return pixel ? canvas->ToPixels(*this).Unapply(*pixel) : std::nullopt;
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
  const std::optional<Vector2> local = ScreenToLocal(screenPoint);
  return local && LocalRect().Contains(*local);
}

Vector3 RectTransform::LocalPosition() const {
  // Only z is kept in the base class; x and y follow the parent's size and pivot.
  return {anchorPoint() + anchoredPosition, Transform::LocalPosition().z};
}

void RectTransform::SetLocalPosition(Vector3 position) {
  SetAnchoredPosition(Vector2(position) - anchorPoint());
  Transform::SetLocalPosition({0, 0, position.z});
}

RectNode& RectTransform::Node() const {
  node->Refresh(sceneObject());
  return *node;
}

void RectTransform::OnEnable() { Layout::MarkForRebuild(*this); }

void RectTransform::OnDisable() {
  if (RectTransform* parent = ParentRect()) {
    // The parent is marked because its other children may have to close the gap.
    Layout::MarkForRebuild(*parent);
  }
}

void RectTransform::OnChildrenChanged() { Layout::MarkForRebuild(*this); }
void RectTransform::OnParentChanged() { Layout::MarkForRebuild(*this); }

void RectTransform::reshape(Vector2& property, Vector2 value) {
  if (property == value) return;
  property = value;
  Layout::MarkForRebuild(*this);
}

Vector2 RectTransform::anchorPoint() const {
  const RectTransform* parent = ParentRect();
  if (!parent) return {};
  // Measured from the parent's pivot, which is the origin of its space. In a parent 200 wide with
  // pivot 0, anchors at 0.5 give 100.
  return (anchorMin + (anchorMax - anchorMin) * pivot - parent->pivot) * parent->Size();
}

Affine2 FlatPose(const Transform& transform) {
  const Vector3 scale = transform.LocalScale();
  const Vector2 position(transform.LocalPosition());
  const Quaternion& rotation = transform.LocalRotation();
  if (rotation.x == 0 && rotation.y == 0 && rotation.z == 0) return {{scale.x, 0}, {0, scale.y}, position};
  // The turned axes lose their depth, so 60 degrees about the vertical axis halves the drawn
  // width.
  return {Vector2(rotation * kRight) * scale.x, Vector2(rotation * kUp) * scale.y, position};
}

Affine2 FlatPoseIn(const Transform& transform, const Transform* ancestor) {
  Affine2 pose;
  for (const Transform* step = &transform; step && step != ancestor; step = step->ParentTransform()) {
    // The parent's pose goes on the left, so it applies after those below it. The ancestor's own
    // pose is left out.
    pose = FlatPose(*step) * pose;
  }
  return pose;
}

}  // namespace runtime
