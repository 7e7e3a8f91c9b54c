/*
 * Builds the tiles and the story page shared by the news screens. Each tile carries a
 * SubscriptionProvider, and the labels, pictures and link beneath it draw their content from the
 * tile it holds. A click is reported and then passed to the subpage controller found above the
 * tile, which shows the story on a page with a provider of its own.
 */
#include "hub/screens/news/tiles.h"

#include "hub/news/image_renderers.h"
#include "hub/news/tile_analytics.h"
#include "hub/news/tile_renderers.h"
#include "shell/screens/kit.h"

namespace hub::news {

namespace {

using namespace hfi::core::quillBytes;
using namespace theme;

// Looked up at the click, not when the tile is built, so AddSubpage may run after the tiles are
// made. A tile needs such a controller above it by the time it is clicked.
void OpenStory(SubscriptionProvider& tile) {
  tile.GetComponentInParent<ShowQuillByteNews>()->AttemptShowSubpage(tile);
}

SubscriptionProvider& MakeTile(const ButtonWidget& button, const std::string& displayType) {
  auto& tile = button.Add<SubscriptionProvider>();
  auto& reporter = button.Add<SendQuillByteTileAnalytics>();
  reporter.displayType = displayType;
  // The report is bound ahead of the opening, so the click is recorded before the story comes up.
  button.OnClick(reporter, &SendQuillByteTileAnalytics::Event_SendTileClickedAnalytics);
  button.OnClick(tile, OpenStory);
  return tile;
}

/// Fills a stack with a picture, and with an icon behind it for a story whose picture is missing.
Widget<PictureView> AddPicture(Box stack) {
  stack.Shape(Tone::Raised, kControlRadius);
  stack.Icon("auto_stories", 36).Tinted(Tone::Line).Pin(Anchor::MiddleCenter);
  return stack.Picture().Rounded(kControlRadius);
}

void AddOwnPicture(Box stack) {
  const auto picture = AddPicture(stack);
  picture.Add<QuillByteImageRenderer>().image = picture;
}

/// Every story begins at its top.
class RewindOnEnable : public Component {
  // The story page is switched off between stories, so each opening enables the scroll view again;
  // 1 is the top of its range.
  void OnEnable() override { GetComponent<runtime::ScrollView>()->SetVerticalNormalizedPosition(1); }
};

}  // namespace

TextWidget ShowTileName(TextWidget label, const std::string& placeholder) {
  label->SetText(placeholder);
  label.Named("Name").Add<messages::QuillBytesNameRenderer>();
  return label;
}

TextWidget ShowTileText(TextWidget label, const std::string& placeholder) {
  label->SetText(placeholder);
  label.Named("Description").Add<messages::QuillBytesDescriptionRenderer>();
  return label;
}

ButtonWidget ShowTileLink(ButtonWidget button) {
  using lib::quillbytes::QuillBytesURLRenderer;
  return button.WithIcon("open_in_new")
      .OnClick(button.Add<QuillBytesURLRenderer>(), &QuillBytesURLRenderer::Event_OnClick);
}

SubscriptionProvider& AddTallTile(Box parent, const std::string& imageType, const std::string& displayType) {
  const ButtonWidget card = parent.CardButton().Named(imageType).Gap(kSmallGap).Grow(1.15F);
  SubscriptionProvider& tile = MakeTile(card, displayType);

  const auto picture = AddPicture(card.Stack().Grow());
  auto& renderer = picture.Add<QuillBytesImageRenderer>();
  renderer.image = picture;
  // Asks for the picture meant for this layout, where AddOwnPicture leaves the type unset.
  renderer.imageOverrideType = imageType;

  ShowTileName(card.Title()).FontSize(28).MaxLines(2);
  ShowTileText(card.Text()).Tinted(Tone::Muted).MaxLines(2);
  return tile;
}

SubscriptionProvider& AddWideTile(Box parent, const std::string& displayType) {
  const ButtonWidget row = parent.RowButton().Named("Tile").Pad(12);
  SubscriptionProvider& tile = MakeTile(row, displayType);
  // Both the news page and the tiles prompt find this stack by the name "Picture" to change its
  // size.
  AddOwnPicture(row.Stack().Named("Picture").Size(176, 104));

  const Box texts = row.Column(4).Grow();
  ShowTileName(texts.Heading()).MaxLines(2);
  ShowTileText(texts.Caption()).MaxLines(3);
  return tile;
}

// Goes on the root of the frame, so that every tile inside the frame finds it by searching
// upwards.
ShowQuillBytesNewsSubpage& AddSubpage(const Frame& frame, int inputLayer) {
  auto& opener = frame.Root().Add<ShowQuillBytesNewsSubpage>();
  opener.subpageAnim = frame.Animator();
  frame.Transition().onSettled.Bind(opener, [](ShowQuillBytesNewsSubpage& self) {
    // Once the frame has gone, the story is closed as well, so the frame next opens on its tiles.
    if (!self.subpageAnim->GetBool("Visible")) {
      self.HideSubpage();
    }
  });

  // The tiles only fade out: switched off, they would lose the selection.
  using runtime::clips::Fade, runtime::clips::Hide, runtime::clips::Show;
  SceneObject& tiles = *frame.Root().Object().Find("Stage");
  const Box holder = frame.Root().Stack().Named("Subpage").Hidden();
  // One flag drives both ways: set, it shows the holder and fades the tiles out; cleared, it hides
  // the holder and brings them back.
  runtime::Animate(frame.Root())
      .Flag(opener.subpageParam, {Show(holder), Fade(tiles, 0)}, {Hide(holder), Fade(tiles, 1)});
  // The title, picture, text and link of the page lie under this provider and so show the story it
  // is given.
  opener.subpage = holder.Add<SubscriptionProvider>();
  const auto page = shell::ScreenBody::Shown(holder, "Story", Page(), inputLayer);
  page.BackButton().OnClick(opener, &ShowQuillByteNews::HideSubpage);
  ShowTileName(page.TitleLabel());

  const Box panes = page.Panes(kPageMargin);
  AddOwnPicture(panes.Stack().Grow(1.15F));
  const Box story = panes.Column().Grow();
  const auto text = story.Scroll();
  // Takes no spare height, so that the link follows right after a short text instead of being
  // pushed to the bottom.
  text.Object().GetOrAddComponent<runtime::LayoutElement>().SetFlexibleHeight(0);
  text.Add<RewindOnEnable>();
  ShowTileText(text.Text()).FontSize(18);
  opener.learnMoreButton = ShowTileLink(story.Row().Primary("quillbytes.learnmore"));
  return opener;
}

}  // namespace hub::news
