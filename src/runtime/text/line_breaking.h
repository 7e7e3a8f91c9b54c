#pragma once

#include <vector>

#include "runtime/text/text_layout.h"

namespace runtime {

/// The clusters of one line, measured before `TextBox::scale`.
struct LineSpan {
  int first = 0;
  int end = 0;
  /// Without the spaces at its end; with the ellipsis.
  float width = 0;
  float ascent = 0;
  float descent = 0;
  bool hasEllipsis = false;
};

struct BrokenText {
  std::vector<LineSpan> lines;
  bool isTruncated = false;
  bool splitsWord = false;

  Vector2 Size() const;
};

BrokenText BreakLines(const ShapedText& text, const TextBox& box);

/// An ellipsis in the style of the line's end.
ShapedText EllipsisFor(const ShapedText& text, const LineSpan& line);

/// How much text may exceed its box and still count as fitting, to absorb rounding.
inline constexpr float kFitTolerance = 0.05F;

}  // namespace runtime
