#pragma once

#include "runtime/maths/color.h"
#include "runtime/ui/ui_component.h"

namespace runtime {

class Camera;
class Painter;

/// Something that a canvas draws and the pointer can hit. Parents are drawn before their children, and the
/// graphics of one object in the order in which they were added.
class Graphic : public UIComponent {
 public:
  Color GetColor() const { return color; }
  void SetColor(Color value) { SetVisibleProperty(color, value); }
  /// Multiplies all that is drawn, and belongs to the selectable whose state this graphic shows.
  Color Tint() const { return tint; }
  void SetTint(Color value) { SetVisibleProperty(tint, value); }

  bool RaycastTarget() const { return raycastTarget; }
  void SetRaycastTarget(bool value) { SetHitProperty(raycastTarget, value); }

  /// Paints in the object's own space; the painter applies the tint, fading and clipping.
  virtual void Draw(Painter& painter) = 0;

 private:
  Color color = Color::White();
  Color tint = Color::White();
  bool raycastTarget = true;
};

/// Draws nothing, but can be hit.
class EmptyImage : public Graphic {
 public:
  void Draw(Painter& /*painter*/) override {}
};

/// A component that can veto hits on the graphics of its object and of those below it. Its answers change
/// only with something visible, or else it calls `InvalidateHits` when they do.
class IRaycastFilter {
 public:
  virtual ~IRaycastFilter() = default;
  virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Ref<Camera>& eventCamera) = 0;
};

}  // namespace runtime
