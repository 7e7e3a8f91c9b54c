#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "companions/tamarind/campaign/campaign_data_controller.h"
#include "companions/tamarind/scores/score_data_controller.h"
#include "runtime/core/log.h"
#include "save_checks.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  runtime::Log::SetPrinting(false);
  return 0;
}

namespace {

using tamarind::Titles;

/// The real controller, opened up where the scene would call it.
class Campaign : public tamarind::TMDCampaignDataController {
 public:
  using TMDCampaignDataController::jsonToModel;
  using TMDCampaignDataController::modelToJson;
};

using Scores = ScoreLog<tamarind::TMDScoreDataController>;

/// Four chapters, as many as the shipped campaign, and charts with entries of their own.
tamarind::TMDCampaignDefinition Definition() {
  tamarind::TMDCampaignDefinition made;
  made.chapters.resize(4);
  made.titleChart = {{.title = Titles::Sidekick, .points = 1}, {.title = Titles::Marshal, .points = 4}};
  made.gradeChart = {{.grade = "A", .minPoints = 3, .maxPoints = 5},
                     {.grade = "B", .minPoints = 0, .maxPoints = 3}};
  made.gradeTitleChart = {{.grade = "A", .titles = {"Lawkeeper"}}};
  made.eventTitleChart = {{.eventID = "EV_1_01", .title = "Trailblazer"}};
  return made;
}

/// As the list of campaigns and the resume do: a campaign that can be resumed saves as it was; one that
/// cannot is left on disk as it is.
void OpenCampaign(std::string_view bytes) {
  Campaign campaign;
  campaign.campaignDefinition = Definition();
  campaign.baseSavePath = ScratchFolder().string() + "/";
  PutFile(ScratchFolder() / "Dusty", bytes);
  campaign.LoadSavedCampaign("Dusty");
  if (!campaign.CanResume()) {
    RequireUntouched(ScratchFolder() / "Dusty", bytes);
    return;
  }
  campaign.PrepareResumeGameInProgress();
  campaign.SavedDataExistsForChapter();
  campaign.CalculateCampaignGrade();
  campaign.GetRandomTitleForGrade("A");
  campaign.GetRandomEventTitle();
  RequireStableSave([&] { return campaign.modelToJson(); },
                    [&](const std::string& text) {
                      campaign.jsonToModel(text);
                      campaign.PrepareResumeGameInProgress();
                    });
}

/// A log that cannot be read leaves an empty one, and a copy of itself beside it.
void OpenScores(std::string_view bytes) {
  Scores scores;
  if (!scores.Open(bytes)) {
    if (!scores.Model().players.empty() || scores.GameInProgressExists()) std::abort();
    return;
  }
  scores.PrepareResumeGameInProgress();
  scores.GetAllGames();
  for (const tamarind::PlayerScore& row : scores.PlayerScores())
    row.SumOfCategories();
  RequireStableSave([&] { return scores.modelToJson(); },
                    [&](const std::string& text) {
                      scores.jsonToModel(text);
                      scores.PrepareResumeGameInProgress();
                    });
}

}  // namespace

// Both of the companion's files: a campaign, and the score log.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  OpenCampaign(bytes);
  OpenScores(bytes);
  return 0;
}
