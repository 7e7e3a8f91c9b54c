/*
 * Checks how labels measure, fit, tint and draw their text. MakeLabel puts a label on the
 * fixture's canvas, and Paint runs frames before collecting the quads, one for each visible
 * character in the texts counted here. Size queries need no Paint: they take up new text and
 * layout when asked.
 */
#include "runtime/ui/label.h"

#include "runtime/ui/canvas.h"
#include "runtime/ui/draw_list.h"
#include "runtime/ui/layout/linear_layout_group.h"
#include "support/ui_test.h"

namespace runtime {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class LabelTest : public UiTest {
 protected:
  // The default place of 10.3 isn't a whole pixel, so glyphs meet the pixel grid only if drawing
  // rounds them: at scale 1.6 it falls on 16.48.
  Label& MakeLabel(std::string text, Rect area = {10.3F, 10.3F, 200, 100}) {
    auto& label = MakeRect(canvas, "Label", area).AddComponent<RichLabel>();
    label.SetText(std::move(text));
    return label;
  }

  std::vector<DrawQuad> Paint() {
    RunFrames();
    DrawList list;
    canvas.GetComponent<Canvas>()->Paint(list);
    return list.quads;
  }

  SceneObject& canvas = MakeCanvas();
};

TEST_F(LabelTest, AColumnMakesRoomForWrappedTextAtOnce) {
  SceneObject& column = MakeRect(canvas, "Column", {0, 0, 120, 600});
  column.AddComponent<VerticalLayoutGroup>();
  auto& label = MakeRect(column, "Label").AddComponent<RichLabel>();
  label.SetText("one");
  const float oneLine = label.RenderedSize().y;

  label.SetText("several words that need more than one line");

  EXPECT_GT(label.RenderedSize().y, 2 * oneLine);
  EXPECT_FALSE(label.IsOverflowing());
}

TEST_F(LabelTest, TooLongTextOverflowsShrinksOrIsCut) {
  Label& label = MakeLabel("The Lantern Keepers of Thornbury", {0, 0, 150, 24});
  EXPECT_TRUE(label.IsOverflowing());

  label.SetOverflow(TextOverflow::Ellipsis);
  EXPECT_TRUE(label.IsTruncated());
  EXPECT_FALSE(label.IsOverflowing());

  // Ellipsis is still set here, but the text is now made small enough to fit, so nothing has to be
  // cut.
  label.SetAutoSize({{6, 16}});
  EXPECT_FALSE(label.IsTruncated());
  EXPECT_LT(label.RenderedFontSize(), 12);
}

TEST_F(LabelTest, GlyphsFallOnWholePixelsAtAnyDensity) {
  MakeLabel("Hg");
  for (const float scale : {1.0F, 1.6F, 3.0F}) {
    canvas.GetComponent<Canvas>()->SetScaleFactor(scale);
    Paint();
    for (const DrawQuad& quad : Paint()) {
      const Vector2 corner = quad.vertices[0].position;
      // The glyph's width in texels, which must equal its width in pixels at each scale: a
      // stretched glyph would cover more pixels than it has texels.
      const float texels =
          (quad.vertices[2].uv.x - quad.vertices[0].uv.x) * static_cast<float>(quad.texture->Width());
      EXPECT_LT(glm::length(corner - glm::round(corner)), 0.01F) << scale;
      EXPECT_NEAR(quad.vertices[2].position.x - corner.x, texels, 0.01F) << scale;
    }
  }
}

TEST_F(LabelTest, TagsColourTheirTextAndHiddenCharactersAreNotDrawn) {
  Label& label = MakeLabel("a<color=#FF0000>b</color>c");
  label.SetColor(Color::White().WithAlpha(0.5F));
  label.SetMaxVisibleCharacters(2);

  const auto quads = Paint();

  EXPECT_EQ(label.CharacterCount(), 3);
  ASSERT_EQ(quads.size(), 2U);
  // The tag replaces the colour but keeps the label's alpha of 0.5. Tags don't count as
  // characters, so c is the third and stays hidden.
  EXPECT_EQ(quads[1].vertices[0].color, Color::Hex(0xFF0000, 0.5F));
}

TEST_F(LabelTest, AMissingFontIsReportedOnceAndReplaced) {
  for (const int weight : {FontSpec::kRegular, FontSpec::kBold}) {
    MakeLabel("x").SetStyle({.font = {"No Such Family", weight}});
  }
  EXPECT_EQ(Paint().size(), 2U);
  // Neither weight finds the family, yet one error is logged and both labels still draw.
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("No Such Family")));
}

}  // namespace
}  // namespace runtime
