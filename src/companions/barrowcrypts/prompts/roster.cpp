/*
 * Shows the saved players as a list and, beside it, either one player's totals or a browser
 * through the games of all players. The roster screen copies the players and makes a row for each;
 * a pressed row hands its player back to the screen, which fills the player view. The score view
 * numbers the games of all players in one sequence and builds a fresh entry for the game on show.
 * The hint is worked out from which pane is active, so it has to be refreshed after panes change.
 */
#include "companions/barrowcrypts/prompts/roster.h"

#include <algorithm>

#include "companions/barrowcrypts/campaign/campaign_data_controller.h"
#include "companions/barrowcrypts/crypts_data_controller.h"
#include "companions/framework/prompts/companion_behaviours.h"
#include "foundation/util/list_util.h"
#include "input/context/context_creators.h"
#include "input/navigation/advanced_selectable_navigation.h"
#include "runtime/ui/label.h"
#include "runtime/ui/widgets/button.h"

namespace crypts {
namespace {

using companions::ShowKey, companions::ShowLiteral;
using Utils::ListUtil::Contains;

// Starts from 0, so a player without games, or with none above 0, gets 0.
int Best(const std::vector<CryptsGameModel>& games) {
  int best = 0;
  for (const CryptsGameModel& game : games)
    best = std::max(best, game.playerScore);
  return best;
}

}  // namespace

void CryptsRosterRow::Init(const CryptsPlayerModel& player, CryptsRosterPromptBehaviour& roster) {
  data = player;
  parent = roster;
  ShowLiteral(name, player.playerName);
  ShowLiteral(score, std::to_string(Best(player.games)));
  ShowLiteral(victories,
              std::to_string(std::ranges::count(player.games, true, &CryptsGameModel::victorious)));
}

void CryptsRosterRow::Event_ShowPlayerView() {
  if (parent) parent->Event_ShowPlayerView(data);
}

void CryptsRosterPlayerView::Init(const CryptsPlayerModel& player) {
  const auto& games = player.games;
  long long gems = 0;
  long long tomes = 0;
  long long scores = 0;
  long long artifactsTotal = 0;
  // Seven counters, one for each of the first seven artifact positions; the total above takes in
  // later positions too.
  std::array<long long, 7> counters{};
  for (const CryptsGameModel& game : games) {
    gems += game.gems;
    tomes += game.tomes;
    scores += game.playerScore;
    for (std::size_t k = 0; k < game.artifacts.size(); ++k) {
      artifactsTotal += game.artifacts[k];
      // Only the flags that the game has are counted, and only as many as there are artifacts.
      if (k < counters.size()) counters[k] += game.artifacts[k];
    }
  }
  ShowLiteral(titleLabel, player.playerName);
  ShowKey(victoriesLabel, "roster.row.victories",
          std::ranges::count(games, true, &CryptsGameModel::victorious));
  ShowKey(totalGemsLabel, "roster.row.total.gems", gems);
  ShowKey(totalTomesLabel, "roster.row.total.tomes", tomes);
  ShowKey(highestScoreLabel, "roster.row.highest.score", Best(games));
  ShowKey(artifactsCollectedLabel, "roster.row.artifacts.collected", artifactsTotal);
  ShowKey(gamesPlayedLabel, "roster.row.games.played", std::ssize(games));
  // Whole-number division: scores 10 and 15 make 25 / 2 = 12. The check avoids dividing by zero
  // for a player without games.
  ShowKey(averageScoreLabel, "roster.row.average.score", games.empty() ? 0 : scores / std::ssize(games));
  ShowKey(deathsLabel, "roster.row.deaths", std::ranges::count(games, true, &CryptsGameModel::died));
  for (std::size_t k = 0; k < counters.size() && k < artifactsIndividualLabels.size(); ++k) {
    ShowLiteral(artifactsIndividualLabels[k], std::to_string(counters[k]));
  }
}

void CryptsRosterScoreEntryView::Init(const CryptsGameModel& game, const std::string& playerName) {
  // The fallback when the campaign data or the chapter cannot be found: these three objectives
  // count. A chapter that is found replaces the list as a whole.
  std::vector<BonusObjective> counted{BonusObjective::Gems, BonusObjective::HealthRemaining,
                                      BonusObjective::SecretTomes};
  const Ref<CryptsDataController> holder = Finder::TryFind<CryptsDataController>();
  if (holder && holder->CampaignDataController()) {
    if (const auto* chapter = holder->CampaignDataController()->GetChapterData(game.chapter)) {
      counted = chapter->ScoringMethod().BonusObjectives();
    }
  }
  const auto counts = [&counted](BonusObjective objective) { return Contains(counted, objective); };
  ShowLiteral(nameLabel, playerName);
  ShowKey(chapterLabel, "CRPT.campaignready.chapter", game.chapter);
  ShowLiteral(totalGemsLabel, counts(BonusObjective::Gems) ? std::to_string(game.gems) : "-");
  ShowLiteral(totalTomesLabel, counts(BonusObjective::SecretTomes) ? std::to_string(game.tomes) : "-");
  ShowLiteral(healthLabel, counts(BonusObjective::HealthRemaining) ? std::to_string(game.health) : "-");
  ShowLiteral(statusLabel, game.status);
  ShowLiteral(scoreLabel, std::to_string(game.playerScore));
  // Objects are only switched on here, never off, so Init expects a fresh entry; ShowGame makes
  // one for each game.
  for (std::size_t k = 0; k < artifacts.size() && k < game.artifacts.size(); ++k) {
    if (artifacts[k] && game.artifacts[k] == 1) artifacts[k]->SetActive(true);
  }
  // A colour that the file names but the screen does not have shows no meeple.
  if (game.meepleColor >= 0 && game.meepleColor < std::ssize(meeples)) {
    if (const Ref<SceneObject>& meeple = meeples[static_cast<std::size_t>(game.meepleColor)])
      meeple->SetActive(true);
  }
}

int CryptsScoreView::ModelCount() const {
  std::size_t count = 0;
  for (const CryptsPlayerModel& player : players)
    count += player.games.size();
  return static_cast<int>(count);
}

// Counts through the players in order as if their games were one list. With 2 games for the first
// player and 3 for the second, index 3 is the second player's second game. An index below 0 or
// past the end gives nullopt.
std::optional<std::pair<CryptsGameModel, std::string>> CryptsScoreView::GetModelByIndex(int index) const {
  if (index < 0) return std::nullopt;
  int seen = 0;
  for (const CryptsPlayerModel& player : players) {
    for (const CryptsGameModel& game : player.games) {
      if (seen++ == index) return std::pair(game, player.playerName);
    }
  }
  return std::nullopt;
}

void CryptsScoreView::ShowGame(int index) {
  if (current) Destroy(current->sceneObject());
  // Reset so that the early returns below leave no reference to the destroyed entry.
  current = nullptr;
  if (!entryTemplate || !container) return;
  const auto model = GetModelByIndex(index);
  if (!model) return;
  SceneObject& made = runtime::Instantiate(*entryTemplate, container);
  made.SetActive(true);
  // The template must carry a CryptsRosterScoreEntryView, since the result is used without a
  // check.
  current = made.GetComponent<CryptsRosterScoreEntryView>();
  current->Init(model->first, model->second);
}

void CryptsScoreView::showCounter() {
  // The display counts from 1: index 0 of 5 games reads 1 of 5, and an empty list reads 0 of 0.
  if (counter)
    counter->SetLiteralText(fmt::format("{} of {}", modelCount == 0 ? 0 : currentIndex + 1, modelCount));
}

void CryptsScoreView::Init(std::vector<CryptsPlayerModel> shownPlayers) {
  currentIndex = 0;
  players = std::move(shownPlayers);
  // Must follow the move into `players`, which ModelCount reads.
  modelCount = ModelCount();
  ShowGame(0);
  showCounter();
}

void CryptsScoreView::Event_ShowNext() {
  // Also keeps the modulo below from dividing by zero. With 3 games, index 2 goes on to 0.
  if (modelCount == 0) return;
  currentIndex = (currentIndex + 1) % modelCount;
  ShowGame(currentIndex);
  showCounter();
}

void CryptsScoreView::Event_ShowPrevious() {
  if (modelCount == 0) return;
  // Wraps before stepping down: with 3 games, 0 becomes 3 and then 2, so the index never turns
  // negative.
  if (currentIndex == 0) currentIndex = modelCount;
  currentIndex -= 1;
  ShowGame(currentIndex);
  showCounter();
}

void CryptsRosterPromptBehaviour::initialize() {
  playerList.clear();
  if (const Ref<CryptsDataController> holder = Finder::TryFind<CryptsDataController>();
      holder && holder->ScoreDataController()) {
    // A copy: the log's own order is what it saves.
    playerList = holder->ScoreDataController()->GetAllPlayers();
    std::ranges::reverse(playerList);
  }
  hfi::core::input::Selectables rows;
  if (rowTemplate && listContainer) {
    for (const CryptsPlayerModel& player : playerList) {
      SceneObject& made = runtime::Instantiate(*rowTemplate, listContainer);
      made.SetActive(true);
      made.GetComponent<CryptsRosterRow>()->Init(player, *this);
      rows.push_back(made.GetComponent<runtime::Selectable>());
    }
  }
  // The rows are made after the screen, which could name only the arrow back as the start: the keys and the
  // pad start on the newest player, and Down from the rows leads to All games, far to one side below them.
  if (!rows.empty()) {
    hfi::core::input::StartKeysAt(sceneObject(), rows.front());
    hfi::core::input::LeadDownTo(rows, {allGamesButton});
  }
  if (noPlayersView) noPlayersView->SetActive(playerList.empty());
  if (listView) listView->SetActive(!playerList.empty());
  if (allGamesButton) {
    // One player with a game is enough; otherwise there would be nothing to browse.
    allGamesButton->SetInteractable(std::ranges::any_of(
        playerList, [](const CryptsPlayerModel& player) { return !player.games.empty(); }));
  }
  if (playerView) playerView->sceneObject().SetActive(false);
  if (scoreView) scoreView->SetActive(false);
  // Last, because it reads the player list and the panes' active state set above.
  showHintWhilePaneIsFree();
}

void CryptsRosterPromptBehaviour::showHintWhilePaneIsFree() {
  if (!chooseHint) return;
  const bool open =
      (playerView && playerView->sceneObject().ActiveSelf()) || (scoreView && scoreView->ActiveSelf());
  chooseHint->SetActive(!playerList.empty() && !open);
}

void CryptsRosterPromptBehaviour::Event_ShowPlayerView(const CryptsPlayerModel& player) {
  if (!playerView) return;
  playerView->Init(player);
  // The two share the pane beside the list: a player's figures take the place of all games.
  if (scoreView) scoreView->SetActive(false);
  playerView->sceneObject().SetActive(true);
  showingScreen = true;
  showHintWhilePaneIsFree();
}

void CryptsRosterPromptBehaviour::Event_ShowAllGames() {
  if (playerView) playerView->sceneObject().SetActive(false);
  if (scoreView) scoreView->SetActive(true);
  // Init takes its vector by value, so the view browses a copy and `playerList` stays whole.
  // Browsing starts again at the first game.
  if (scoreViewChild) scoreViewChild->Init(playerList);
  showingScreen = true;
  showHintWhilePaneIsFree();
}

// Goes back one step at a time: an open pane is closed first, and only a press with none open
// resolves, with 1.
void CryptsRosterPromptBehaviour::Event_Back() {
  if (!showingScreen) {
    Event_Resolve(1);
    return;
  }
  if (scoreView) scoreView->SetActive(false);
  if (playerView) playerView->sceneObject().SetActive(false);
  showingScreen = false;
  showHintWhilePaneIsFree();
}

}  // namespace crypts
