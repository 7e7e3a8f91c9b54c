#pragma once

#include <array>
#include <span>

#include "runtime/ui/layout/layout_group.h"

namespace runtime {

/// A row or a column. Each child gets its minimum, then grows towards its preferred size, and the flexible
/// ones share what is left. Widths are settled first, and heights measured at those widths.
class LinearLayoutGroup : public LayoutGroup {
 public:
  float Spacing() const { return spacing; }
  void SetSpacing(float value) { setLayoutProperty(spacing, value); }
  /// Treats every child as flexible along that axis.
  void SetExpandsChildren(Axis axis, bool value) { setLayoutProperty(expands[axis], value); }

  LayoutSize MeasureWidth() override;
  LayoutSize MeasureHeight(float width) override;

 protected:
  explicit LinearLayoutGroup(Axis direction) : direction(direction), expands{direction == kVertical, false} {}

 private:
  struct Cell {
    RectTransform* child = nullptr;
    /// Along the axis that is being worked on.
    LayoutSize wish{};
    Vector2 offset{};
    Vector2 size{};
  };

  void placeChildren() override;
  Axis flowAxis() const override { return direction; }

  std::vector<Cell> cellsWishingWidths() const;
  void wish(std::span<Cell> cells, Axis axis) const;
  LayoutSize total(std::span<const Cell> cells, Axis axis) const;
  void share(std::span<Cell> cells, Axis axis, float length) const;
  void shareAlong(std::span<Cell> cells, float length) const;
  float flexibilityOf(const Cell& cell, Axis axis) const;
  float paddingBefore(Axis axis) const { return axis == kHorizontal ? padding.left : padding.top; }

  Axis direction;
  float spacing = 0;
  std::array<bool, 2> expands;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(kHorizontal) {}
};

/// Its children take the full width unless told otherwise.
class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(kVertical) {}
};

}  // namespace runtime
