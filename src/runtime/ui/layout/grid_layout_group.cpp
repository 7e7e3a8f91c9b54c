/*
 * Arranges children in equal cells, row by row. Measuring and placing share `columnsAt` and
 * `lengthOf`, so the height that is asked for matches the rows that are later placed at the same
 * width. Only the width decides the columns; the rows follow from the number of children.
 */
#include "runtime/ui/layout/grid_layout_group.h"

#include "runtime/ui/layout/layout.h"

namespace runtime {
namespace {

// Rounds up: 7 cells in 3 columns give 9 / 3 = 3 rows. `columns` must be above 0, which
// `columnsAt` ensures when the width decides.
int rowsFor(int cells, int columns) { return (cells + columns - 1) / columns; }

}  // namespace

LayoutSize GridLayoutGroup::MeasureWidth() {
  const bool isFixed = columnCount > 0;
  return {.min = lengthOf(isFixed && !stretchesCells ? columnCount : 1, kHorizontal),
          .preferred = lengthOf(isFixed ? columnCount : std::max(1, childCount()), kHorizontal)};
}

LayoutSize GridLayoutGroup::MeasureHeight(float width) {
  const float height = lengthOf(rowsFor(childCount(), columnsAt(width)), kVertical);
  return {.min = height, .preferred = height};
}

void GridLayoutGroup::placeChildren() {
  const std::vector<RectTransform*> children = arrangedChildren();
  const int count = static_cast<int>(children.size());
  const Vector2 size = rectTransform().Size();
  const int columns = columnsAt(size.x);

  const int used = std::min(columns, count);
  Vector2 cell = cellSize;
  Vector2 spare(size.x - lengthOf(used, kHorizontal), size.y - lengthOf(rowsFor(count, columns), kVertical));
  if (stretchesCells) {
    // The cells widen as a full row would; a row too short to fill it stands where the alignment puts it.
    const float widening = (size.x - lengthOf(columns, kHorizontal)) / static_cast<float>(columns);
    // At width 350 with 3 columns of 100 and spacing 10, a full row takes 320 and each cell gains
    // 10. The value is negative in too narrow a group, and the cells then shrink.
    cell.x += widening;
    spare.x -= widening * static_cast<float>(used);
  }

  const Vector2 start = Vector2(padding.left, padding.top) + glm::max(spare, 0.0F) * AlignmentOf(alignment);
  for (int index = 0; index < count; ++index) {
    Layout::Place(*children[index], start + Vector2(index % columns, index / columns) * (cell + spacing),
                  cell);
  }
}

int GridLayoutGroup::columnsAt(float width) const {
  if (columnCount > 0) return columnCount;
  constexpr float kSlack = 0.01F;
  // Each cell is counted with one spacing, so the last cell's missing gap is added to the room. A
  // width of 320 gives 330.01 / 110, which is 3 columns; the slack keeps rounding from dropping
  // the third.
  const float room = width - padding.Total().x + spacing.x + kSlack;
  return std::max(1, static_cast<int>(room / std::max(1.0F, cellSize.x + spacing.x)));
}

float GridLayoutGroup::lengthOf(int cells, Axis axis) const {
  const float filled = static_cast<float>(cells) * (cellSize[axis] + spacing[axis]) - spacing[axis];
  return padding.Total()[axis] + (cells > 0 ? filled : 0);
}

}  // namespace runtime
