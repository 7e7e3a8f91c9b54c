/*
 * Checks how markup turns into characters and styled spans: which tags are obeyed, which are shown
 * as plain text, and how escaping keeps text from being read as tags.
 */
#include "runtime/text/markup.h"

#include "runtime/assets/resources.h"
#include "runtime/core/unicode.h"
#include "support/runtime_test.h"

namespace runtime {
namespace {

using MarkupTest = RuntimeTest;

std::string Shown(std::string_view markup) {
  return unicode::ToUtf8(StyledText::FromMarkup(markup, {}).characters);
}

TEST_F(MarkupTest, TagsNestOverlapAndRunToTheEnd) {
  DefineMarkupStyle("H2", {.family = "Vollkorn", .sizeFactor = 2});
  // The color tag closes before the b tag opened inside it, so `c` loses the colour but stays
  // bold. The size, style and i tags are never closed and still apply to `d`.
  const auto spans =
      StyledText::FromMarkup(R"(a<color=#FF000080><b>b</color>c</b><size=50%><style="H2"><i>d)", {}).spans;

  ASSERT_EQ(spans.size(), 4U);
  EXPECT_EQ(spans[1].color, Color::Hex(0xFF0000, 128.0F / 255));
  EXPECT_EQ(spans[2].color, std::nullopt);
  EXPECT_EQ(spans[2].style.font.weight, FontSpec::kBold);
  EXPECT_EQ(spans[3].style, (TextStyle{.font = {"Vollkorn", FontSpec::kRegular, true}, .size = 16}));
}

TEST_F(MarkupTest, MalformedMarkupShowsAsText) {
  for (const char* markup :
       {"a < b > c", "<b", "</b>", "<>", "<color=#12>", "<color=#GGGGGG>", "<size=nan>", "<size=99999>",
        "<size=>", "<style=unknown>", "<icon=no_such_icon>", "<blink>"}) {
    EXPECT_EQ(Shown(markup), markup);
  }
  // The first `<` opens no tag and is shown, and the tag right after it is still obeyed.
  EXPECT_EQ(Shown("<<b>x"), "<x");
}

TEST_F(MarkupTest, EscapedTextShowsAsItWasWritten) {
  for (const std::string written : {"</color><size=300>", "<lt>", "<br>", "<sprite name=x>", "1 < 2"}) {
    const StyledText text = StyledText::FromMarkup("<color=red>" + EscapeMarkup(written), {});
    EXPECT_EQ(unicode::ToUtf8(text.characters), written);
    // One span means that nothing in the text closed or split the surrounding colour.
    EXPECT_EQ(text.spans.size(), 1U);
  }
}

TEST_F(MarkupTest, SpritesAndIconsAreOneCharacterEach) {
  // The markup names only `Coin`; the folder in front of it is added by the lookup.
  Resources::RegisterSprite("InlineSprites/Coin", Sprite::White());
  const StyledText text = StyledText::FromMarkup("<sprite name=Coin><icon=arrow_back>x", {});

  ASSERT_EQ(text.spans.size(), 3U);
  EXPECT_EQ(text.characters.size(), 3U);
  EXPECT_TRUE(text.spans[0].sprite);
  EXPECT_TRUE(text.spans[1].icon);
  EXPECT_FALSE(text.spans[2].icon);
}

}  // namespace
}  // namespace runtime
