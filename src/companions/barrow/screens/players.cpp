#include "companions/barrow/screens/look.h"
#include "companions/barrow/screens/views.h"
#include "companions/barrow/views/player_select.h"
#include "companions/barrow/views/roster.h"
#include "companions/barrow/views/score_sheet.h"

namespace barrow {
namespace {

using namespace theme;

constexpr float kSeatWidth = 220;
constexpr float kFigureSize = 120;

SceneObject& BuildSeat(SceneObject& parent) {
  const ButtonWidget seat = Box(parent).CardButton().Named("Seat").Width(kSeatWidth).Gap(kSmallGap).Pad(kGap);
  auto& control = seat.Add<PlayerSelectControl>();
  control.colorBlock = seat.Shape(Tone::Accent, 6).Height(10);
  control.figure = seat.Picture().Size(kFigureSize, kFigureSize);
  control.playerNameLabel = seat.Strong().OneLine().Centered();
  seat.OnClick(control, &PlayerSelectControl::onClick);
  return seat;
}

SceneObject& BuildChoosePlayerRow(SceneObject& parent) {
  const ButtonWidget row = Box(parent).RowButton().Named("Player");
  auto& control = row.Add<ChoosePlayerControl>();
  control.background = row.Shape(kClear, 4).Size(8, 32);
  control.nameLabel = row.Strong().OneLine().Grow();
  control.gamesLabel = row.Caption().Tinted(Tone::Muted);
  row.OnClick(control, &ChoosePlayerControl::onClick);
  return row;
}

SceneObject& BuildRosterRow(SceneObject& parent) {
  const ButtonWidget row = Box(parent).RowButton().Named("RosterPlayer");
  auto& view = row.Add<RosterPlayerListView>();
  view.nameLabel = row.Strong().OneLine().Grow();
  row.Icon("star").Tinted(Tone::Accent);
  view.topScoreLabel = row.Text().Width(64);
  row.Icon("emoji_events").Tinted(Tone::Accent);
  view.victoriesLabel = row.Text().Width(48);
  return row;
}

}  // namespace

SceneObject& BuildPlayerSelect(SceneObject& parent) {
  auto [view, body] = companions::View<BarrowPlayerSelect>(parent, Page({}));
  view.headingLabel = body.Title().Centered();
  view.subHeadingLabel = body.Lead().Tinted(Tone::Muted).Centered();
  const Box seats = body.Row(kGap).Named("Seats").Centered().Grow();
  view.seatContainer = seats;
  view.seatTemplate = TemplateComponent<PlayerSelectControl>(BuildSeat);
  const ButtonWidget start = body.Buttons().Primary().Named("Start");
  view.startButton = start;
  view.startButtonLabel = start.CaptionLabel();
  start.OnClick(view, &BarrowPlayerSelect::onStartButtonClick);
  return body.Root();
}

SceneObject& BuildSelectPlayer(SceneObject& parent) {
  auto [view, body] = companions::View<SelectPlayerView>(parent, Popup({}, kWidePopup));
  view.banner = body.Shape(Tone::Accent, 6).Height(8);
  view.heading = body.TitleLabel();
  const Box list = body.Scroll(kSmallGap).Named("Players").MinHeight(120).Content();
  view.listContainer = list;
  view.emptyNotice = body.Caption("select.player.none").Tinted(Tone::Muted);
  view.rowTemplate = TemplateComponent<ChoosePlayerControl>(BuildChoosePlayerRow);
  view.nameField =
      body.Labelled("select.player.new").Field().OnChange(view, &SelectPlayerView::OnValueChanged);
  body.CancelButton().OnClick(view, &SelectPlayerView::ClosePopup);
  view.chooseButton = body.Buttons()
                          .Primary("select.player.choose")
                          .Named("Choose")
                          .OnClick(view, &SelectPlayerView::ChoosePlayer);
  return body.Root();
}

SceneObject& BuildCreateNewPlayer(SceneObject& parent) {
  auto [dialog, body] = companions::View<CreateNewPlayerView>(parent, Popup("roster.add.title"));
  dialog.nameField = body.Labelled("roster.add.name").Field().Named("Name");
  body.CancelButton().OnClick(dialog, &ConfirmDialog::closeModal, 1);
  body.Buttons()
      .Primary("roster.add.confirm")
      .Named("AddConfirm")
      .OnClick(dialog, &CreateNewPlayerView::createPlayer);
  return body.Root();
}

SceneObject& BuildRoster(SceneObject& parent) {
  auto [screen, body] = companions::View<RosterScreen>(parent, Page("roster.title"));
  const Box pages = body.Stack().Grow();

  const Box list = pages.Column(kSmallGap).Named("List");
  screen.playerList = list;
  const Box heading = list.Row();
  heading.Caption("roster.column.name").Grow();
  heading.Caption("roster.column.best").Width(88);
  heading.Caption("roster.column.victories").Width(72);
  screen.rowContainer = list.Scroll(kSmallGap).Grow().Content();
  screen.rowTemplate = TemplateComponent<RosterPlayerListView>(BuildRosterRow);
  const Box listButtons = list.Row(kGap);
  screen.allGamesButton = listButtons.Secondary("roster.all.games")
                              .WithIcon("history")
                              .Named("AllGames")
                              .OnClick(screen, &RosterScreen::viewGames);
  listButtons.Spacer();
  listButtons.Secondary("roster.add")
      .WithIcon("person_add")
      .Named("AddPlayer")
      .OnClick(screen, &RosterScreen::addPlayer);

  const Box none = pages.Column().Named("NoPlayers").Centered();
  none.Icon("group_off", 64).Tinted(Tone::Muted);
  none.Lead("roster.none").Centered().MaxLines(3);
  none.Secondary("roster.add")
      .WithIcon("person_add")
      .Named("AddFirstPlayer")
      .OnClick(screen, &RosterScreen::addPlayer);
  screen.noPlayersView = none;

  auto& page = pages.Column(kSmallGap).Named("PlayerPage").Add<RosterPlayerView>();
  const Box pageBox(page.sceneObject());
  const Box nav = pageBox.Row();
  nav.IconButton("chevron_left").Named("Previous").OnClick(page, &RosterPlayerView::nextPlayer, -1);
  page.title = nav.Title().OneLine().Grow().Centered();
  nav.IconButton("chevron_right").Named("Next").OnClick(page, &RosterPlayerView::nextPlayer, 1);
  const Box stats = pageBox.Scroll(kSmallGap).Grow().Content();
  const Box grid = stats.Grid({260, 32}, kSmallGap);
  page.victories = grid.Text();
  page.totalGold = grid.Text();
  page.highestScore = grid.Text();
  page.artifactsCollected = grid.Text();
  page.gamesPlayed = grid.Text();
  page.averageScore = grid.Text();
  page.deaths = grid.Text();
  stats.Heading("roster.artifacts");
  const Box counts = stats.Grid({140, 40}, kSmallGap);
  page.artifactCounts = counts;
  const Box count = counts.Row().Named("ArtifactCount").Hidden();
  count.Picture().Size(32, 32);
  count.Strong();
  page.artifactCountTemplate = count;
  page.viewGamesButton = pageBox.Secondary("roster.view.games")
                             .WithIcon("history")
                             .Named("ViewGames")
                             .OnClick(page, &RosterPlayerView::viewGames);

  auto& games = pages.Column(kSmallGap).Named("Games").Add<RosterScoreView>();
  const Box gamesBox(games.sceneObject());
  const Box crumbs = gamesBox.Row();
  crumbs.IconButton("chevron_left").Named("PreviousGame").OnClick(games, &RosterScoreView::showNext, -1);
  games.breadcrumbs = crumbs.Strong().Grow().Centered();
  crumbs.IconButton("chevron_right").Named("NextGame").OnClick(games, &RosterScoreView::showNext, 1);
  games.sheetContainer = gamesBox.Stack().Grow();
  games.scoreSheetTemplate = companions::ViewTemplate<ScoreEntryView>(BuildScoreSheet);

  screen.playerPage = page;
  screen.scoreView = games;
  return body.Root();
}

}  // namespace barrow
