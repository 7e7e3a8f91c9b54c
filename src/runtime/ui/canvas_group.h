#pragma once

#include "runtime/ui/ui_component.h"

namespace runtime {

/// Fades an object and everything below it, and decides whether that can be used and hit.
class CanvasGroup : public UIComponent {
 public:
  float Alpha() const { return alpha; }
  void SetAlpha(float value) { SetVisibleProperty(alpha, Clamp01(value)); }
  bool Interactable() const { return interactable; }
  void SetInteractable(bool value);
  /// While false, the pointer passes through. Fading to nothing does not have that effect.
  bool BlocksRaycasts() const { return blocksRaycasts; }
  void SetBlocksRaycasts(bool value) { SetHitProperty(blocksRaycasts, value); }

 private:
  void OnEnable() override { tellSelectables(); }
  void OnDisable() override { tellSelectables(); }
  void tellSelectables();

  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

/// What all the groups on and above an object come to.
struct GroupEffect {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  static GroupEffect On(const SceneObject& object);
  /// The effect below one more group, which may be null or disabled.
  GroupEffect Within(const CanvasGroup* group) const;
};

/// Clips the children to this object's rectangle, for drawing and for the pointer.
class RectMask : public UIComponent {
 public:
  /// Negative margins leave room for shadows and focus rings.
  const RectOffset& Padding() const { return padding; }
  void SetPadding(RectOffset value) { SetVisibleProperty(padding, value); }

 private:
  RectOffset padding;
};

}  // namespace runtime
