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
