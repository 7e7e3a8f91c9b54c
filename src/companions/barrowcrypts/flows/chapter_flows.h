#pragma once

#include "companions/barrowcrypts/flows/campaign_flows.h"

// From a chapter's set-up to its end.
namespace crypts {

class ScoringDefinition;

/// Walks the player through laying out the chapter, one screen a step.
class CryptsChapterStartFlow : public Command {
 public:
  void setScopes(CryptsScopes scopes) { this->scopes = std::move(scopes); }

  /// The number that the step's screen is given, or none when the chapter skips the step. The map step of
  /// chapter 3 has two screens; this is the first.
  static std::optional<int> StepNumber(int step, int chapter, int difficulty);

 protected:
  Routine execute() override;

 private:
  Routine runStep(int step, int direction);
  Routine show(const char* flavor, int number);

  CryptsScopes scopes;
  Ref<CryptsCampaignDataController> data;
  int chapterNumber = 0;
  int lastResult = 0;
};

/// The board, and what follows from how the player leaves it.
class CryptsGameplayFlow : public Command {
 protected:
  Routine execute() override;
};

/// The score entry, the score log, the grade, and the next chapter.
class CryptsScoringFlow : public Command {
 protected:
  Routine execute() override;
};

/// The first of the chapter's valid end screens, or null.
const ScoringDefinition* CurrentScoringScreen(const CryptsCampaignDataController& data);

}  // namespace crypts
