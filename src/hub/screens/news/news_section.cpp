/*
 * Builds the news page and the alert popup and joins them to the hub. One provider on the services
 * object holds the feed; two openers, one for the page and one for the alert, read it and wait
 * while it has no answer. The main menu is handed each dialog with a callback that asks the opener
 * first and then tells the pips. While an opener waits, a notice at the bottom of the pages says
 * whether the feed is still loading or has failed. The dialogs are built with blank tiles as
 * templates, and the alert banners are registered separately by name.
 */
#include "hub/screens/news/news_section.h"

#include "engine/app/client_version.h"
#include "foundation/text/l.h"
#include "hub/news/dialogs.h"
#include "hub/news/openers.h"
#include "hub/news/pips.h"
#include "hub/news/tile_analytics.h"
#include "hub/news/tile_builder.h"
#include "hub/news/tile_renderers.h"
#include "hub/screens/news/previews.h"
#include "hub/screens/news/tiles.h"
#include "runtime/assets/resources.h"
#include "runtime/ui/layout/layout.h"
#include "runtime/ui/layout/layout_element.h"
#include "shell/screens/kit.h"
#include "theme/parts/scroll_area.h"

namespace hub {

namespace {

using namespace hfi::core::quillBytes;
using namespace news;
using namespace theme;
using ldg::ui::LodgeQuillBytesPips, ldg::ui::menus::LodgeQuillByteTilesMenu;
using lib::quillbytes::QuillBytesAlertDialogRenderer;
using runtime::Toggle;

using NewsOpener = DisplayQuillBytesNewsDialogRendererOnSelect;
using AlertOpener = DisplayQuillBytesesAlertDialogRendererOnSelect;

constexpr float kAlertWidth = 600;
constexpr float kBannerHeight = 170;
constexpr float kWideTileGap = 12;

/// Where the list is taller than its rows, as on a tablet, gives them the height that is left, so that they
/// end with the large story beside them; but not where that would make them twice as tall.
class RowsShareTheList : public Component {
  // Runs every frame, because rows come and go with the feed and the view changes size. With rows
  // that want 400, a view of 600 gives each row a weight of 1 and they share the spare 200; a view
  // of 800 or more gives 0 and the rows keep their own height. An empty list wants 0 and gets 0
  // too.
  void LateUpdate() override {
    const ListView& list = *GetComponent<ListView>();
    const Vector2 room = list.ViewRect().Size();
    // Measured at the width of the view, since the texts wrap and a narrower list makes taller
    // rows.
    const float wanted = runtime::Layout::MeasureHeight(*list.content, room.x).preferred;
    const float weight = wanted > 0 && room.y < 2 * wanted ? 1 : 0;
    SceneObject& rows = list.content->sceneObject();
    for (int index = 0; index < rows.ChildCount(); ++index) {
      rows.Child(index).GetOrAddComponent<runtime::LayoutElement>().SetFlexibleHeight(weight);
    }
  }
};

// The tall tile takes one pane and the list of wide tiles the other. Both tiles are built in place
// as ordinary objects and handed to the dialog as templates.
LodgeQuillByteTilesMenu& BuildNewsDialog(SceneObject& canvas) {
  auto [dialog, body] = shell::Dialog<LodgeQuillByteTilesMenu>(canvas, Page("quillbytes.news.title"));
  dialog.tileTypes = {kNewsTile};

  const char* displayType = SendQuillByteTileAnalytics::displayTypeLanding;
  const Box panes = body.Panes().Refillable();
  dialog.featuredTemplate = AddTallTile(panes, layoutFeatured, displayType);
  // Rows as far apart as they are padded: then four of them end with the large story beside them.
  const auto list =
      panes.List({.empty = "quillbytes.news.empty", .emptyIcon = "auto_stories"}).Grow().Gap(kWideTileGap);
  list.Add<RowsShareTheList>();
  // The lookup below counts on AddWideTile naming the picture's stack "Picture" and giving it a
  // fixed size. Both results are used unchecked, so a new name there must be changed here as well.
  dialog.tileTemplate = AddWideTile(list, displayType);
  // Taller rows have taller pictures.
  dialog.tileTemplate->sceneObject()
      .Find("Picture")
      ->GetComponent<runtime::LayoutElement>()
      ->SetFlexibleHeight(1);
  // Switched off once they are set up, or the blank templates would stand among the stories.
  dialog.featuredTemplate->sceneObject().SetActive(false);
  dialog.tileTemplate->sceneObject().SetActive(false);

  // One layer above the page's own order, because an open story covers the tiles of the same
  // dialog.
  AddSubpage(body, shell::Orders::kPages + 1);
  return dialog;
}

/// `tab` goes off again when the alert has closed.
QuillBytesAlertDialogRenderer& BuildAlertDialog(SceneObject& canvas, Toggle& tab) {
  auto [dialog, body] = shell::Dialog<QuillBytesAlertDialogRenderer>(canvas, Popup({}, kAlertWidth));
  dialog.tileTypes = {kAlertTile};
  // Settling after the alert has come in finds "Visible" still true and leaves the tab on. Only
  // the settling after it has gone switches the tab off, however the alert was closed.
  body.Transition().onSettled.Bind(tab, [animator = dialog.animator](Toggle& self) {
    if (!animator->GetBool("Visible")) {
      self.SetIsOn(false);
    }
  });

  // The buttons lie outside the body and show the alert too, so the whole panel is the template.
  const Box panel = *body.Buttons().Object().Parent();
  // Hidden as it is only a pattern. The provider sits on the panel itself, so that the banner, the
  // texts and the link below all find their tile above them.
  dialog.tileTemplate = panel.Hidden().Add<SubscriptionProvider>();
  body.Column(0).Named("Banner").Refillable().Add<QuillBytesPrefabLoader>();
  // Without a tile the panel serves as the notice that there is no alert: these two placeholders
  // are its title and text.
  ShowTileName(body.Title(), L::LT("quillbytes.alert.none.header")).FontSize(28);
  ShowTileText(body.Text(), L::LT("quillbytes.alert.none"));

  // The selection starts here because the other button, the link, may be hidden.
  const ButtonWidget close = body.CancelButton("quillbytes.close").OnClick(dialog, &DialogRenderer::Hide);
  body.StartAt(close);
  // Starts hidden and follows hasURLLink, so an alert with no link shows just the close button.
  const ButtonWidget link = ShowTileLink(body.Buttons().Primary("quillbytes.learnmore")).Hidden();
  panel.Add<QuillByteSubpageLinkController>().hasURLLink.Bind(link.Object(), &SceneObject::SetActive);
  return dialog;
}

/// A strip of key art for an alert.
void RegisterBanner(const std::string& name, const std::vector<std::string>& aliases) {
  // The name and the aliases are copied into the builder, which outlives this call. "GamesOffer"
  // becomes "QuillBytes_Alerts/GamesOffer", a strip in which rivet, pomelo and quartz each get an
  // equal share of the width.
  runtime::Resources::RegisterTemplate(
      "QuillBytes_Alerts/" + name, [name, aliases](SceneObject& parent) -> SceneObject& {
        const Box strip = Box(parent).Panes(kSmallGap).Named(name).Height(kBannerHeight);
        for (const std::string& alias : aliases) {
          strip.Picture("art/titles/" + alias + "/key").Rounded(kControlRadius).Grow();
        }
        return strip;
      });
}

/// Tells a player who has chosen a tab why nothing has opened yet.
class WaitingNotice : public Component {
 public:
  // The provider and the openers must be filled in before the first update, which uses them
  // unchecked; AddNews does so right after building the notice.
  Ref<QuillBytesProvider> provider;
  std::vector<Ref<QuillBytesOpener>> openers;
  Ref<SceneObject> loading;
  Ref<SceneObject> failed;

 private:
  // At most one notice shows. When no opener waits, both are off, even if the feed has failed: a
  // player who has not asked for news is not told.
  void Update() override {
    const bool isWaiting =
        std::ranges::any_of(openers, [](const auto& opener) { return opener->IsWaiting(); });
    loading->SetActive(isWaiting && !provider->HasGivenUp());
    failed->SetActive(isWaiting && provider->HasGivenUp());
  }
};

// Both cards are pinned to the same spot, which works because they are never shown together.
WaitingNotice& BuildWaitingNotice(Box canvas) {
  const Box notices = canvas.Stack().Named("NewsNotices");
  const Box loading = notices.CardRow().Pin(Anchor::LowerCenter, {0, kGap}).Shadowed().Hidden();
  loading.Spinner(24);
  loading.Text("quillbytes.loading");
  const Box failed = notices.CardRow().Pin(Anchor::LowerCenter, {0, kGap}).Shadowed().Hidden();
  failed.Icon("cloud_off").Tinted(Tone::Bad);
  failed.Text("quillbytes.failed");

  auto& notice = notices.Add<WaitingNotice>();
  notice.loading = loading;
  notice.failed = failed;
  return notice;
}

/// Choosing the tab asks again after a failure, and leaving it calls off the opening.
void WaitOnlyWhileChosen(Toggle& tab, QuillBytesOpener& opener, QuillBytesProvider& provider) {
  // Set before the binding, as the handler reaches the provider through the opener.
  opener.quillBytesProvider = provider;
  tab.onValueChanged.Bind(opener, [](QuillBytesOpener& self, bool isOn) {
    if (!isOn) {
      self.StopWaiting();
    } else if (self.quillBytesProvider->HasGivenUp()) {
      // Asks only after the provider has given up; a request still under way, or one already
      // answered, is not repeated.
      self.quillBytesProvider->Request();
    }
  });
}

}  // namespace

// The bar with both its tabs must exist already. The services come first, since the callbacks
// given to the menu hold references to the openers and the pips.
void AddNews(const HubScene& hub) {
  auto& provider = hub.services.AddComponent<QuillBytesProvider>();
  provider.client = ClientVersion::Client();
  auto& newsOpener = hub.services.AddComponent<NewsOpener>();
  auto& alertOpener = hub.services.AddComponent<AlertOpener>();
  Toggle& newsTab = *hub.bar.nav.news;
  Toggle& alertTab = *hub.bar.promos;

  auto& pips = hub.services.AddComponent<LodgeQuillBytesPips>();
  pips.newsPip = Box(newsTab.sceneObject()).Pip().Hidden();
  pips.alertPip = hub.bar.promos.Pip().Hidden();
  // An alert that opens by itself goes straight to the opener, past the menu's callback, so this
  // route does not call Event_AlertShown.
  pips.OnAutoAlert.Bind(alertOpener, &AlertOpener::Event_DisplayPrompt);

  hub.bar.menu.news = {BuildNewsDialog(hub.pages), [opener = Ref(newsOpener), pips = Ref(pips)] {
                         opener->Event_ShowQuillBytes();
                         pips->Event_NewsShown();
                       }};
  hub.bar.menu.promos = {BuildAlertDialog(hub.popups, alertTab),
                         [opener = Ref(alertOpener), pips = Ref(pips)] {
                           opener->Event_DisplayPrompt();
                           pips->Event_AlertShown();
                         }};
  // Comes after the menu has been given the dialog, which is read back from it here. The alert's
  // tab needs no such tie, since BuildAlertDialog switches it off.
  TieToDialog(newsTab, *hub.bar.menu.news.dialog);

  WaitOnlyWhileChosen(newsTab, newsOpener, provider);
  WaitOnlyWhileChosen(alertTab, alertOpener, provider);
  WaitingNotice& notice = BuildWaitingNotice(hub.pages);
  notice.provider = provider;
  notice.openers = {newsOpener, alertOpener};
}

// The banner names are keys that alerts refer to: the alert in the previews carries "GamesOffer"
// as its PrefabName, so a banner renamed here must be renamed there.
void RegisterNews() {
  messages::RegisterTileMessages();
  RegisterBanner("GamesOffer", {"rivet", "pomelo", "quartz"});
  RegisterBanner("CompanionsOffer", {"barrow", "zephyr", "tmd"});
  RegisterNewsPreviews();
}

}  // namespace hub
