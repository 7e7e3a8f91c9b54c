#pragma once

#include "runtime/ui/layout/layout_size.h"
#include "runtime/ui/ui_component.h"

namespace runtime {

/// Overrides what its object asks of the layout group above it. Values start unset (-1).
class LayoutElement : public UIComponent, public ILayoutElement {
 public:
  /// An ignored object is left where its own anchors put it.
  bool IgnoreLayout() const { return ignoreLayout; }
  void SetIgnoreLayout(bool value) { setLayoutProperty(ignoreLayout, value); }

  const LayoutSize& Width() const { return width; }
  void SetWidth(LayoutSize value) { setLayoutProperty(width, value); }
  void SetFlexibleWidth(float value) { setLayoutProperty(width.flexible, value); }
  void SetFixedWidth(float value) { SetWidth({value, value, 0}); }

  const LayoutSize& Height() const { return height; }
  void SetHeight(LayoutSize value) { setLayoutProperty(height, value); }
  void SetMinHeight(float value) { setLayoutProperty(height.min, value); }
  void SetPreferredHeight(float value) { setLayoutProperty(height.preferred, value); }
  void SetFlexibleHeight(float value) { setLayoutProperty(height.flexible, value); }
  void SetFixedHeight(float value) { SetHeight({value, value, 0}); }

  LayoutSize MeasureWidth() override { return width; }
  LayoutSize MeasureHeight(float /*width*/) override { return height; }
  int LayoutPriority() const override { return 1; }

 private:
  bool ignoreLayout = false;
  LayoutSize width;
  LayoutSize height;
};

}  // namespace runtime
