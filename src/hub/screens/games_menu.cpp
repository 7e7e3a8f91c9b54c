/*
 * Builds a page with two panes: a list of titles in a games group and an apps group, and a card
 * that describes a title. The menu receives the two containers, the row template and the toggle
 * group it needs to fill the list. Turning a row on calls that row's item, while the card has a
 * subscription provider of its own, which the menu holds. Rows and card share the title parts of
 * the gamebox prompt.
 */
#include "hub/screens/games_menu.h"

#include "hub/screens/gamebox_prompt.h"
#include "input/navigation/advanced_selectable_navigation.h"
#include "online/catalog/gamebox_renderers.h"
#include "runtime/scene/templates.h"
#include "shell/screens/kit.h"

namespace hub {

namespace {

using namespace ldg::menus;
using namespace ldg::ui::gamebox;
using namespace theme;

SceneObject& BuildRow(SceneObject& parent) {
  const ToggleWidget row = Box(parent).RowToggle().Named("Title").Pad(10, 8).Gap(12);
  // Each row has its own provider, above the icon and name added below, so that every copy can
  // show a different title.
  row.Add<SubscriptionProvider>();
  // Else a row low in the list would move to the bar below it rather than to the panel's button.
  row.Add<hfi::core::input::AdvancedSelectableNavigation>();
  auto& item = row.Add<LodgeGamesMenuItem>();
  row.OnChange(item, [](LodgeGamesMenuItem& self, bool isOn) {
    // A row that goes off because another was chosen stays silent, so only the new choice asks for
    // a description.
    if (isOn) self.Event_ShowGameDescription();
  });
  AddTitleIcon(row, 44);
  AddTitleName(row.Strong().Grow());
  item.ownedMarker = row.Caption("games.owned").Pad(6, 0).Hidden();
  item.freeMarker = row.Caption("games.free").Pad(6, 0).Tinted(Tone::Good).Hidden();
  return row;
}

Box AddGroup(Box list, const Words& heading) {
  list.Heading(heading).Pad(2, 4);
  // The heading stays outside the refillable column, so new rows do not remove it.
  return list.Column(kSmallGap).Refillable();
}

void AddDescription(LodgeGamesMenu& menu, Box panes) {
  const Box card = panes.Card().Named("Details").Grow(1.7F).Hidden();
  auto& provider = card.Add<SubscriptionProvider>();

  // At an alpha of 0.05 the art is only a faint tint behind the text.
  const auto backdrop = card.Picture().Stretch().Rounded().Tinted(Color::White().WithAlpha(0.05F));
  backdrop.Add<CatalogLodgeBackgroundArtRenderer>().image = backdrop;
  const auto banner = card.Picture().Rounded(kControlRadius).Grow();
  banner.Add<CatalogLodgeKeyArtRenderer>().image = banner;

  const Box header = card.Row(12);
  const auto logo = header.Art().Size(52, 52);
  logo.Add<CatalogGameboxLogoRenderer>().icon = logo;
  AddTitleName(header.Title().Grow()).ShrinksTo(22);
  const ButtonWidget action = AddTitleAction(header);
  // Left leads back to the row of the title that the panel describes.
  action.Add<hfi::core::input::AdvancedSelectableNavigation>();
  menu.descriptionAction = action;
  AddTitleDescription(card).MaxLines(5);
  menu.descriptionProvider = provider;
}

}  // namespace

LodgeGamesMenu& BuildGamesMenu(SceneObject& canvas) {
  auto [menu, body] = shell::Dialog<LodgeGamesMenu>(canvas, Page());
  const Box panes = body.Panes();
  const Box list = panes.Scroll(kSmallGap).Grow().Exclusive().Content();
  // Taken from the content that holds both groups, so that one choice can span games and apps.
  menu.toggleGroup = list.Object().GetComponent<runtime::ToggleGroup>();
  menu.gameContainer = AddGroup(list, "games.games");
  list.Space(kSmallGap);
  menu.appContainer = AddGroup(list, "shelf.myapps");
  menu.menuItemTemplate = runtime::TemplateOf(BuildRow);
  AddDescription(menu, panes);
  return menu;
}

}  // namespace hub
