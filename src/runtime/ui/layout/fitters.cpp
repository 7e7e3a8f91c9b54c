/*
 * Lets an object size its own rectangle while the layout settles. `FitSelf` runs before the object
 * arranges its children, so the children are placed in the fitted size. One fitter takes its size
 * from what the object measures, the other from a ratio and either its own other side or its
 * parent.
 */
#include "runtime/ui/layout/fitters.h"

#include "runtime/ui/layout/layout.h"

namespace runtime {

void ContentSizeFitter::FitSelf() {
  RectTransform& rect = rectTransform();
  const auto pick = [](Fit fit, LayoutSize size) { return fit == Fit::MinSize ? size.min : size.preferred; };
  if (horizontal != Fit::Unconstrained) {
    rect.SetSize(kHorizontal, pick(horizontal, Layout::MeasureWidth(rect)));
  }
  if (vertical != Fit::Unconstrained) {
    // Comes after the width is set, because the height is measured at the rectangle's new width.
    rect.SetSize(kVertical, pick(vertical, Layout::MeasureHeight(rect, rect.Size().x)));
  }
}

void AspectRatioFitter::SetAspectRatio(float value) {
  setLayoutProperty(ratio, std::clamp(value, 0.001F, 1000.0F));
}

LayoutSize AspectRatioFitter::MeasureHeight(float width) {
  if (mode != Mode::WidthControlsHeight) return {};
  return {width / ratio, width / ratio, 0};
}

void AspectRatioFitter::FitSelf() {
  RectTransform& rect = rectTransform();
  if (mode == Mode::WidthControlsHeight) {
    rect.SetSize(kVertical, rect.Size().x / ratio);
  } else if (mode == Mode::HeightControlsWidth) {
    rect.SetSize(kHorizontal, rect.Size().y * ratio);
  } else {
    fitToParent();
  }
}

void AspectRatioFitter::fitToParent() {
  RectTransform& rect = rectTransform();
  const RectTransform* parent = rect.ParentRect();
  if (!parent) return;

  const Vector2 room = parent->Size();
  // In a 400 by 300 parent at ratio 2, fitting takes min(400, 600) and gives 400 by 200;
  // enveloping takes max and gives 600 by 300.
  const float width =
      mode == Mode::FitInParent ? std::min(room.x, room.y * ratio) : std::max(room.x, room.y * ratio);
  // Stretched, so that a change of the parent's size shows in this one and is fitted again.
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetAnchoredPosition({});
  rect.SetSize({width, width / ratio});
}

}  // namespace runtime
