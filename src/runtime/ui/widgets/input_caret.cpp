/*
 * Fills bars behind a focused field's selected text or, when nothing is selected, a thin bar at
 * its caret, placed by the lines that the field's label has laid out.
 */
#include "runtime/ui/painter.h"
#include "runtime/ui/widgets/input_field.h"

namespace runtime {
namespace {

constexpr float kCaretWidth = 1.5F;

}  // namespace

void InputCaret::Draw(Painter& painter) {
  if (!field || !field->IsFocused() || !field->textComponent) return;

  const TextLayout& layout = field->textComponent->Lines();
  const Rect area = field->textComponent->TextArea();
  const auto fill = [&](const TextLine& line, float left, float width, Color color) {
    // A line's top is measured down from the area's upper edge, while rectangles grow upwards from
    // their lower one.
    const Vector2 corner = painter.Snap(Vector2(area.x + left, area.Max().y - line.top - line.height));
    painter.Fill(painter.Snap(Rect{corner.x, corner.y, width, line.height}), color);
  };

  const EditBuffer& buffer = field->Buffer();
  const int firstLine = layout.LineOf(buffer.SelectionStart());
  const int lastLine = layout.LineOf(buffer.SelectionEnd());
  for (int index = firstLine; buffer.HasSelection() && index <= lastLine; ++index) {
    const TextLine& line = layout.lines[index];
    const float start = index == firstLine ? layout.CaretX(buffer.SelectionStart()) : line.stops.front().x;
    const float end = index == lastLine ? layout.CaretX(buffer.SelectionEnd()) : line.stops.back().x;
    fill(line, std::min(start, end), std::abs(end - start), GetColor().WithAlpha(selectionOpacity));
  }
  if (!buffer.HasSelection() && field->ShowsCaret()) {
    fill(layout.lines[firstLine], layout.CaretX(buffer.Caret()), kCaretWidth, GetColor());
  }
}

}  // namespace runtime
