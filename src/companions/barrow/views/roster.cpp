#include "companions/barrow/views/roster.h"

#include "companions/barrow/data_manager.h"
#include "companions/barrow/views/player_select.h"
#include "companions/barrow/views/score_sheet.h"
#include "companions/barrow/views/screen_controller.h"
#include "runtime/ui/label.h"
#include "runtime/ui/widgets/button.h"
#include "theme/parts/graphics.h"

namespace barrow {
namespace {

BarrowDataManager& Data() { return BarrowDataManager::Get(); }

/// Moves by `delta` and wraps once into [0, count).
int Wrap(int index, int count) {
  if (index < 0) return index + count;
  if (index >= count) return index - count;
  return index;
}

}  // namespace

void RosterScreen::Start() {
  for (const auto& [id, player] : Data().playerMap) {
    if (player != Data().unnamedPlayer) players.push_back({player, 0});
  }
  std::ranges::stable_sort(players, std::greater{},
                           [](const RosterPlayerData& entry) { return entry.player->victories; });
  for (std::size_t index = 0; index < players.size(); ++index) {
    players[index].index = static_cast<int>(index);
    const RosterPlayerData& entry = players[index];
    RosterPlayerListView& row = Instantiate(*rowTemplate, rowContainer);
    row.sceneObject().SetActive(true);
    row.nameLabel->SetLiteralText(entry.player->name);
    row.topScoreLabel->SetText(std::to_string(entry.player->highestScore));
    row.victoriesLabel->SetText(std::to_string(entry.player->victories));
    row.GetComponent<runtime::Button>()->onClick.Bind(*this, &RosterScreen::showPlayer,
                                                      static_cast<int>(index));
  }
  allGamesButton->SetActive(!Data().model.games.empty());
  show(players.empty() ? Page::NoPlayers : Page::List);
}

void RosterScreen::show(Page page) {
  currentView = page;
  playerList->SetActive(page == Page::List);
  playerPage->sceneObject().SetActive(page == Page::Player);
  scoreView->sceneObject().SetActive(page == Page::Games);
  noPlayersView->SetActive(page == Page::NoPlayers);
}

void RosterScreen::showPlayer(int index) {
  playerPage->refresh(players.at(index));
  show(Page::Player);
}

void RosterScreen::viewGames() {
  // With nothing recorded there is nothing to page through.
  if (Data().model.games.empty()) return;
  scoreView->SetData(Data().model.games);
  previousView = std::nullopt;
  show(Page::Games);
}

void RosterScreen::viewGamesForPlayer(const PlayerPtr& player) {
  std::vector<GamePtr> games = player->Games();
  if (games.empty()) return;
  scoreView->SetData(std::move(games));
  previousView = currentView;
  show(Page::Games);
}

void RosterScreen::addPlayer() {
  BarrowScreenController& screen = BarrowScreenController::Get();
  const Ref<CreateNewPlayerView> dialog =
      screen.ShowPopup<CreateNewPlayerView>(screen.createNewPlayerViewName);
  dialog->onConfirmClose = [](companions::UIView& /*dialog*/, int answer) {
    if (answer == 0) {
      BarrowScreenController& screen = BarrowScreenController::Get();
      screen.Show<RosterScreen>(screen.rosterName);
    }
    return true;
  };
}

void RosterScreen::goBack() {
  if (currentView == Page::List || currentView == Page::NoPlayers) {
    BarrowScreenController::Get().ShowLanding();
  } else if (previousView) {
    show(*std::exchange(previousView, std::nullopt));
  } else {
    show(players.empty() ? Page::NoPlayers : Page::List);
  }
}

void RosterPlayerView::refresh(const RosterPlayerData& entry) {
  index = entry.index;
  const PlayerData& player = *entry.player;
  title->SetLiteralText(player.name);
  victories->SetText(L::LT("roster.row.victories", player.victories));
  totalGold->SetText(L::LT("roster.row.total.gold", player.goldCollected));
  highestScore->SetText(L::LT("roster.row.highest.score", player.highestScore));
  artifactsCollected->SetText(L::LT("roster.row.artifacts.collected", player.artifactsCollected.size()));
  gamesPlayed->SetText(L::LT("roster.row.games.played", player.numGamesPlayed));
  averageScore->SetText(L::LT("roster.row.average.score", player.averageScore));
  deaths->SetText(L::LT("roster.row.deaths", player.deaths));
  viewGamesButton->SetActive(player.numGamesPlayed > 0);

  for (const Ref<SceneObject>& shown : artifactCounts->Children()) {
    if (shown != artifactCountTemplate) Destroy(shown);
  }
  for (const ArtifactData* artifact : TargetsOf(Data().selectedExpansion->artifacts)) {
    int count = 0;
    for (const GamePtr& game : player.Games()) {
      for (const auto& result : game->playerData) {
        if (result->player.get() != &player || result->status == PlayerStatus::Lost) continue;
        count += static_cast<int>(std::ranges::count(result->artifactsRecovered, artifact->key));
      }
    }
    SceneObject& shown = Instantiate(*artifactCountTemplate, artifactCounts);
    shown.SetActive(true);
    shown.GetComponentInChildren<theme::PictureView>()->Load(artifact->art);
    shown.GetComponentInChildren<runtime::Label>()->SetText(std::to_string(count));
  }
}

void RosterPlayerView::nextPlayer(int delta) {
  RosterScreen& screen = *sceneObject().GetComponentInParent<RosterScreen>();
  screen.showPlayer(Wrap(index + delta, static_cast<int>(screen.players.size())));
}

void RosterPlayerView::viewGames() {
  RosterScreen& screen = *sceneObject().GetComponentInParent<RosterScreen>();
  screen.viewGamesForPlayer(screen.players.at(index).player);
}

void RosterScoreView::SetData(std::vector<GamePtr> games) {
  data = std::move(games);
  index = 0;
  refresh();
}

void RosterScoreView::showNext(int delta) {
  if (data.empty()) return;
  index = Wrap(index + delta, static_cast<int>(data.size()));
  refresh();
}

void RosterScoreView::refresh() {
  if (scoreSheet) Destroy(scoreSheet->sceneObject());
  ScoreEntryView& sheet = Instantiate(*scoreSheetTemplate, sheetContainer);
  sheet.sceneObject().SetActive(true);
  sheet.Init(data.at(index), true);
  scoreSheet = sheet;
  breadcrumbs->SetText(L::LT("roster.games.crumbs", index + 1, data.size()));
}

}  // namespace barrow
