/*
 * Measures and places children in a row or a column. `wish` fills each cell with what its child
 * asks for on one axis, `share` turns the wishes into sizes and offsets, and `total` sums them
 * into the group's own answer. Measuring the height repeats the width steps of placing, so both
 * see the children at the same widths when given the same width.
 */
#include "runtime/ui/layout/linear_layout_group.h"

#include "runtime/ui/layout/layout.h"

namespace runtime {

LayoutSize LinearLayoutGroup::MeasureWidth() { return total(cellsWishingWidths(), kHorizontal); }

LayoutSize LinearLayoutGroup::MeasureHeight(float width) {
  std::vector<Cell> cells = cellsWishingWidths();
  share(cells, kHorizontal, width);
  // Overwrites the width wishes, which is why the widths had to be shared out before.
  wish(cells, kVertical);
  return total(cells, kVertical);
}

void LinearLayoutGroup::placeChildren() {
  const Vector2 size = rectTransform().Size();
  std::vector<Cell> cells = cellsWishingWidths();
  share(cells, kHorizontal, size.x);
  wish(cells, kVertical);
  share(cells, kVertical, size.y);
  for (const Cell& cell : cells) {
    Layout::Place(*cell.child, cell.offset, cell.size);
  }
}

std::vector<LinearLayoutGroup::Cell> LinearLayoutGroup::cellsWishingWidths() const {
  std::vector<Cell> cells;
  for (RectTransform* child : arrangedChildren()) {
    cells.push_back({.child = child});
  }
  wish(cells, kHorizontal);
  return cells;
}

void LinearLayoutGroup::wish(std::span<Cell> cells, Axis axis) const {
  for (Cell& cell : cells) {
    if (axis == kHorizontal) {
      cell.wish = Layout::MeasureWidth(*cell.child);
    } else {
      cell.wish = Layout::MeasureHeight(*cell.child, cell.size.x);
    }
  }
}

LayoutSize LinearLayoutGroup::total(std::span<const Cell> cells, Axis axis) const {
  // Along the direction the wishes add up; across it the largest counts. Children of 50 and 80
  // with spacing 10 and padding 5 on each side make a row 150 wide, or a column 90 wide.
  const auto combine = [&](float sum, float next) {
    return axis == direction ? sum + next : std::max(sum, next);
  };
  LayoutSize sum{0, 0, 0};
  for (const Cell& cell : cells) {
    sum = {combine(sum.min, cell.wish.min), combine(sum.preferred, cell.wish.preferred),
           combine(sum.flexible, cell.wish.flexible)};
  }
  const float gaps = axis == direction && !cells.empty() ? spacing * static_cast<float>(cells.size() - 1) : 0;
  const float extra = padding.Total()[axis] + gaps;
  return {sum.min + extra, sum.preferred + extra, sum.flexible};
}

void LinearLayoutGroup::share(std::span<Cell> cells, Axis axis, float length) const {
  if (axis == direction) return shareAlong(cells, length);

  const float room = length - padding.Total()[axis];
  for (Cell& cell : cells) {
    // Across the direction, a flexible child takes all the room and any other at most its
    // preferred size. The minimum wins over both, so a child may stick out of a narrow group.
    const float wanted = flexibilityOf(cell, axis) > 0 ? room : std::min(room, cell.wish.preferred);
    cell.size[axis] = std::max(wanted, cell.wish.min);
    cell.offset[axis] = paddingBefore(axis) + (room - cell.size[axis]) * AlignmentOf(alignment)[axis];
  }
}

void LinearLayoutGroup::shareAlong(std::span<Cell> cells, float length) const {
  // These sums include padding and gaps, as `length` does. Between a minimum of 100 and a
  // preferred 200, a length of 150 gives a growth of 0.5, and a child that asks for 40 to 80 gets
  // 60.
  const LayoutSize sum = total(cells, direction);
  // Rounding must not take a hair off a label that was given exactly what it asked for.
  const float growth = length > sum.preferred - 0.01F ? 1 : InverseLerp(sum.min, sum.preferred, length);
  // Not below 0, or a short group would take a negative bonus off its flexible children.
  const float spare = std::max(0.0F, length - sum.preferred);
  float flexibility = 0;
  for (const Cell& cell : cells) {
    flexibility += flexibilityOf(cell, direction);
  }

  // Alignment matters only when no child is flexible; otherwise the flexible ones use up the spare
  // room. Of a spare 60, flexibilities 1 and 2 get 20 and 40.
  float next = paddingBefore(direction) + (flexibility > 0 ? 0 : spare * AlignmentOf(alignment)[direction]);
  for (Cell& cell : cells) {
    const float bonus = flexibility > 0 ? spare * flexibilityOf(cell, direction) / flexibility : 0;
    cell.size[direction] = std::lerp(cell.wish.min, cell.wish.preferred, growth) + bonus;
    cell.offset[direction] = next;
    next += cell.size[direction] + spacing;
  }
}

float LinearLayoutGroup::flexibilityOf(const Cell& cell, Axis axis) const {
  // Expanding raises a flexibility of 0 to 1 but leaves a larger one alone, so a child with 3
  // still gets three times the share.
  return expands[axis] ? std::max(1.0F, cell.wish.flexible) : cell.wish.flexible;
}

}  // namespace runtime
