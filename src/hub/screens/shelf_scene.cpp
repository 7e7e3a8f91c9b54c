#include "hub/screens/shelf_scene.h"

#include "hub/screens/account.h"
#include "hub/screens/games_menu.h"
#include "hub/screens/lobby_section.h"
#include "hub/screens/news/news_section.h"
#include "hub/screens/options.h"
#include "hub/screens/shelves.h"
#include "input/context/context_creators.h"
#include "input/navigation/advanced_selectable_navigation.h"
#include "online/screens/games.h"
#include "shell/screens/orders.h"
#include "shell/screens/tooltip.h"

namespace hub {

namespace {

using ldg::ui::shelf::Shelf;
using theme::Box, theme::ScreenCanvas;

constexpr int kBarOrder = shell::Orders::kPages + 5;
constexpr int kPopupOrder = shell::Orders::kPages + 10;

void AddGames(const HubScene& hub) { TieToDialog(*hub.bar.nav.games, BuildGamesMenu(hub.pages)); }

/// Each section builds its dialogs, and hands the main menu those that it opens.
void AddSections(const HubScene& hub) {
  AddSignIn(hub);
  AddFriends(hub);
  AddGames(hub);
  AddLobby(hub);
  AddNews(hub);
  AddOptions(hub);
  online::BuildNotifications(hub.popups, "ldg");
}

/// Up from the bar into a page, or a popup over one, leads to where its keys start rather than over its
/// controls to the way back in its top corner.
void LetPagesReachTheBar(const HubScene& hub) {
  using hfi::core::input::AdvancedSelectableNavigation, hfi::core::input::WayBackNavigation;
  using hfi::core::input::context::CreateMultiHeirarchyInputContext;
  const auto tabs = hub.bar.root.Object().GetComponentsInChildren<runtime::Selectable>(Inactive::Include);
  // Left and Right from the right or left edge of a page stay in it rather than dropping to the bar.
  hub.bar.root.Add<hfi::core::input::ReachedOnlyUpOrDown>();
  for (const auto& page :
       hub.pages.Object().GetComponentsInChildren<CreateMultiHeirarchyInputContext>(Inactive::Include)) {
    page->hierarchyParents.emplace_back(hub.bar.root.Object().transform());
    const auto screen = page->GetComponentInChildren<WayBackNavigation>(Inactive::Include);
    if (!screen || !screen->wayBack || page->initialSelectionPriority.empty() ||
        screen->wayBack->GetComponentInParent<CreateMultiHeirarchyInputContext>(Inactive::Include) != page) {
      continue;
    }
    for (const auto& tab : tabs) {
      auto& up = tab->sceneObject().GetOrAddComponent<AdvancedSelectableNavigation>().NavigateUp;
      up.Replaced.push_back(screen->wayBack);
      std::ranges::copy(page->initialSelectionPriority, std::back_inserter(up.Replacements));
    }
  }
}

HubScene BuildHub(SceneObject& scene, Shelf firstShelf) {
  ldg::catalog::BuildCatalogProviders(scene);
  shell::BuildHintOverlay(scene);
  SceneObject& services = scene.CreateChild("Services");
  services.SetTag(Finder::TAG);

  const NavigationBar bar = BuildNavigationBar(ScreenCanvas(scene, "MainMenu", kBarOrder));
  const Box aboveBar = ScreenCanvas(scene, "Hub", shell::Orders::kPages).Stack().Named("AboveBar");
  aboveBar.Stretch({.bottom = kNavigationBarHeight});
  BuildShelves(scene, aboveBar.Stack().Named("Shelves"), bar.root, firstShelf);

  const HubScene hub{services, aboveBar.Stack().Named("Pages"), ScreenCanvas(scene, "Popups", kPopupOrder),
                     bar};
  AddSections(hub);
  LetPagesReachTheBar(hub);
  LetTheBarReachTheChat(hub);
  return hub;
}

class ChooseLobbyAtStart : public Component {
  void Start() override { GetComponent<ldg::menus::LodgeMainNav>()->SimulateLobbyClick(); }
};

}  // namespace

void BuildShelfScene(SceneObject& scene) { BuildHub(scene, Shelf::MyGames); }

void BuildCompanionsScene(SceneObject& scene) { BuildHub(scene, Shelf::MyApps); }

void BuildLobbyScene(SceneObject& scene) {
  BuildHub(scene, Shelf::MyGames).bar.nav.sceneObject().AddComponent<ChooseLobbyAtStart>();
}

}  // namespace hub
