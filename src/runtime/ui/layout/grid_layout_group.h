#pragma once

#include "runtime/ui/layout/layout_group.h"

namespace runtime {

/// Cells of one size, filled row by row from the top left.
class GridLayoutGroup : public LayoutGroup {
 public:
  Vector2 CellSize() const { return cellSize; }
  void SetCellSize(Vector2 value) { setLayoutProperty(cellSize, value); }
  Vector2 Spacing() const { return spacing; }
  void SetSpacing(Vector2 value) { setLayoutProperty(spacing, value); }
  /// 0, the default, means as many as fit.
  void SetColumnCount(int value) { setLayoutProperty(columnCount, value); }
  /// Makes the cells as wide as it takes to fill the row.
  void SetStretchesCells(bool value) { setLayoutProperty(stretchesCells, value); }

  LayoutSize MeasureWidth() override;
  LayoutSize MeasureHeight(float width) override;

 private:
  void placeChildren() override;
  Axis flowAxis() const override { return kVertical; }

  int childCount() const { return static_cast<int>(arrangedChildren().size()); }
  int columnsAt(float width) const;
  /// The room that this many cells take along an axis, padding included.
  float lengthOf(int cells, Axis axis) const;

  Vector2 cellSize{100, 100};
  Vector2 spacing{};
  int columnCount = 0;
  bool stretchesCells = false;
};

}  // namespace runtime
