/*
 * Checks how shaped text is broken into lines, fitted to a box, placed as glyphs and drawn. Shape
 * parses and shapes the markup, and TextLayout lays out the result. Many widths are measured with
 * WidthOf from the same font, so the expected breaks do not rest on fixed pixel values. Positions
 * are character indices, with an inline picture counting as one character.
 */
#include "runtime/text/text_layout.h"

#include <cmath>

#include "runtime/assets/resources.h"
#include "runtime/text/draw_text.h"
#include "support/runtime_test.h"

namespace runtime {
namespace {

using ::testing::ElementsAre;

constexpr float kUnbounded = TextBox::kUnbounded;

using TextLayoutTest = RuntimeTest;

ShapedText Shape(std::string_view markup) {
  return ShapedText(StyledText::FromMarkup(markup, {.size = 20, .lineHeight = 1.5F}));
}

float WidthOf(std::string_view markup) { return TextLayout::Measure(Shape(markup), {}).x; }

std::vector<int> LineStarts(std::string_view markup, float width) {
  std::vector<int> starts;
  for (const TextLine& line : TextLayout::Of(Shape(markup), {.size = {width, kUnbounded}}).lines) {
    starts.push_back(line.stops.front().character);
  }
  return starts;
}

TEST_F(TextLayoutTest, LinesBreakWhereAReaderExpects) {
  // The space at the break does not count towards the width, so the first line fits exactly.
  EXPECT_THAT(LineStarts("one two three", WidthOf("one two")), ElementsAre(0, 8));
  EXPECT_THAT(LineStarts("one two three", WidthOf("one two") - 1), ElementsAre(0, 4, 8));
  EXPECT_THAT(LineStarts("well-known", WidthOf("well-kn")), ElementsAre(0, 5));
  EXPECT_THAT(LineStarts("mmmmm", WidthOf("mm")), ElementsAre(0, 2, 4));
  // The full stop does not fit and may not begin a line, so the character before it, index 3,
  // moves down with it.
  EXPECT_THAT(LineStarts("棋盘游戏。", WidthOf("棋盘游戏")), ElementsAre(0, 3));
  // The empty line counts, and so does the one after the final newline, which starts at 5, the end
  // of the text.
  EXPECT_THAT(LineStarts("a\n\nb\n", kUnbounded), ElementsAre(0, 2, 3, 5));
  // Even at width 0 a letter keeps its combining accent, so each line holds two characters.
  EXPECT_THAT(LineStarts("e\u0301e\u0301", 0), ElementsAre(0, 2));
  EXPECT_THAT(LineStarts("", 0), ElementsAre(0));
}

TEST_F(TextLayoutTest, ALineIsAsHighAsItsLargestText) {
  // The first line takes 40 * 1.5 = 60 and the second 20 * 1.5 = 30.
  EXPECT_FLOAT_EQ(TextLayout::Measure(Shape("a<size=40>b</size>\nc"), {}).y, 90);
}

TEST_F(TextLayoutTest, EveryScriptFindsAFont) {
  const ShapedText text = Shape("Zoë Привет 棋盘");
  for (const ShapedGlyph& glyph : text.Glyphs()) {
    // Glyph 0 is what a font shows for a character it lacks.
    EXPECT_NE(glyph.id, 0U) << glyph.character;
  }
  EXPECT_NE(text.Clusters().front().face, text.Clusters().back().face);
}

TEST_F(TextLayoutTest, RightToLeftWordsAreReversedInPlace) {
  std::vector<int> order;
  for (const PlacedGlyph& glyph : TextLayout::Of(Shape("a \u05D0\u05D1 b"), {}).glyphs) {
    order.push_back(glyph.character);
  }
  // The Hebrew letters, 2 and 3, swap places; the spaces, 1 and 4, have no placed glyph.
  EXPECT_THAT(order, ElementsAre(0, 3, 2, 5));
}

TEST_F(TextLayoutTest, AnEllipsisKeepsTextInsideItsBox) {
  const ShapedText text = Shape("The quick brown fox jumps over the lazy dog");
  // Lines are 30 high, so a height of 70 holds two. The last case is cut by maxLines and ends in
  // an ellipsis without asking for one through `overflow`.
  const std::vector<std::pair<TextBox, int>> cases = {
      {{.size = {120, 30}, .wrap = TextWrap::NoWrap, .overflow = TextOverflow::Ellipsis}, 1},
      {{.size = {120, 70}, .overflow = TextOverflow::Ellipsis}, 2},
      {{.size = {120, kUnbounded}, .maxLines = 3}, 3}};
  for (const auto& [box, lineCount] : cases) {
    const TextLayout layout = TextLayout::Of(text, box);
    EXPECT_TRUE(layout.isTruncated);
    EXPECT_EQ(std::ssize(layout.lines), lineCount);
    EXPECT_LE(layout.size.x, 120.1F);
    EXPECT_EQ(layout.glyphs.back().id, Shape("\u2026").Glyphs().front().id);
  }
  EXPECT_FALSE(
      TextLayout::Of(text, {.size = TextLayout::Measure(text, {}), .overflow = TextOverflow::Ellipsis})
          .isTruncated);
}

TEST_F(TextLayoutTest, BestFitShrinksRatherThanSplitAWord) {
  // Half the word's width needs a scale of 0.5. The height has room for a split word, so only the
  // rule against splitting forces the shrinking. A lower limit of 0.8 wins even though the word is
  // then too wide.
  const TextBox box{.size = {WidthOf("Thornbury") / 2, 500}};
  EXPECT_NEAR(TextLayout::BestFit(Shape("Thornbury"), box, 0.1F, 1), 0.5F, 0.01F);
  EXPECT_EQ(TextLayout::BestFit(Shape("Thornbury"), box, 0.8F, 1), 0.8F);
  EXPECT_EQ(TextLayout::BestFit(Shape("T"), box, 0.1F, 1), 1);
}

// The room between a picture's left or right edge, as it is drawn, and the end of the word beside it.
TEST_F(TextLayoutTest, APictureInALineHasAsMuchRoomAfterItAsBeforeIt) {
  Resources::RegisterSprite("InlineSprites/Square",
                            std::make_shared<Sprite>("Square", std::make_shared<Texture>(8, 8)));
  Resources::RegisterSprite("InlineSprites/Wide",
                            std::make_shared<Sprite>("Wide", std::make_shared<Texture>(30, 10)));
  const std::vector<std::pair<std::string_view, float>> cases = {{"1 <sprite name=Square> coin", 1},
                                                                 {"1 <sprite name=Wide> card", 1},
                                                                 {"1 <sprite name=Square> coin", 2.5F},
                                                                 {"1 <icon=casino> roll", 1}};
  for (const auto& [markup, scale] : cases) {
    SCOPED_TRACE(testing::Message() << markup << " at " << scale);
    const ShapedText text(StyledText::FromMarkup(markup, {.size = 40}));
    const TextLayout layout = TextLayout::Of(text, {.scale = scale});
    // The digit is character 0, the picture 2 and the word's first letter 4, with spaces at 1 and
    // 3.
    const auto picture = std::ranges::find(layout.glyphs, 2, &PlacedGlyph::character);
    ASSERT_NE(picture, layout.glyphs.end());

    float left = picture->position.x;
    float right = 0;
    if (picture->sprite != nullptr) {
      right = left + picture->size * picture->sprite->Width() / picture->sprite->Height();
    } else {
      // An icon's ink need not fill its glyph's room, so it is measured from the painted image. At
      // left 37.25 the image is painted for the fraction 0.25, and its ink starts at pixel 37 plus
      // ink.left.
      const GlyphImage ink = picture->face->Paint(picture->id, picture->size, left - std::floor(left));
      left = std::floor(left) + static_cast<float>(ink.left);
      right = left + static_cast<float>(ink.region.width);
    }
    const float space = layout.CaretX(2) - layout.CaretX(1);
    const float before = left - layout.CaretX(1);
    const float after = layout.CaretX(4) - right;
    EXPECT_GE(before, space);
    EXPECT_NEAR(before, after, 1);
  }
}

TEST_F(TextLayoutTest, CaretsAndPointsAgree) {
  const TextLayout layout = TextLayout::Of(Shape("office\nhours"), {.size = {200, 100}, .alignment = {1, 1}});
  // The text has 6 + 1 + 5 = 12 characters, so 12 is the caret after the last one.
  for (int character = 0; character <= 12; ++character) {
    const TextLine& line = layout.lines[layout.LineOf(character)];
    EXPECT_EQ(layout.CharacterAt({layout.CaretX(character) + 1, line.top + 1}), character);
  }
  EXPECT_FLOAT_EQ(layout.CaretX(12), 200);
}

TEST_F(TextLayoutTest, LetteringStaysInItsArea) {
  Texture cover(100, 100);
  DrawText(cover, "Corsair Tides", {.style = {.size = 60}, .topLeft = {10, 10}, .size = {80, 40}});

  int inside = 0;
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 100; ++x) {
      if (cover.At(x, y).a == 0) continue;
      // The area runs from 10 to 90 across and 10 to 50 down; the left and right edges get one
      // pixel of slack.
      ASSERT_TRUE(x >= 9 && x <= 91 && y >= 10 && y <= 50) << x << ' ' << y;
      ++inside;
    }
  }
  // Without this, drawing nothing at all would pass.
  EXPECT_GT(inside, 100);
}

}  // namespace
}  // namespace runtime
