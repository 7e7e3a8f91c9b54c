#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/core/ordered_map.h"

namespace runtime {
class MemberList;
}

namespace crypts {

using ChoicesByEvent = runtime::OrderedMap<std::string, std::vector<int>>;

/// The score entry of a chapter as it was typed, until the chapter is scored.
struct CryptsScoreEntryModel {
  void Describe(runtime::MemberList& members);
  /// None until the artifacts have been chosen once.
  std::optional<std::vector<std::string>> artifactsStolen;
  /// The texts of the bonus objectives' fields, by the objectives' names.
  runtime::OrderedMap<std::string, std::string> bonusObjectives;
  std::string totalScore;
};

/// One chapter as the campaign file keeps it.
struct CryptsCampaignChapterModel {
  void Describe(runtime::MemberList& members);

  int chapterNumber = 0;
  int currentRound = 0;
  std::optional<std::vector<std::string>> completedEvents;
  std::optional<ChoicesByEvent> eventChoices;
  /// One entry a finished round; null for a round in which no collapse was found.
  std::optional<std::vector<std::optional<std::string>>> displayedCollapses;
  bool portalUsedThisRound = false;
  std::optional<std::string> playerStatus;
  /// Empty until graded; left out for a chapter that was graded without a grade.
  std::optional<std::string> finalGrade;
  std::optional<CryptsScoreEntryModel> scoreInProgress;
};

/// The campaign file. Its last chapter is the one in play.
struct CryptsCampaignModel {
  void Describe(runtime::MemberList& members);

  std::string playerName;
  int gameID = 0;
  int playerColor = 0;
  int rivalColor = 0;
  int difficulty = 0;
  std::optional<std::vector<CryptsCampaignChapterModel>> chapters;
};

}  // namespace crypts
