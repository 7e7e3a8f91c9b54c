#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "companions/barrowcrypts/campaign/campaign_data_controller.h"
#include "companions/barrowcrypts/campaign/score_data_controller.h"
#include "runtime/core/log.h"
#include "save_checks.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  runtime::Log::SetPrinting(false);
  return 0;
}

namespace {

/// The real controller, opened up where the scene would call it.
class Campaign : public crypts::CryptsCampaignDataController {
 public:
  using CryptsCampaignDataController::jsonToModel;
};

using Scores = ScoreLog<crypts::CryptsScoreDataController>;

/// Six chapters, as many as the shipped campaign, and a grade chart with points of its own.
const crypts::CryptsCampaignDefinition& Definition() {
  static const crypts::CryptsCampaignDefinition definition = [] {
    crypts::CryptsCampaignDefinition made;
    made.chapters.resize(6);
    made.gradeChart = {{.grade = "A", .points = 3}, {.grade = "B", .points = 2}, {.grade = "C", .points = 1}};
    return made;
  }();
  return definition;
}

/// A campaign that loads resumes and saves as it was; one that does not is refused whole.
void OpenCampaign(std::string_view bytes) {
  Campaign campaign;
  campaign.baseSavePath = ScratchFolder().string() + "/";
  campaign.campaignDefinition = &Definition();
  PutFile(ScratchFolder() / "Fen", bytes);
  if (!campaign.LoadSavedCampaign("Fen")) {
    if (campaign.model) std::abort();
    RequireUntouched(ScratchFolder() / "Fen", bytes);
    return;
  }
  campaign.PrepareResumeGameInProgress();
  campaign.SavedDataExistsForChapter();
  campaign.IsGraded();
  campaign.CalculateCampaignGrade();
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
    if (!scores.model.players.empty()) std::abort();
    return;
  }
  scores.GetNextGameID();
  RequireStableSave([&] { return scores.modelToJson(); },
                    [&](const std::string& text) { scores.jsonToModel(text); });
}

}  // namespace

// Both of the companion's files: a campaign, and the score log.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  OpenCampaign(bytes);
  OpenScores(bytes);
  return 0;
}
