#pragma once

#include <utility>
#include <vector>

#include "runtime/ui/layout/layout_size.h"
#include "runtime/ui/ui_component.h"

namespace runtime {

/// Places its children in sibling order, leaving out inactive, doomed and ignored ones.
class LayoutGroup : public UIComponent, public ILayoutElement {
 public:
  const RectOffset& Padding() const { return padding; }
  void SetPadding(RectOffset value) { setLayoutProperty(padding, value); }
  TextAnchor ChildAlignment() const { return alignment; }
  void SetChildAlignment(TextAnchor value) { setLayoutProperty(alignment, value); }

  /// The first and the past-the-last index of the children that may touch `area` of this object's space.
  std::pair<int, int> ChildrenNear(const Rect& area) const;

 protected:
  std::vector<RectTransform*> arrangedChildren() const;
  /// Calls `Layout::Place` for each child, in rows or columns that advance along `flowAxis`.
  virtual void placeChildren() = 0;
  virtual Axis flowAxis() const = 0;

  RectOffset padding;
  TextAnchor alignment = TextAnchor::UpperLeft;

 private:
  /// Where a child begins and ends along the flow, which runs rightwards or downwards.
  struct Span {
    int siblingIndex;
    float start;
    float end;
  };

  void ArrangeChildren() final;
  Span spanOf(const Rect& area, int siblingIndex) const;

  /// Empty unless every shown child was placed, and in order.
  Transient<std::vector<Span>> spans;
};

}  // namespace runtime
