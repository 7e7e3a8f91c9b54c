/*
 * Builds the panel for one piece of news and the two dialogs that show broadcasts. The dialog
 * builders lay out the controls, hand the renderer the parts it works on and bind the closing
 * button to it, also for the back key. Texts from a bundle are localized where they are keys and
 * then read as markup.
 */
#include "shell/screens/broadcast_screens.h"

#include "foundation/text/l.h"
#include "shell/app/app_commands.h"
#include "shell/screens/kit.h"

namespace shell {

using namespace theme;
using boardgames::src::broadcast::BundledMOTDRenderer, boardgames::src::broadcast::MOTDRenderer;

void BroadcastPanel::Describe(runtime::MemberList& members) {
  // These names are the keys of the JSON, so changing one changes what a bundle has to contain.
  members.Add("title", title).Add("text", text).Add("image", image).Add("button", button).Add("url", url);
}

SceneObject& BuildBroadcastPanel(SceneObject& parent, const BroadcastPanel& panel,
                                 runtime::SpritePtr picture) {
  const Box column = Box(parent).Column(12).Named("Broadcast Panel");
  // Finding the picture is up to the caller, since `panel.image` is only a name. Without one, the
  // heading comes first.
  if (picture) {
    column.Picture().Height(180).Rounded()->SetSprite(std::move(picture));
  }
  column.Heading(Markup(L::LocalizeIfNeeded(panel.title)));
  column.Text(Markup(L::LocalizeIfNeeded(panel.text)));
  if (!panel.url.empty()) {
    // The literal is itself a key, whereas a caption from the bundle has been localized by now and
    // goes in as markup.
    const Words caption = panel.button.empty() ? "motd.more" : Markup(L::LocalizeIfNeeded(panel.button));
    column.Row()
        .Secondary(caption)
        .WithIcon("open_in_new")
        .OnClick(column.Add<OpenURLButton>(), &OpenURLButton::OpenMoreInfoUrl, panel.url);
  }
  return column;
}

MOTDRenderer& BuildMessageOfTheDay(SceneObject& parent) {
  auto [dialog, body] = shell::Dialog<MOTDRenderer>(parent, Popup("motd.title"));
  const Box notice = body.Column().Pad(kGap).Backed(Tone::Raised).Rounded();
  dialog.background = notice.Object().GetComponent<runtime::Image>();
  dialog.normalColor = kLodge.raised;
  dialog.urgentColor = Color::Hex(0x6B271C);
  dialog.messageLabel = notice.Text();
  dialog.dontShowAgain = body.Checkbox("motd.dontshowagain");
  // Not on the box above, which a press at once would tick.
  body.StartAt(
      body.PressedByBackKey(body.Buttons().Primary("generic.ok")).OnClick(dialog, &MOTDRenderer::Ok));
  return dialog;
}

BundledMOTDRenderer& BuildNewsOfTheDay(SceneObject& parent) {
  auto [dialog, body] = shell::Dialog<BundledMOTDRenderer>(parent, Popup("motd.news.title", 600));
  // Left empty here: the renderer is only told where its panels go.
  dialog.prefabContainer = body.Column().Named("News").Refillable().Object().transform();
  body.PressedByBackKey(body.Buttons().Primary("motd.close")).OnClick(dialog, &BundledMOTDRenderer::GoBack);
  return dialog;
}

}  // namespace shell
