#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "companions/framework/vocabulary.h"
#include "companions/tamarind/campaign/content.h"
#include "companions/tamarind/scores/score_data_controller.h"
#include "runtime/core/guid.h"

namespace runtime {
class MemberList;
}

namespace tamarind {

/// One chapter as the campaign file keeps it.
struct TMDCampaignChapterModel {
  void Describe(runtime::MemberList& members);

  int chapterNumber = 0;
  int currentRound = 0;
  std::vector<std::string> completedEvents;
  std::map<std::string, std::vector<int>> eventChoices;
  std::vector<std::string> drawnBanditCards;
  int bandits = 0;
  int bullets = 0;
  int cows = 0;
  int wranglingCompetitionYear = 0;
  int playerWrangleTotal = 0;
  int millbrookWrangleTotal = 0;
  std::string earnedTitle;
  /// The chapter's row as far as its score sheet had taken it, until the chapter is filed.
  std::optional<PlayerScore> scoreInProgress;
};

/// A campaign file: the player, and one entry per chapter played, the chapter in play last.
struct TMDCampaignModel {
  void Describe(runtime::MemberList& members);

  std::string playerName;
  runtime::Guid campaignID;
  std::vector<TMDCampaignChapterModel> chapters;
  std::string campaignGrade;
  std::string gradeTitle;
  std::string eventTitle;
};

/// The campaign in play. The board, the conditions and the flows read and change its fields in place, and
/// it writes them whole into the campaign's file.
class TMDCampaignDataController : public DataController {
 public:
  static constexpr int kLastRound = 8;

  const std::vector<std::string>& CompletedEvents() const { return completedEvents; }
  const std::vector<std::string>& QueuedEvents() const { return queuedEvents; }
  const std::map<std::string, std::vector<int>>& EventChoices() const { return eventChoices; }
  const std::vector<std::string>& DrawnBanditCards() const { return drawnBanditCards; }
  const std::optional<TMDCampaignModel>& Model() const { return model; }
  const std::string& CurrentSaveFileName() const { return modelFileName; }

  /// The campaigns in the folder, by their names up to the first ".".
  std::vector<std::string> GetSaveFileNames() const;
  /// The name is checked by the caller. The file is written by the caller too.
  void StartNewCampaign(const std::string& fileName);
  /// Reads the file; the live state waits for `PrepareResumeGameInProgress`.
  void LoadSavedCampaign(const std::string& fileName);
  /// Whether the loaded file can be resumed: it holds a chapter that the campaign has.
  bool CanResume() const;

  bool SavedDataExistsForChapter() const;
  const TMDCampaignChapterDefinition* GetCurrentChapterData() const { return GetChapterData(chapterNumber); }
  const TMDCampaignChapterDefinition* GetChapterData(int chapter) const;
  void ResetCurrentProgress();

  void CompleteEvent(const std::string& eventID) { completedEvents.push_back(eventID); }
  void QueueEvent(const std::string& eventID) { queuedEvents.push_back(eventID); }
  void DequeueEvent(const std::string& eventID);
  void SetEventChoice(const std::string& eventID, int choice) { eventChoices[eventID].push_back(choice); }
  void BanditDrawn(const std::string& banditCardID) { drawnBanditCards.push_back(banditCardID); }
  bool IsCompleted(std::string_view eventID) const;

  /// 1 to 4 for rounds 1 to 8, else 0.
  int GetCurrentYear() const { return YearOf(currentRound); }
  static int YearOf(int round);

  /// Empty when the grade chart has no row for the average.
  std::optional<std::string> CalculateCampaignGrade() const;
  /// Empty when the chart has no such grade, or no titles for it.
  std::string GetRandomTitleForGrade(const std::string& grade) const;
  std::string GetRandomEventTitle() const;

  TMDCampaignDefinition campaignDefinition;
  std::string playerName;
  int chapterNumber = 0;
  int currentRound = 0;
  int bandits = 0;
  int bullets = 0;
  int cows = 0;
  int wranglingCompetitionYear = 0;
  int playerWrangleTotal = 0;
  int millbrookWrangleTotal = 0;
  std::string justCompletedEvent;
  int totalScore = 0;
  std::string earnedTitle;
  /// What the score sheet has taken so far, kept in the file as it is entered, so that an app that stops
  /// halfway through the sheet comes back to it. Cleared once the chapter is filed or begun again.
  std::optional<PlayerScore> scoreInProgress;
  runtime::Guid campaignID;
  std::string campaignGrade;
  std::string gradeTitle;
  std::string eventTitle;

  /// Leave the folder empty to take the one below the data folder.
  std::string baseSavePath;

 protected:
  void Start() override;
  void prepareResumeGameInProgress() override;
  std::string modelToJson() override;
  void jsonToModel(const std::optional<std::string>& json) override;

 private:
  std::vector<std::string> completedEvents;
  std::vector<std::string> queuedEvents;
  std::map<std::string, std::vector<int>> eventChoices;
  std::vector<std::string> drawnBanditCards;
  std::optional<TMDCampaignModel> model;
  std::string modelFileName;
};

}  // namespace tamarind
