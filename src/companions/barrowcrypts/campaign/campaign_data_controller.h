#pragma once

#include <optional>
#include <string>
#include <vector>

#include "companions/barrowcrypts/campaign/campaign_model.h"
#include "companions/barrowcrypts/content/chapters.h"
#include "companions/framework/data_controller.h"

namespace crypts {

/// The campaign in play and the live state of its chapter, which the board, the conditions and the flows
/// read and change in place. Each campaign is one file, named as the player named the campaign.
class CryptsCampaignDataController : public companions::DataController {
 public:
  std::vector<std::string> GetSaveFileNames() const;
  bool IsExistingCampaign(std::string_view name) const;

  void StartNewCampaign(const std::string& fileName);
  /// False, with the file left as it is, when it holds no campaign with a chapter.
  bool LoadSavedCampaign(const std::string& fileName);
  bool SavedDataExistsForChapter() const;
  void ResetCurrentProgress();

  const CryptsCampaignChapterDefinition* GetCurrentChapterData() const {
    return GetChapterData(chapterNumber);
  }
  const CryptsCampaignChapterDefinition* GetChapterData(int chapter) const;

  void CompleteEvent(const std::string& eventID) { completedEvents.push_back(eventID); }
  void QueueEvent(const std::string& eventID) { queuedEvents.push_back(eventID); }
  void DequeueEvent(const std::string& eventID);
  bool IsQueued(const std::string& eventID) const;
  void SetEventChoice(const std::string& eventID, int choice) { eventChoices[eventID].push_back(choice); }
  void CollapseShown(std::optional<std::string> collapseID) {
    displayedCollapses.push_back(std::move(collapseID));
  }
  void AddStolenArtifact(const std::string& artifactID) { artifactsStolen.push_back(artifactID); }
  bool IsCompleted(const std::string& eventID) const;
  /// Empty text: not graded yet. None: graded, but no grade fitted.
  bool IsGraded() const { return finalGrade != std::optional<std::string>(""); }

  /// None when no chapter's grade averages to a grade of the chart.
  std::optional<std::string> CalculateCampaignGrade() const;

  const std::vector<std::string>& CompletedEvents() const { return completedEvents; }
  const std::vector<std::string>& QueuedEvents() const { return queuedEvents; }
  const ChoicesByEvent& EventChoices() const { return eventChoices; }
  const std::vector<std::optional<std::string>>& DisplayedCollapses() const { return displayedCollapses; }
  const std::vector<std::string>& ArtifactsStolen() const { return artifactsStolen; }
  const std::string& CurrentSaveFileName() const { return modelFileName; }
  std::string modelToJson() override;

  const CryptsCampaignDefinition* campaignDefinition = nullptr;
  std::string playerName;
  int playerColor = 0;
  int rivalColor = 0;
  int difficulty = 0;
  int chapterNumber = 1;
  int currentRound = 1;
  PlayerStatus playerStatus = PlayerStatus::Invalid;
  int prisonerChoice = -1;
  bool chosenPlayerColor = false;
  bool portalUsedThisRound = false;
  int secretTomes = 0;
  int gems = 0;
  int healthRemaining = 0;
  int totalScore = 0;
  std::optional<std::string> finalGrade = "";
  int gameID = 0;
  std::vector<std::string> completedEvents;
  std::vector<std::string> queuedEvents;
  ChoicesByEvent eventChoices;
  std::vector<std::optional<std::string>> displayedCollapses;
  std::vector<std::string> artifactsStolen;
  /// The score entry as it is typed, kept in the file so that an app that stops on it comes back to it.
  /// Cleared once the chapter is scored or begun again.
  std::optional<CryptsScoreEntryModel> scoreInProgress;
  std::optional<CryptsCampaignModel> model;
  std::string modelFileName;
  std::string baseSavePath;

 protected:
  void Start() override;
  void prepareResumeGameInProgress() override;
  void jsonToModel(const std::optional<std::string>& json) override;

 private:
  /// The campaign whose live state was last taken from a file.
  std::string resumedFileName;
};

}  // namespace crypts
