#pragma once

#include "engine/maths/bounds_util.h"
#include "engine/screen/screen_rect.h"

/// Where an object's box shows on the screen.
namespace RayUtil {

using ScreenRects = OrderedMap<Ref<runtime::Camera>, ScreenRect>;

/// A box in the space of a transform. That of a missing element measures all zero.
struct LocalBox {
  LocalBox(Transform& transform, const Bounds& bounds) : transform(transform), bounds(bounds) {}
  LocalBox(const IHFIElement& element) : LocalBox(element.transform(), {{}, element.Size()}) {}
  LocalBox(const ComponentBounds& element) : LocalBox(element.transform(), element.Bounds()) {}
  template <class Element>
  LocalBox(const Ref<Element>& element) {
    if (element) {
      *this = *element;
    }
  }

  Ref<Transform> transform;
  Bounds bounds{};
};

/// One rectangle for each camera that draws the box's layer and has all of it between its clip planes. A box
/// that a mouse-through camera sees is measured where the area shows it.
ScreenRects GetScreenRects(const LocalBox& box);

/// The largest of those, cut to its camera's part of the screen; of equals, the last. Allocates nothing.
ScreenRect GetLargestVisibleScreenRect(const LocalBox& box, Ref<runtime::Camera>& camera);
ScreenRect GetLargestVisibleScreenRect(const LocalBox& box);

/// In one camera, as if the box were centred on its transform. Nothing is clipped or mapped.
ScreenRect ElementScreenRect(const runtime::Camera& camera, const LocalBox& element);

inline ScreenRect GetScreenRect(const runtime::Camera& camera, const GlobalTransform& transform,
                                const Bounds& bounds) {
  return ScreenRect::FromTransformedBoundsInCamera(bounds, transform, camera);
}

}  // namespace RayUtil
