#pragma once

#include <optional>
#include <vector>

#include "companions/framework/vocabulary.h"
#include "companions/tamarind/scores/score_data_controller.h"

// Each flow shows one screen, waits for it, and starts the next flow without waiting for it, or returns to
// the landing. So at most one of them runs at a time.
namespace tamarind {

/// A flow whose save the disk refuses ends on the landing.
void RunFlow(std::shared_ptr<Command> flow);

template <std::derived_from<Command> Flow, class... Arguments>
void StartFlow(Arguments&&... arguments) {
  RunFlow(Make<Flow>(std::forward<Arguments>(arguments)...));
}

#define TMD_FLOW(Name)          \
  class Name : public Command { \
   private:                     \
    Routine execute() override; \
  }

// The campaign.
TMD_FLOW(TMDSaveSelectFlow);
TMD_FLOW(TMDCampaignReadyFlow);
TMD_FLOW(TMDPrologueFlow);
TMD_FLOW(TMDFlavorTextSetupFlow);
TMD_FLOW(TMDGameTextSetupFlow);
TMD_FLOW(TMDGameplayFlow);
TMD_FLOW(TMDCampaignScoreEntryFlow);
TMD_FLOW(TMDChapterCompleteFlow);
TMD_FLOW(TMDCertificateFlow);
TMD_FLOW(TMDReviewCertificateFlow);
TMD_FLOW(TMDEpilogueFlow);
TMD_FLOW(TMDCampaignCompleteFlow);
TMD_FLOW(TMDChapterScoringFlow);

// Instructions, scores and logs.
TMD_FLOW(TMDInstructionsFlow);
TMD_FLOW(TMDMenuSetupInstructionsFlow);
TMD_FLOW(TMDMenuAppInstructionsFlow);
TMD_FLOW(TMDMenuMillbrookInstructionsFlow);
TMD_FLOW(TMDMenuBanditInstructionsFlow);
TMD_FLOW(TMDSetupInstructionsFlow);
TMD_FLOW(TMDAppInstructionsFlow);
TMD_FLOW(TMDStandaloneScoreEntryFlow);
TMD_FLOW(TMDScoringCompleteFlow);
TMD_FLOW(TMDAcesCalculatorFlow);
TMD_FLOW(TMDPlayerLogsFlow);

#undef TMD_FLOW

/// The board's menu. It keeps the menu's answer for whoever holds it.
class TMDMenuFlow : public Command {
 public:
  std::optional<int> Result;

 private:
  Routine execute() override;
};

class TMDCompletedGamesFlow : public Command {
 public:
  explicit TMDCompletedGamesFlow(std::vector<TMDGameModel> games) : games(std::move(games)) {}

 private:
  Routine execute() override;

  std::vector<TMDGameModel> games;
};

// The orders that the result screens and the logs show, apart for their tests.

/// Winners first, then by total from high to low; equals keep their seats.
std::vector<PlayerScore> RankedRows(std::vector<PlayerScore> rows);
/// Standalone games first, then by campaign and chapter.
std::vector<TMDGameModel> OrderedGames(std::vector<TMDGameModel> games);

struct PlayerLogEntry {
  std::string name;
  int topScore = 0;
  int victories = 0;
};
/// By top score from high to low; equals keep the log's order.
std::vector<PlayerLogEntry> PlayerLogEntries(const std::vector<TMDPlayerModel>& players);

}  // namespace tamarind
