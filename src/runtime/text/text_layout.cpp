/*
 * Places broken lines in a box and answers caret questions about the result. TextLayout::Of breaks
 * the text, aligns each line and has PlaceLine emit its glyphs from left to right, while caret
 * stops are stored in reading order. Measure and BestFit stop after line breaking and place
 * nothing. The caret methods work from the stored lines alone and rely on there being at least one
 * line, each with at least one stop.
 */
#include "runtime/text/text_layout.h"

#include <unicode/ubidi.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "runtime/text/line_breaking.h"

namespace runtime {
namespace {

// Each step halves the range: limits of 0.5 and 1 end about 0.002 apart.
constexpr int kBestFitSteps = 8;

/// Indexes into `clusters`, from left to right.
std::vector<int> DrawingOrder(std::span<const TextCluster> clusters) {
  std::vector<UBiDiLevel> levels;
  levels.reserve(clusters.size());
  for (const TextCluster& cluster : clusters) {
    levels.push_back(cluster.bidiLevel);
  }
  std::vector<int> order(clusters.size());
  // Reordering is done line by line, after breaking. Levels 0, 1, 1, 0 give the order 0, 2, 1, 3.
  ubidi_reorderVisual(levels.data(), static_cast<int>(levels.size()), order.data());
  return order;
}

void PlaceCluster(const ShapedText& text, const TextCluster& cluster, Vector2 pen, float scale,
                  std::vector<PlacedGlyph>& placed) {
  const TextSpan& span = text.Styled().spans[cluster.span];
  const float size = span.style.size * scale;
  if (span.sprite) {
    const float middleOfLine = (cluster.ascent - cluster.descent) / 2 * scale;
    placed.push_back({.sprite = span.sprite.get(),
                      .position = {pen.x + size * kInlineSpriteMargin, pen.y - middleOfLine},
                      .size = size * kInlineSpriteHeight,
                      .character = cluster.firstCharacter});
  }
  if (cluster.isSpace) return;

  for (const ShapedGlyph& glyph : std::span(text.Glyphs()).subspan(cluster.firstGlyph, cluster.glyphCount)) {
    // Glyph offsets point upwards while layout positions grow downwards, hence the minus sign.
    placed.push_back({.face = cluster.face,
                      .id = glyph.id,
                      .position = pen + Vector2(glyph.offsetX, -glyph.offsetY) * size,
                      .size = size,
                      .color = span.color,
                      .character = cluster.firstCharacter});
    pen.x += glyph.advance * size;
  }
}

/// Returns the line's caret stops.
std::vector<CaretStop> PlaceLine(const ShapedText& text, const LineSpan& line, Vector2 pen, float scale,
                                 std::vector<PlacedGlyph>& placed) {
  const auto clusters = std::span(text.Clusters()).subspan(line.first, line.end - line.first);
  std::vector<CaretStop> stops(clusters.size());
  for (const int index : DrawingOrder(clusters)) {
    const TextCluster& cluster = clusters[index];
    const float advance = cluster.advance * scale;
    PlaceCluster(text, cluster, pen, scale, placed);
    // The caret before a right-to-left cluster stands at its right edge: drawn from 30 with an
    // advance of 10, its stop is at 40.
    stops[index] = {cluster.firstCharacter, pen.x + (cluster.bidiLevel % 2 == 1 ? advance : 0)};
    pen.x += advance;
  }

  const bool endsText = line.end == std::ssize(text.Clusters());
  const int nextCharacter =
      endsText ? static_cast<int>(text.Styled().characters.size()) : text.Clusters()[line.end].firstCharacter;
  // Otherwise the place after the last cluster is the next line's first stop. "ab" and a newline
  // give stops 0, 1, 2 on the first line and 3 on the empty second one. The empty case also covers
  // a line on which just the ellipsis fits.
  if (clusters.empty() || (endsText && !clusters.back().endsLine)) {
    stops.push_back({nextCharacter, pen.x});
  }
  if (line.hasEllipsis) {
    const ShapedText ellipsis = EllipsisFor(text, line);
    TextCluster dots = ellipsis.Clusters().front();
    // The dots were shaped as a text of their own, where their index is 0; here they stand for the
    // first hidden character.
    dots.firstCharacter = nextCharacter;
    PlaceCluster(ellipsis, dots, pen, scale, placed);
  }
  return stops;
}

}  // namespace

TextLayout TextLayout::Of(const ShapedText& text, const TextBox& box) {
  const BrokenText broken = BreakLines(text, box);
  TextLayout layout{.size = broken.Size() * box.scale, .isTruncated = broken.isTruncated};
  layout.glyphs.reserve(text.Glyphs().size());

  // An unbounded side takes the text's own length, since infinity times an alignment of 0 would be
  // NaN.
  const Vector2 room = glm::mix(box.size, layout.size, glm::isinf(box.size));
  float top = (room.y - layout.size.y) * box.alignment.y;
  for (const LineSpan& line : broken.lines) {
    // Text larger than the box gets a negative start: 140 wide in 100 at alignment 0.5 begins at
    // -20 and sticks out equally on both sides.
    const Vector2 pen{(room.x - line.width * box.scale) * box.alignment.x, top + line.ascent * box.scale};
    const float height = (line.ascent + line.descent) * box.scale;
    layout.lines.push_back({top, height, PlaceLine(text, line, pen, box.scale, layout.glyphs)});
    top += height;
  }
  return layout;
}

Vector2 TextLayout::Measure(const ShapedText& text, const TextBox& box) {
  return BreakLines(text, box).Size() * box.scale;
}

float TextLayout::BestFit(const ShapedText& text, TextBox box, float smallest, float largest) {
  // Excess height must show up in the measured size rather than be cut off. Truncation can then
  // come only from maxLines, which fitsAt checks as well.
  box.overflow = TextOverflow::Overflow;
  const auto fitsAt = [&](float scale) {
    box.scale = scale;
    const BrokenText broken = BreakLines(text, box);
    return !broken.splitsWord && !broken.isTruncated &&
           glm::all(glm::lessThanEqual(broken.Size() * scale, box.size + kFitTolerance));
  };

  if (fitsAt(largest)) return largest;
  for (int step = 0; step < kBestFitSteps; ++step) {
    // The upper limit has failed and the lower one has passed, or is still the untested original,
    // which is returned if nothing fits. This relies on text that fits at one scale also fitting
    // at smaller ones.
    const float middle = (smallest + largest) / 2;
    (fitsAt(middle) ? smallest : largest) = middle;
  }
  return smallest;
}

int TextLayout::LineOf(int character) const {
  int line = static_cast<int>(lines.size()) - 1;
  // A position where a line wraps belongs to the later line, whose first stop equals it.
  while (line > 0 && lines[line].stops.front().character > character) {
    --line;
  }
  return line;
}

float TextLayout::CaretX(int character) const {
  const auto& stops = lines[LineOf(character)].stops;
  // The search needs stops sorted by character. A position inside a cluster goes to the next stop:
  // with stops 0, 2 and 3, character 1 gets the x of 2.
  const auto stop = std::ranges::lower_bound(stops, character, {}, &CaretStop::character);
  return stop != stops.end() ? stop->x : stops.back().x;
}

int TextLayout::CharacterAt(Vector2 point) const {
  auto line = lines.begin();
  while (std::next(line) != lines.end() && point.y >= line->top + line->height) {
    ++line;
  }
  const auto distance = [&](const CaretStop& stop) { return std::abs(stop.x - point.x); };
  // Every stop is compared because x need not rise in reading order when directions mix. Points
  // above or below the text use the first or last line.
  return std::ranges::min(line->stops, {}, distance).character;
}

}  // namespace runtime
