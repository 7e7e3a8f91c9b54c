#include "hub/screens/navigation_bar.h"

#include "hub/widgets/toggle_widgets.h"
#include "runtime/ui/layout/layout.h"
#include "runtime/ui/layout/linear_layout_group.h"
#include "shell/dialogs/app_dialogs.h"
#include "shell/screens/kit.h"
#include "shell/screens/tooltip.h"

namespace hub {

namespace {

using namespace ldg::menus;
using namespace theme;

/// The player's side of the bar asks for all that its name and code take, and takes a share of what is left
/// as the title's side does: the name shown is at most as long as the menu lets it be, and the code after it
/// is never cut.
class AccountSide : public runtime::UIComponent, public runtime::ILayoutElement {
 public:
  runtime::LayoutSize MeasureWidth() override {
    const float content = GetComponent<runtime::LinearLayoutGroup>()->MeasureWidth().preferred;
    return {.min = content, .preferred = content, .flexible = 1};
  }
  runtime::LayoutSize MeasureHeight(float /*width*/) override { return {}; }
  int LayoutPriority() const override { return 2; }
};

/// The title's side asks for as much as the player's, so that the tabs stand in the middle of the bar while
/// there is room, and gives way to a long name where there is not.
class TitleSide : public runtime::UIComponent, public runtime::ILayoutElement {
 public:
  void Update() override {
    if (account && accountWidth() != mirrored) MarkLayoutDirty();
  }
  runtime::LayoutSize MeasureWidth() override {
    const runtime::LayoutSize own = GetComponent<runtime::LinearLayoutGroup>()->MeasureWidth();
    mirrored = account ? accountWidth() : 0;
    return {.min = own.min, .preferred = std::max(own.preferred, mirrored), .flexible = 1};
  }
  runtime::LayoutSize MeasureHeight(float /*width*/) override { return {}; }
  int LayoutPriority() const override { return 2; }

  Ref<runtime::RectTransform> account;

 private:
  float accountWidth() const { return runtime::Layout::MeasureWidth(*account).preferred; }

  float mirrored = 0;
};

template <class... Constants>
ToggleWidget AddTab(Box row, const Words& words, LodgeMainMenu& menu,
                    void (LodgeMainMenu::*choose)(Constants...), Constants... constants) {
  return row.Tab(words).OnChange(menu, [=](LodgeMainMenu& receiver, bool isOn) {
    if (isOn) (receiver.*choose)(constants...);
  });
}

Box AddOfflineNotice(Box canvas) {
  const Box notice =
      canvas.CardRow().Named("Offline").Pin(Anchor::LowerCenter, {0, kNavigationBarHeight + kGap});
  notice.Icon("cloud_off").Tinted(Tone::Bad);
  notice.Text("menu.offline");
  return notice.Shadowed().Hidden();
}

void GoHomeOrAskToQuit(LodgeMainNav& nav) {
  if (nav.collection->IsOn()) {
    Finder::FindOrThrow<qiv::src::menus::QuitConfirmDialog>().Event_Show();
  } else {
    nav.SimulateCollectClick();
  }
}

}  // namespace

NavigationBar BuildNavigationBar(Box canvas) {
  // The bar lies outside the dialog's frame: it stays when a dialog takes the place of the home dialog.
  auto [menu, frame] = shell::Dialog<LodgeMainMenu>(canvas, Bare());
  frame.TakeNoInput();
  auto& nav = menu.sceneObject().AddComponent<LodgeMainNav>();
  menu.sceneObject().AddComponent<ldg::ui::AndroidBackButtonHandler>().onDefaultDialogBack.Bind(
      nav, GoHomeOrAskToQuit);
  menu.errorText = AddOfflineNotice(canvas);

  const Box root = canvas.Column().Named("Navigation").Stretch();
  root.Spacer();
  const Box edge = root.Column(0);
  edge.Divider();
  const Box bar = edge.Row().Named("Bar").Height(kNavigationBarHeight - 1).Pad(kPageMargin, 0);
  bar.Backed(Tone::Ground).Exclusive();
  menu.toggleGroup = bar.Object().GetComponent<runtime::ToggleGroup>();
  menu.toggleGroup->allowSwitchOff = true;

  const Box title = bar.Row();
  auto& titleSide = title.Add<TitleSide>();
  title.Heading("hub.name").FontSize(24).OneLine();
  // Controls in the bar stand as far apart as twice the reach of the ring of the keys, so that the ring on
  // one stays clear of the next.
  const Box tabs = bar.Row(kSmallGap);
  nav.collection = AddTab(tabs, "menu.collection", menu, &LodgeMainMenu::Event_GoToCollection).On();
  nav.games = AddTab(tabs, "menu.games", menu, &LodgeMainMenu::Event_GotoGames);
  nav.lobby = AddTab(tabs, "menu.lobby", menu, &LodgeMainMenu::Event_GoToLobby);
  nav.chat = AddTab(tabs, "menu.chat", menu, &LodgeMainMenu::Event_GoToChatFriends, true);
  nav.news = AddTab(tabs, "menu.news", menu, &LodgeMainMenu::Event_GoToNews);
  nav.collection->sceneObject().AddComponent<ldg::ui::FallbackToggle>();
  menu.defaultPromptToggle = nav.collection;

  const Box account = bar.Row().Align(Anchor::MiddleRight);
  account.Add<AccountSide>();
  titleSide.account = account.Rectangle();
  const Box icons = account.Row(kSmallGap);
  const ToggleWidget promos = AddTab(icons, IconNamed("local_offer"), menu, &LodgeMainMenu::Event_GoToPromos);
  shell::AddTooltip(promos.Named("Promotions").FontSize(22).Pad(0).Width(48), "menu.promotions");
  menu.usernameField = account.Text().Named("Player").Tinted(Tone::Muted).OneLine();
  menu.loginButton = account.Secondary("menu.signin").OnClick(menu, &LodgeMainMenu::Event_GoToLogin);
  return {root, menu, nav, promos, icons};
}

void TieToDialog(runtime::Toggle& tab, DialogRenderer& dialog) {
  tab.sceneObject().AddComponent<ldg::ui::DisableToggleOnDialogHidden>().dialogRenderer = dialog;
}

}  // namespace hub
