/*
 * Turns the count of completed challenges into a player level and the progress within it, and
 * picks the scene object that belongs to a level. The getters rest on `GetCurrentLevelIndex`,
 * which reads the count afresh at each call. `followMatches` takes its level from the saved choice
 * or, failing that, from the same calculation, and then creates or destroys the object as the
 * match comes and goes.
 */
#include "online/challenges/level_util.h"

#include "online/challenges/challenges.h"
#include "online/games/match_hooks.h"
#include "storage/settings/prefs.h"

namespace qiv::challenges {
namespace {

constexpr int kNone = -1;

int CompletedChallenges() { return Finder::FindOrThrow<Challenges>().CompletedChallenges(); }

int ChosenLevel() {
  const int selected = Prefs().GetLastAccountInt("SelectedTray", kNone);
  if (selected != kNone) return selected;
  const auto levels = Finder::TryFind<LevelUtil>();
  const auto current = levels ? levels->GetCurrentLevel() : std::nullopt;
  return current ? current->Level : kNone;
}

}  // namespace

int LevelUtil::GetCurrentLevelIndex() const {
  if (Levels.empty()) return kNone;
  // Finds the first row still out of reach; the current level is the one before it. With
  // requirements 0, 3 and 7 and 4 completed, that is row 2, so the index is 1. With 7 or more
  // completed the search ends past the last row, and the index is 2.
  const auto next = std::ranges::find_if(Levels, [completed = CompletedChallenges()](const QivLevel& row) {
    return row.ChallengesRequired > completed;
  });
  if (next == Levels.begin()) {
    Log::Error("PlayerLevel is in an unexpected state");
  }
  return static_cast<int>(next - Levels.begin()) - 1;
}

std::optional<QivLevel> LevelUtil::GetCurrentLevel() const {
  const int index = GetCurrentLevelIndex();
  return index == kNone ? std::nullopt : std::optional(Levels[index]);
}

int LevelUtil::GetChallengesCompletedForLevel() const {
  const auto level = GetCurrentLevel();
  return level ? CompletedChallenges() - level->ChallengesRequired : kNone;
}

int LevelUtil::GetChallengesRequiredAtCurrentLevel() const {
  const int index = GetCurrentLevelIndex();
  if (index == kNone) return kNone;
  if (index + 1 == std::ssize(Levels)) return 0;
  return Levels[index + 1].ChallengesRequired - Levels[index].ChallengesRequired;
}

float LevelUtil::GetProgressInLevel() const {
  // The last level requires 0 more, so it must be told apart before the division.
  const int required = GetChallengesRequiredAtCurrentLevel();
  return required == 0 ? 1
                       : static_cast<float>(GetChallengesCompletedForLevel()) / static_cast<float>(required);
}

Routine InstantiateByLevel::followMatches() {
  const Ref<online::IMatchModel> match = Finder::TryFind<online::IMatchModel>();
  if (!match) co_return;
  const auto chosen = std::ranges::find(targetList, ChosenLevel(), &LevelInstantiator::Level);
  if (chosen != targetList.end()) {
    Template = chosen->Target;
  }
  // The template is settled once, before the loop, so a level selected later does not swap the
  // object.
  if (!Template || match->GetMatchType() == hfi::core::match::MatchType::PassAndPlay) {
    Template = defaultTarget;
  }
  while (match) {
    if (match->MatchInitialized()) {
      Instantiate();
    } else {
      DestroyInstance();
    }
    co_yield NextFrame();
  }
}

}  // namespace qiv::challenges
