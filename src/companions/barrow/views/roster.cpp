/*
 * Runs the roster screen, whose pages take turns under one shared title. Start gathers and ranks
 * the players, and from then on rows, paging and statistics refer to a player by position in that
 * ranking, so its order must not change while rows exist. A page is filled first and shown
 * afterwards: showPlayer refreshes the statistics, and both ways into recorded games hand their
 * list to the score view. Going back leads from a player's games to that player, then to the list,
 * then to the landing screen.
 */
#include "companions/barrow/views/roster.h"

#include "companions/barrow/data_manager.h"
#include "companions/barrow/views/player_select.h"
#include "companions/barrow/views/score_sheet.h"
#include "companions/barrow/views/screen_controller.h"
#include "engine/scene/hierarchy.h"
#include "runtime/ui/label.h"
#include "runtime/ui/widgets/button.h"
#include "runtime/ui/widgets/scroll_view.h"

namespace barrow {
namespace {

/// Moves by `delta` and wraps once into [0, count).
int Wrap(int index, int count) {
  // With 5 entries, -1 becomes 4 and 5 becomes 0. One correction is made, so -6 would give -1,
  // still out of range; a step must not be larger than the count.
  if (index < 0) return index + count;
  if (index >= count) return index - count;
  return index;
}

}  // namespace

void RosterScreen::Start() {
  for (const auto& [id, player] : Data().playerMap) {
    // The placeholder for unnamed players gets no row and no statistics. The 0 stands in until the
    // order is known.
    if (player != Data().unnamedPlayer) players.push_back({player, 0});
  }
  // Most victories first; players with equal victories keep the order they had in the map.
  std::ranges::stable_sort(players, std::greater{},
                           [](const RosterPlayerData& entry) { return entry.player->victories; });
  // Positions are handed out after the sort and before the list's Init, because each row binds its
  // button to the position it finds here.
  for (std::size_t index = 0; index < players.size(); ++index) {
    players[index].index = static_cast<int>(index);
  }
  title->SetText(L::LT("roster.title"));
  playerPage->screen = *this;
  playerList->Init(*this);
  allGamesButton->SetActive(!Data().model.games.empty());
  show(players.empty() ? Page::NoPlayers : Page::List);
}

void RosterScreen::show(Page page) {
  currentView = page;
  const std::pair<Page, RosterView*> views[] = {{Page::List, playerList.operator->()},
                                                {Page::Player, playerPage.operator->()},
                                                {Page::Games, scoreView.operator->()},
                                                {Page::NoPlayers, noPlayersView.operator->()}};
  for (const auto& [shown, view] : views) {
    // The other pages are hidden before the chosen one is shown, so two are not up together.
    if (shown != page) view->Hide();
  }
  for (const auto& [shown, view] : views) {
    if (shown == page) view->Show();
  }
}

void RosterScreen::showPlayer(int index) {
  // The page is filled before it appears. An index outside the roster throws from at() and leaves
  // the current page up.
  playerPage->refresh(players.at(index));
  show(Page::Player);
}

void RosterScreen::viewGames() {
  // With nothing recorded there is nothing to page through.
  if (Data().model.games.empty()) return;
  scoreView->SetData(Data().model.games);
  // All games are not tied to a player's page, so a leftover return page is dropped and going back
  // leads to the list.
  previousView = std::nullopt;
  show(Page::Games);
}

void RosterScreen::viewGamesForPlayer(const PlayerPtr& player) {
  std::vector<GamePtr> games = player->Games();
  if (games.empty()) return;
  scoreView->SetData(std::move(games));
  // Must be read before show overwrites currentView; it is what brings goBack to the player's page
  // again.
  previousView = currentView;
  show(Page::Games);
}

void RosterScreen::addPlayer() {
  BarrowScreenController& screen = Screen();
  const Ref<CreateNewPlayerView> dialog =
      screen.ShowPopup<CreateNewPlayerView>(screen.createNewPlayerViewName);
  dialog->onConfirmClose = [](companions::UIView& /*dialog*/, int answer) {
    if (answer == 0) {
      // Players are gathered in Start alone, so the screen is asked for again instead of a row
      // being added. The callback captures nothing and so does not depend on this screen still
      // existing.
      BarrowScreenController& screen = Screen();
      screen.Show<RosterScreen>(screen.rosterName);
    }
    return true;
  };
}

void RosterScreen::goBack() {
  if (currentView == Page::List || currentView == Page::NoPlayers) {
    Screen().ShowLanding();
  } else if (previousView) {
    // Cleared as it is used, so the next step back goes on to the list instead of repeating this
    // one.
    show(*std::exchange(previousView, std::nullopt));
  } else {
    show(players.empty() ? Page::NoPlayers : Page::List);
  }
}

void RosterPlayerList::Init(RosterScreen& owner) {
  screen = owner;
  for (const RosterPlayerData& entry : owner.players) {
    RosterPlayerListView& row = Instantiate(*rowTemplate, rowContainer);
    row.sceneObject().SetActive(true);
    row.Init(entry, owner);
  }
}

void RosterPlayerList::Show() {
  RosterView::Show();
  screen->title->SetText(L::LT("roster.title"));
}

void RosterPlayerListView::Init(const RosterPlayerData& entry, RosterScreen& screen) {
  nameLabel->SetLiteralText(entry.player->name);
  topScoreLabel->SetText(std::to_string(entry.player->highestScore));
  victoriesLabel->SetText(std::to_string(entry.player->victories));
  // The row passes on a position, not a player, which lets the player page step to its neighbours.
  button->onClick.Bind(screen, &RosterScreen::showPlayer, entry.index);
}

void RosterPlayerView::refresh(const RosterPlayerData& entry) {
  index = entry.index;
  const PlayerData& player = *entry.player;
  screen->title->SetLiteralText(player.name);
  victories->SetText(L::LT("roster.row.victories", player.victories));
  totalGold->SetText(L::LT("roster.row.total.gold", player.goldCollected));
  highestScore->SetText(L::LT("roster.row.highest.score", player.highestScore));
  artifactsCollected->SetText(L::LT("roster.row.artifacts.collected", player.artifactsCollected.size()));
  gamesPlayed->SetText(L::LT("roster.row.games.played", player.numGamesPlayed));
  averageScore->SetText(L::LT("roster.row.average.score", player.averageScore));
  deaths->SetText(L::LT("roster.row.deaths", player.deaths));
  // The button goes by the stored count, while viewGamesForPlayer tests the list of games itself
  // and stays put when that is empty.
  viewGamesButton->SetActive(player.numGamesPlayed > 0);
  SceneObjectUtil::SetAllActive(pagingButtons, screen->players.size() > 1);

  const std::vector<GamePtr> games = player.Games();
  for (const Ref<ArtifactLabel>& shown : artifactsRecoveredLabels) {
    int count = 0;
    for (const GamePtr& game : games) {
      for (const auto& result : game->playerData) {
        // Players are matched by address, and a game this player lost adds nothing. An artifact
        // recovered once in each of three games, one of them lost, shows 2.
        if (result->player.get() != &player || result->status == PlayerStatus::Lost) continue;
        count += static_cast<int>(std::ranges::count(result->artifactsRecovered, shown->artifactKey));
      }
    }
    shown->label->SetText(std::to_string(count));
  }
}

void RosterPlayerView::Show() {
  RosterView::Show();
  // Paging shows this page again even when it is already up, so the next player does not inherit
  // the last scroll position.
  scrollArea->SetVerticalNormalizedPosition(1);
}

void RosterPlayerView::nextPlayer(int delta) {
  // Among 4 players, a step of 1 from index 3 gives 4, which wraps to 0.
  screen->showPlayer(Wrap(index + delta, static_cast<int>(screen->players.size())));
}

void RosterPlayerView::viewGames() { screen->viewGamesForPlayer(screen->players.at(index).player); }

void RosterScoreView::SetData(std::vector<GamePtr> games) {
  data = std::move(games);
  // An index kept from a longer list could lie past the end of this one. The list must hold at
  // least one game, since refresh reads the first; RosterScreen checks that before calling.
  index = 0;
  refresh();
}

void RosterScoreView::showNext(int delta) {
  if (data.empty()) return;
  index = Wrap(index + delta, static_cast<int>(data.size()));
  refresh();
}

void RosterScoreView::refresh() {
  // A sheet shows one game, so each step replaces it; on the first call there is none to remove.
  if (scoreSheet) Destroy(scoreSheet->sceneObject());
  ScoreEntryView& sheet = Instantiate(*scoreSheetTemplate, sheetContainer);
  sheet.sceneObject().SetActive(true);
  sheet.Init(data.at(index), true);
  scoreSheet = sheet;
  // Counted from 1 for the reader: index 2 of 12 games reads as 3 and 12.
  breadcrumbs->SetText(L::LT("roster.games.crumbs", index + 1, data.size()));
}

}  // namespace barrow
