/*
 * Splits shaped text into lines greedily, in units before scaling. BreakLines takes each line's
 * end from FindLineEnd, measures the line, and stops at the end of the text or when the box allows
 * no more lines. Where text is cut, EndWithEllipsis shortens the line to make room for the dots,
 * which EllipsisFor shapes afresh.
 */
#include "runtime/text/line_breaking.h"

#include <algorithm>

namespace runtime {
namespace {

LineSpan MeasureLine(const ShapedText& text, int first, int end) {
  LineSpan line{.first = first, .end = end};
  // FindLineEnd takes at least one cluster while any are left, so a line is empty just at the end
  // of the text: with no text, or after a final line end. Hence the last span sets its height.
  if (first == end) {
    const TextCluster blank = text.BlankCluster(static_cast<int>(text.Styled().spans.size()) - 1);
    line.ascent = blank.ascent;
    line.descent = blank.descent;
  }
  float pen = 0;
  for (int i = first; i < end; ++i) {
    const TextCluster& cluster = text.Clusters()[i];
    pen += cluster.advance;
    line.width = cluster.isSpace ? line.width : pen;
    line.ascent = std::max(line.ascent, cluster.ascent);
    line.descent = std::max(line.descent, cluster.descent);
  }
  return line;
}

/// Where the line that begins at `first` ends. It takes at least one cluster, however narrow the box.
int FindLineEnd(const std::vector<TextCluster>& clusters, int first, float width, bool& splitsWord) {
  int lastBreak = first;
  float pen = 0;
  for (int i = first; i < std::ssize(clusters); ++i) {
    const TextCluster& cluster = clusters[i];
    if (cluster.endsLine) return i + 1;
    lastBreak = cluster.mayBreakBefore ? i : lastBreak;
    pen += cluster.advance;
    // Spaces may hang past the edge. With width 10 and advances of 3, "ab cd" overflows at c and
    // breaks before it; "abcd" overflows at d with no earlier break, so the word is split there.
    if (pen > width && !cluster.isSpace && i > first) {
      splitsWord = splitsWord || lastBreak == first;
      return lastBreak == first ? i : lastBreak;
    }
  }
  return static_cast<int>(clusters.size());
}

void EndWithEllipsis(const ShapedText& text, LineSpan& line, float width) {
  const auto& clusters = text.Clusters();
  const float room = width - EllipsisFor(text, line).Clusters().front().advance;
  const int lineEnd = line.end;
  float pen = 0;
  // Counting starts again from the line's first cluster, so a second call on the same line does
  // not add the dots twice.
  line.end = line.first;
  line.width = 0;
  for (int i = line.first; i < lineEnd && pen + clusters[i].advance <= room; ++i) {
    pen += clusters[i].advance;
    if (!clusters[i].isSpace) {
      line.end = i + 1;
      line.width = pen;
    }
  }
  line.width += EllipsisFor(text, line).Clusters().front().advance;
  line.hasEllipsis = true;
}

}  // namespace

Vector2 BrokenText::Size() const {
  Vector2 size{};
  for (const LineSpan& line : lines) {
    size.x = std::max(size.x, line.width);
    size.y += line.ascent + line.descent;
  }
  return size;
}

BrokenText BreakLines(const ShapedText& text, const TextBox& box) {
  const auto& clusters = text.Clusters();
  const int count = static_cast<int>(clusters.size());
  const Vector2 room = (box.size + kFitTolerance) / box.scale;
  const float wrapWidth = box.wrap == TextWrap::Wrap ? room.x : TextBox::kUnbounded;
  const bool truncates = box.overflow == TextOverflow::Ellipsis;

  BrokenText broken;
  float height = 0;
  for (int first = 0;;) {
    LineSpan line = MeasureLine(text, first, FindLineEnd(clusters, first, wrapWidth, broken.splitsWord));
    height += line.ascent + line.descent;
    // A maxLines of 0 matches the count only before the first line, which is kept in any case, so
    // 0 sets no limit.
    const bool isSurplus = std::ssize(broken.lines) == box.maxLines || (truncates && height > room.y);
    if (isSurplus && !broken.lines.empty()) {
      if (first < count) {
        EndWithEllipsis(text, broken.lines.back(), room.x);
        broken.isTruncated = true;
      }
      break;
    }

    // A final line end has an empty line after it, so the loop then goes round once more with
    // first equal to count.
    const bool isLast = line.end == count && (first == count || !clusters.back().endsLine);
    // Taken before the ellipsis shortens the line, or the next line would begin with the clusters
    // just hidden.
    first = line.end;
    if (truncates && line.width > room.x) {
      EndWithEllipsis(text, line, room.x);
      broken.isTruncated = true;
    }
    broken.lines.push_back(line);
    if (isLast) break;
  }
  return broken;
}

ShapedText EllipsisFor(const ShapedText& text, const LineSpan& line) {
  // When no cluster fits beside the dots, end equals first, and the line's first cluster gives the
  // style.
  const TextSpan& span = text.Styled().spans[text.Clusters()[std::max(line.first, line.end - 1)].span];
  return ShapedText({U"\u2026", {{.style = span.style, .color = span.color}}});
}

}  // namespace runtime
