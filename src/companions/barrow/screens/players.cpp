/*
 * Builds the screens and popups that deal with players: taking seats for a game, picking or adding
 * a player, and the roster with its statistics and past games. Each builder makes the widgets,
 * then stores them in the fields of a view component, which fills them with data later. Rows and
 * seats that repeat are built by small functions here and handed to the view as templates, along
 * with the container they belong in. The roster keeps its list, empty notice, player page and
 * games in one stack, and its screen component holds all four.
 */
#include <algorithm>

#include "companions/barrow/data_manager.h"
#include "companions/barrow/screens/look.h"
#include "companions/barrow/screens/views.h"
#include "companions/barrow/views/player_select.h"
#include "companions/barrow/views/roster.h"
#include "companions/barrow/views/score_sheet.h"
#include "input/navigation/advanced_selectable_navigation.h"
#include "storage/localization/text_localizers.h"
#include "theme/parts/scroll_area.h"

namespace barrow {
namespace {

using namespace theme;

constexpr float kSeatWidth = 220;
constexpr float kFigureSize = 120;
// The icon, score and victories widths are used both by the roster's rows and by its column
// headings, so that the two line up.
constexpr float kIconSize = 24;
constexpr float kScoreWidth = 64;
constexpr float kVictoriesWidth = 48;

/// Tints over a graphic's own colour: the whole of it, brighter as the pointer comes near.
runtime::ColorBlock Tints(float normal, float near, float disabled) {
  // The pressed tint is slightly grey and at least 0.7 opaque. With `near` at 0.55 it is 0.7, so a
  // faint graphic still answers a press; with `near` at 1 it stays at 1.
  const Color white = Color::White();
  return {.normal = white.WithAlpha(normal),
          .hover = white.WithAlpha(near),
          .focus = white.WithAlpha(near),
          .pressed = Color(0.85F, 0.85F, 0.85F, std::max(near, 0.7F)),
          .disabled = white.WithAlpha(disabled)};
}

// The whole seat is one button. The control gets the button, both colour blocks, the figure and
// the name label, and decides from them how a taken or an empty seat looks.
SceneObject& BuildSeat(SceneObject& parent) {
  const ButtonWidget seat = Box(parent).CardButton().Named("Seat").Width(kSeatWidth).Gap(kSmallGap).Pad(kGap);
  auto& control = seat.Add<PlayerSelectControl>();
  control.button = seat;
  // The band takes the piece's colour; the colour blocks make it full while the seat is taken.
  seat->targetGraphic = seat.Shape(Color::White(), 6).Named("ColourBand").Height(10);
  control.activeColorBlock = Tints(1, 1, 0.5F);
  // An empty seat keeps a quarter of the band's colour, so it still shows which piece it stands
  // for, and rises to 0.55 under the pointer.
  control.inactiveColorBlock = Tints(0.25F, 0.55F, 0.15F);
  control.figure = seat.Art().Size(kFigureSize, kFigureSize);
  control.playerNameLabel = seat.Strong().OneLine().Centered();
  seat.OnClick(control, &PlayerSelectControl::onClick);
  return seat;
}

// The same arrangement as a seat, but the graphic that the button tints is a narrow marker at the
// start of the row.
SceneObject& BuildChoosePlayerRow(SceneObject& parent) {
  const ButtonWidget row = Box(parent).RowButton().Named("Player");
  auto& control = row.Add<ChoosePlayerControl>();
  control.background = row;
  row->targetGraphic = row.Shape(Tone::Accent, 4).Named("Marker").Size(8, 32);
  control.selectedColorBlock = Tints(1, 1, 0.5F);
  // The marker of a row that is not chosen is fully transparent until the pointer or the focus
  // reaches it, when it shows at 0.35.
  control.deselectedColorBlock = Tints(0, 0.35F, 0);
  control.nameLabel = row.Strong().OneLine().Grow();
  control.gamesLabel = row.Caption().Tinted(Tone::Muted);
  row.OnClick(control, &ChoosePlayerControl::onClick);
  return row;
}

SceneObject& BuildRosterRow(SceneObject& parent) {
  const ButtonWidget row = Box(parent).RowButton().Named("RosterPlayer");
  auto& view = row.Add<RosterPlayerListView>();
  // No click handler is attached here; the row's view is given the button instead.
  view.button = row;
  view.nameLabel = row.Strong().OneLine().Grow();
  row.Icon("star", kIconSize).Tinted(Tone::Accent);
  // Fixed widths keep the numbers of all rows in columns, while the name takes up the rest of the
  // row.
  view.topScoreLabel = row.Text().Width(kScoreWidth);
  row.Icon("emoji_events", kIconSize).Tinted(Tone::Accent);
  view.victoriesLabel = row.Text().Width(kVictoriesWidth);
  return row;
}

}  // namespace

// The two versions differ only in the key for the start button of a game together.
template <bool kAdrift>
SceneObject& BuildPlayerSelect(SceneObject& parent) {
  auto [view, body] = companions::View<BarrowPlayerSelect>(parent, Page({}));
  view.multiplayerStartKey = kAdrift ? "barrowadrift" : "barrow";
  view.headingLabel = body.Title().Centered();
  view.subHeadingLabel = body.Lead().Tinted(Tone::Muted).Centered();
  const Box seats = body.Row(kGap).Named("Seats").Centered().Grow();
  view.seatContainer = seats;
  // The seats are not built here. The view gets a template for one seat and the container to put
  // its copies in.
  view.seatTemplate = TemplateComponent<PlayerSelectControl>(BuildSeat);
  // Its words are the edition's name in a game together, so the sign tells that it starts the game.
  const ButtonWidget start = body.Buttons().Primary().Named("Start").WithIcon("play_arrow");
  // The view holds the button and its caption separately, so it can change the words without
  // touching the icon.
  view.startButton = start;
  view.startButtonLabel = start.CaptionLabel();
  start.OnClick(view, &BarrowPlayerSelect::onStartButtonClick);
  return body.Root();
}

// These two instantiations are what the rest of the program links to, as the template's body is
// not in a header.
template SceneObject& BuildPlayerSelect<false>(SceneObject& parent);
template SceneObject& BuildPlayerSelect<true>(SceneObject& parent);

SceneObject& BuildSelectPlayer(SceneObject& parent) {
  auto [view, body] = companions::View<SelectPlayerView>(parent, Popup({}, kWidePopup));
  view.banner = body.Shape(Tone::Accent, 6).Height(8);
  view.heading = body.TitleLabel();
  // The list brings its own notice for when it has no rows; the view is given that notice's text
  // below, so it can change the words.
  const auto list = body.List({.empty = "select.player.none", .emptyIcon = "group"}).Named("Players");
  view.listContainer = list.Content();
  // Inactive objects are included in the search, since the notice may be put away at this point
  // and its localizer would then not be found.
  view.emptyNotice =
      list->emptyNotice->GetComponentInChildren<Tessel::utils::localization::RichTextLocalizer>(
          Inactive::Include);
  view.rowTemplate = TemplateComponent<ChoosePlayerControl>(BuildChoosePlayerRow);
  view.nameField = body.Labelled("select.player.new")
                       .Field()
                       .Named("NewName")
                       .OnChange(view, &SelectPlayerView::OnValueChanged)
                       .OnSubmit(view, &SelectPlayerView::OnNameSubmitted);
  // The field stops where the name's limit is, rather than refusing the name afterwards.
  view.nameField->characterLimit = SelectPlayerView::kMaxNameLength;
  const ButtonWidget cancel = body.CancelButton().OnClick(view, &SelectPlayerView::ClosePopup);
  const ButtonWidget choose = body.Buttons()
                                  .Primary("select.player.choose")
                                  .Named("Choose")
                                  .OnClick(view, &SelectPlayerView::ChoosePlayer);
  view.chooseButton = choose;
  // Moving down from the name field leads to the two buttons, with Choose listed ahead of Cancel.
  hfi::core::input::LeadDownTo({view.nameField}, {choose, cancel});
  return body.Root();
}

SceneObject& BuildCreateNewPlayer(SceneObject& parent) {
  // The popup has a single way to add a player: Enter and the confirm button both call
  // createPlayer.
  auto [dialog, body] = companions::View<CreateNewPlayerView>(parent, Popup("roster.add.title"));
  // Enter in the name adds them, as it takes the seat in the picker.
  dialog.nameField = body.Labelled("roster.add.name")
                         .Field()
                         .Named("Name")
                         .OnSubmit(dialog, &CreateNewPlayerView::createPlayer);
  // The limit is shared with the picker, so a name has the same greatest length whichever popup it
  // is typed in.
  dialog.nameField->characterLimit = SelectPlayerView::kMaxNameLength;
  body.CancelButton().OnClick(dialog, &ConfirmDialog::closeModal, 1);
  const ButtonWidget add = body.Buttons()
                               .Primary("roster.add.confirm")
                               .Named("AddConfirm")
                               .OnClick(dialog, &CreateNewPlayerView::createPlayer);
  // Down from the name leads to adding them, rather than to Cancel straight below it, which would throw the
  // name away.
  dialog.nameField->sceneObject()
      .GetOrAddComponent<hfi::core::input::AdvancedSelectableNavigation>()
      .NavigateDown.TargetSelectables = {add};
  return body.Root();
}

// The flag only chooses which edition's artifacts are counted on the player page; the rest of the
// roster is the same.
template <bool kAdrift>
SceneObject& BuildRoster(SceneObject& parent) {
  auto [screen, body] = companions::View<RosterScreen>(parent, Page({}));
  screen.title = body.TitleLabel();
  // A stack lays its children over one another, so the four pages below fill the same space and
  // only one of them is meant to be seen at a time.
  const Box pages = body.Stack().Grow();

  auto& list = pages.Column(kSmallGap).Named("List").Add<RosterPlayerList>();
  // Wraps the object that holds the list component, so that what is added from here on becomes a
  // child of the list page.
  const Box listBox(list.sceneObject());
  // Over the rows' icons and numbers.
  const Box heading = listBox.Row(kGap).Pad(kGap, 0);
  heading.Caption("roster.column.name").Grow();
  // A heading spans the icon, the gap and the number of a row: 24 for the icon, kGap, then 64 for
  // the score. Changing a width in BuildRosterRow without the shared constants would move the
  // headings off their columns.
  heading.Caption("roster.column.best").Width(kIconSize + kGap + kScoreWidth);
  heading.Caption("roster.column.victories").Width(kIconSize + kGap + kVictoriesWidth);
  list.rowContainer = listBox.Scroll(kSmallGap).Grow().Content();
  list.rowTemplate = TemplateComponent<RosterPlayerListView>(BuildRosterRow);
  const Box listButtons = listBox.Row(kGap);
  screen.allGamesButton = listButtons.Secondary("roster.all.games")
                              .WithIcon("history")
                              .Named("AllGames")
                              .OnClick(screen, &RosterScreen::viewGames);
  listButtons.Spacer();
  listButtons.Secondary("roster.add")
      .WithIcon("person_add")
      .Named("AddPlayer")
      .OnClick(screen, &RosterScreen::addPlayer);

  // Shares the stack with the list, and its button calls the same addPlayer as the one below the
  // list.
  auto& none = pages.Column().Named("NoPlayers").Centered().Add<RosterView>();
  const Box noneBox(none.sceneObject());
  noneBox.Icon("group_off", 64).Tinted(Tone::Muted);
  noneBox.Lead("roster.none").Centered().MaxLines(3);
  noneBox.Secondary("roster.add")
      .WithIcon("person_add")
      .Named("AddFirstPlayer")
      .OnClick(screen, &RosterScreen::addPlayer);

  auto& page = pages.Column(kSmallGap).Named("PlayerPage").Add<RosterPlayerView>();
  const Box pageBox(page.sceneObject());
  const Widget<ScrollArea> scroll = pageBox.Scroll().Grow();
  // The view keeps the scroll area as well as the labels inside it.
  page.scrollArea = scroll;
  const Box stats = scroll.Content();
  const Box grid = stats.Card().Grid({320, 40}, kSmallGap);
  // These labels are left without text here. Their order sets their places in the grid, so moving
  // a line moves the figure on the page.
  page.victories = grid.Lead();
  page.totalGold = grid.Lead();
  page.highestScore = grid.Lead();
  page.artifactsCollected = grid.Lead();
  page.gamesPlayed = grid.Lead();
  page.averageScore = grid.Lead();
  page.deaths = grid.Lead();
  const Box found = stats.Card();
  found.Heading("roster.artifacts");
  const Box counts = found.Grid({260, 48}, kSmallGap);
  const Edition& edition = kAdrift ? kAdriftEdition : kBarrowEdition;
  // One entry is made for each artifact in the edition's content, at the time the screen is built.
  // The name is fixed here, while the number is left to the page.
  for (const ArtifactData& artifact : BarrowContent::Load(edition.contentFolder).artifacts) {
    const Box count = counts.Row(kGap).Named("Artifact_" + artifact.key);
    count.Art(artifact.art).Size(40, 40);
    count.Lead(Key(artifact.artifactName)).OneLine().Grow();
    auto& shown = count.Add<ArtifactLabel>();
    // The key ties the label to its artifact, so the page can match a count to it without relying
    // on the order of the labels.
    shown.artifactKey = artifact.key;
    shown.label = count.Strong().FontSize(20).Width(40);
    page.artifactsRecoveredLabels.emplace_back(shown);
  }
  const Box nav = pageBox.Row(kGap);
  // Both paging buttons call nextPlayer, with -1 for back and 1 for on, and both are put in
  // pagingButtons so that the page can handle them together.
  page.pagingButtons.emplace_back(
      nav.IconButton("chevron_left").Named("Previous").OnClick(page, &RosterPlayerView::nextPlayer, -1));
  nav.Spacer();
  const ButtonWidget viewGames = nav.Secondary("roster.view.games")
                                     .WithIcon("history")
                                     .Named("ViewGames")
                                     .OnClick(page, &RosterPlayerView::viewGames);
  page.viewGamesButton = viewGames;
  // The selection starts at this button, although it lies on one page of the stack and not on the
  // list.
  body.StartAt(viewGames);
  nav.Spacer();
  page.pagingButtons.emplace_back(
      nav.IconButton("chevron_right").Named("Next").OnClick(page, &RosterPlayerView::nextPlayer, 1));

  auto& games = pages.Column(kSmallGap).Named("Games").Add<RosterScoreView>();
  const Box gamesBox(games.sceneObject());
  // The arrows stay for a single game too: they are what the keys and the pad have to rest on.
  const Box crumbs = gamesBox.Row();
  crumbs.IconButton("chevron_left").Named("PreviousGame").OnClick(games, &RosterScoreView::showNext, -1);
  games.breadcrumbs = crumbs.Strong().Grow().Centered();
  crumbs.IconButton("chevron_right").Named("NextGame").OnClick(games, &RosterScoreView::showNext, 1);
  games.sheetContainer = gamesBox.Stack().Grow();
  // The sheet for a past game comes from BuildScoreSheet rather than from a layout of its own; the
  // view puts it in sheetContainer.
  games.scoreSheetTemplate = companions::ViewTemplate<ScoreEntryView>(BuildScoreSheet);

  // The screen is given the pages only once all four are complete. Nothing in this function
  // chooses which of them is shown.
  screen.playerList = list;
  screen.noPlayersView = none;
  screen.playerPage = page;
  screen.scoreView = games;
  return body.Root();
}

template SceneObject& BuildRoster<false>(SceneObject& parent);
template SceneObject& BuildRoster<true>(SceneObject& parent);

}  // namespace barrow
