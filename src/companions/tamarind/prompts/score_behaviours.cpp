/*
 * Runs the score screens: the players' logs, one player's figures, past games page by page, and
 * the final ranking. From the logs, a click on a player opens the details as a popup, and asking
 * there for the completed games resolves the logs prompt with that player's games. The figures and
 * the places are worked out by free functions that read rows and change nothing. Prompts that can
 * be answered from several paths are tested with `Resolved()` first, so that a second answer is
 * dropped.
 */
#include "companions/tamarind/prompts/score_behaviours.h"

#include <algorithm>

#include "companions/tamarind/game/screen_controller.h"
#include "companions/tamarind/game/tmd_data_controller.h"
#include "runtime/animation/animator.h"
#include "runtime/ui/label.h"
#include "runtime/ui/widgets/button.h"
#include "theme/parts/graphics.h"

namespace tamarind {

void TMDPlayerLogsPromptBehaviour::initialize() {
  // Fetched before the list is filled, because the handlers of its entries use the controller
  // untested.
  scoreDataController = Scores();
  if (providerInstantiator) {
    FillList(*providerInstantiator, Prompt()->PromptData,
             [self = Ref(*this)](const std::shared_ptr<DataComposition>& data) {
               // The callback holds a `Ref` and tests it, so a click that comes after this screen
               // is gone does nothing.
               if (self) self->Event_PlayerDetails(data);
             });
  }
  if (emptyNotice) emptyNotice->SetActive(Prompt()->PromptData.empty());
}

void TMDPlayerLogsPromptBehaviour::showNoGames() {
  ShowError(noGamesCommand, *this, "TMD.error.prompt.nogames.header", "TMD.error.prompt.nogames.body");
}

// With no games the error is shown and the prompt stays open, so an empty list is never handed on
// from here.
void TMDPlayerLogsPromptBehaviour::Event_AllCompletedGames() {
  std::vector<TMDGameModel> games = scoreDataController->GetAllGames();
  if (games.empty()) {
    showNoGames();
  } else if (!Prompt()->Resolved()) {
    Prompt()->Resolve(std::move(games));
  }
}

void TMDPlayerLogsPromptBehaviour::Event_Back() {
  if (!Prompt()->Resolved()) Prompt()->Resolve(std::nullopt);
}

void TMDPlayerLogsPromptBehaviour::Event_PlayerDetails(const std::shared_ptr<DataComposition>& data) {
  // One details popup at a time; a second click while it is open is ignored.
  if (playerDetailsCommand.IsRunning()) return;
  playerDetailsCommand = StartRoutine(playerDetails(NameOf(data)));
}

// Takes the name by value, because the routine is suspended while the popup is open and a
// reference to the caller's string would dangle by then.
Routine TMDPlayerLogsPromptBehaviour::playerDetails(std::string name) {
  const std::vector<TMDPlayerModel>& players = scoreDataController->GetAllPlayers();
  const auto player = std::ranges::find(players, name, &TMDPlayerModel::playerName);
  if (player == players.end()) co_return;
  // The prompt gets a copy of the player. The iterator is not used after the wait below, during
  // which the log's vector could change.
  const auto details = std::make_shared<TMDPlayerDetailsPrompt>(*player);
  co_yield Display(Screen().PopupScope(), details);
  // Going back, or closing the popup with no answer, leaves the logs screen as it was.
  if (!details->Resolved() || details->Result() != PlayerDetailsResult::CompletedGames) co_return;
  if (details->PlayerModel.games.empty()) {
    showNoGames();
  } else if (!Prompt()->Resolved()) {
    // Answers the outer logs prompt, not the popup, which already has its result.
    Prompt()->Resolve(details->PlayerModel.games);
  }
}

// Walks the player's own row in each game once. The highest figures start from 0 and so never show
// below it, and the average divides by the games played.
PlayerStatistics StatisticsOf(const TMDPlayerModel& player) {
  PlayerStatistics figures{.gamesPlayed = static_cast<int>(player.games.size())};
  // Wider than the int scores, so that adding up many games cannot overflow.
  std::int64_t sum = 0;
  for (const PlayerScore* row : player.OwnRows()) {
    if (row->winner) ++figures.victories;
    sum += row->totalScore;
    figures.highestScore = std::max(figures.highestScore, row->totalScore);
    figures.highestEndOfYear4Score = std::max(figures.highestEndOfYear4Score, row->endOfYear4Score);
    // No horseshoes left in the row's score is what counts as perfect, so this looks for exactly
    // 0.
    if (row->horseshoes == 0) ++figures.perfectHorseshoeGames;
    figures.highestBuildingScore = std::max(figures.highestBuildingScore, row->buildings);
    figures.highestTombstoneScore = std::max(figures.highestTombstoneScore, row->tombstones);
    figures.highestAceScore = std::max(figures.highestAceScore, row->acesTotal);
    figures.highestMiningScore = std::max(figures.highestMiningScore, row->mining);
    // The better of the two partners, not their sum: 4 and 7 give 7 here, while the sum is taken
    // from `partnerTotal` below.
    figures.highestSinglePartnerScore =
        std::max({figures.highestSinglePartnerScore, row->firstPartner, row->secondPartner});
    figures.highestTotalPartnerScore = std::max(figures.highestTotalPartnerScore, row->partnerTotal);
  }
  // Keeps a player without games from dividing by zero. 25 points over 2 games is 12.5 and shows
  // 12; 27 points is 13.5 and shows 14.
  if (figures.gamesPlayed > 0) {
    // Halves go to the even neighbour.
    figures.averageScore = static_cast<int>(std::nearbyint(static_cast<double>(sum) / figures.gamesPlayed));
  }
  return figures;
}

void TMDPlayerDetailsPromptBehaviour::initialize() {
  const PlayerStatistics figures = StatisticsOf(Prompt()->PlayerModel);
  // A player's name is shown as it is, not looked up as a text key.
  ShowLiteral(nameText, Prompt()->PlayerModel.playerName);
  SetNumber(gamesPlayedText, figures.gamesPlayed);
  SetNumber(victoriesText, figures.victories);
  SetNumber(highestScoreText, figures.highestScore);
  SetNumber(averageScoreText, figures.averageScore);
  SetNumber(highestEndOfYear4ScoreText, figures.highestEndOfYear4Score);
  SetNumber(perfectHorseshoeGamesText, figures.perfectHorseshoeGames);
  SetNumber(highestBuildingScoreText, figures.highestBuildingScore);
  SetNumber(highestTombstoneScoreText, figures.highestTombstoneScore);
  SetNumber(highestAceScoreText, figures.highestAceScore);
  SetNumber(highestMiningScoreText, figures.highestMiningScore);
  SetNumber(highestSinglePartnerScoreText, figures.highestSinglePartnerScore);
  SetNumber(highestTotalPartnerScoreText, figures.highestTotalPartnerScore);
}

void TMDCompletedGamesPromptBehaviour::initialize() {
  currentGame = 0;
  refresh();
}

// Redraws everything for `currentGame`; the paging methods change the index first and then call
// this.
void TMDCompletedGamesPromptBehaviour::refresh() {
  const std::vector<TMDGameModel>& games = Prompt()->Games;
  const int count = static_cast<int>(games.size());
  if (pageBackButton) pageBackButton->SetInteractable(currentGame > 0);
  if (pageForwardButton) pageForwardButton->SetInteractable(currentGame + 1 < count);
  ShowKey(pageCountText, pageCountLocKey, currentGame + 1, count);
  // Guards the index below when the list is empty. Both paging buttons are off by then.
  if (currentGame >= count) return;
  const TMDGameModel& game = games[static_cast<std::size_t>(currentGame)];
  // Standalone games are filed with chapter 0, so a chapter above 0 marks a campaign game.
  if (gameKindText) {
    gameKindText->SetText(game.chapter > 0 ? L::LT("TMD.completedgames.chapter", game.chapter)
                                           : L::LT("TMD.completedgames.standalone"));
  }
  // Goes over the entries and not the rows, so that paging from four players to two switches off
  // the last two entries.
  for (std::size_t index = 0; index < playerScoreEntries.size(); ++index) {
    if (index < game.playerScores.size()) {
      playerScoreEntries[index]->Init(game.playerScores[index]);
    } else {
      playerScoreEntries[index]->Disable();
    }
  }
}

void TMDCompletedGamesPromptBehaviour::Event_PageForward() {
  // Tested here as well as on the button, so the index stays within the games however the event is
  // raised.
  if (currentGame + 1 >= std::ssize(Prompt()->Games)) return;
  ++currentGame;
  refresh();
}

void TMDCompletedGamesPromptBehaviour::Event_PageBack() {
  if (currentGame <= 0) return;
  --currentGame;
  refresh();
}

void TMDCompletedGamesPromptBehaviour::Event_Dismiss() { Prompt()->Dismiss(); }

// Places count from 0, and a shared place uses up as many places as it has rows. Totals 50
// (winner), 50, 40, 40, 30 give 0, 1, 2, 2, 4. Only neighbours are compared, so the rows must be
// sorted; no rows give an empty list.
std::vector<int> Placements(const std::vector<PlayerScore>& ranked) {
  std::vector<int> places;
  int place = 0;
  int group = 1;
  for (std::size_t index = 0; index < ranked.size(); ++index) {
    if (index > 0) {
      const PlayerScore& before = ranked[index - 1];
      // The winner flag splits a tie that was decided: equal totals with one winner get places 0
      // and 1, while a shared win keeps both at 0.
      if (ranked[index].totalScore == before.totalScore && ranked[index].winner == before.winner) {
        ++group;
      } else {
        place += group;
        group = 1;
      }
    }
    places.push_back(place);
  }
  return places;
}

// Entries and badges go by the row's index, but pictures and texts go by its place, so tied rows
// get the same badge.
void TMDScoringCompletePromptBehaviour::initialize() {
  const std::vector<PlayerScore>& rows = Prompt()->PlayerScores;
  const std::vector<int> places = Placements(rows);
  for (std::size_t index = 0; index < scoreEntries.size(); ++index) {
    const PlacementBadge* badge = index < placementBadges.size() ? &placementBadges[index] : nullptr;
    if (index >= rows.size()) {
      scoreEntries[index]->sceneObject().SetActive(false);
      // Hiding the image also makes `showBadges` pass over this slot.
      if (badge && badge->image) badge->image->sceneObject().SetActive(false);
      continue;
    }
    scoreEntries[index]->Init(rows[index]);
    if (!badge) continue;
    const auto place = static_cast<std::size_t>(places[index]);
    if (badge->image) {
      // A place beyond the pictures supplied shows no badge.
      badge->image->sceneObject().SetActive(place < badgeSprites.size());
      if (place < badgeSprites.size()) badge->image->Load(badgeSprites[place]);
    }
    if (badge->text && place < placeLocKeys.size()) badge->text->SetText(L::LT(placeLocKeys[place]));
    if (badge->star) badge->star->SetActive(place == 0);
  }
  // Comes last, because the routine looks at which images are active.
  Event_ShowBadges();
}

void TMDScoringCompletePromptBehaviour::Event_ShowBadges() { StartRoutine(showBadges()); }

Routine TMDScoringCompletePromptBehaviour::showBadges() {
  constexpr double kBadgeSeconds = 0.25;
  // Runs backwards, so the lowest place appears first and the first place last.
  for (auto badge = placementBadges.rbegin(); badge != placementBadges.rend(); ++badge) {
    // Skipped before the wait, so unused slots cost no time: four slots with two rows take two
    // steps of 0.25 seconds.
    if (!badge->image || !badge->image->sceneObject().ActiveSelf() || !badge->animator) continue;
    badge->animator->SetTrigger("Show");
    co_yield WaitForSeconds(kBadgeSeconds);
  }
}

void TMDScoringCompletePromptBehaviour::Event_Dismiss() { Prompt()->Dismiss(); }

}  // namespace tamarind
