#pragma once

#include "runtime/ui/layout/layout_size.h"
#include "runtime/ui/ui_component.h"

namespace runtime {

/// Sizes its object to what the object asks for. It is for objects that no layout group sizes, such as a
/// dialog or the content of a scroll view. By default it fits the height.
class ContentSizeFitter : public UIComponent {
 public:
  enum class Fit { Unconstrained, MinSize, PreferredSize };

  void SetHorizontalFit(Fit value) { setLayoutProperty(horizontal, value); }
  void SetVerticalFit(Fit value) { setLayoutProperty(vertical, value); }

 private:
  void FitSelf() override;

  Fit horizontal = Fit::Unconstrained;
  Fit vertical = Fit::PreferredSize;
};

/// Keeps its object's width divided by its height at a ratio.
class AspectRatioFitter : public UIComponent, public ILayoutElement {
 public:
  enum class Mode {
    /// The one mode that also works inside a layout group.
    WidthControlsHeight,
    HeightControlsWidth,
    FitInParent,
    EnvelopeParent,
  };

  void SetMode(Mode value) { setLayoutProperty(mode, value); }
  float AspectRatio() const { return ratio; }
  void SetAspectRatio(float value);

  LayoutSize MeasureWidth() override { return {}; }
  LayoutSize MeasureHeight(float width) override;
  int LayoutPriority() const override { return 1; }

 private:
  void FitSelf() override;
  void fitToParent();

  Mode mode = Mode::WidthControlsHeight;
  float ratio = 1;
};

}  // namespace runtime
