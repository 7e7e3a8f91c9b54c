/*
 * Defines the prompts passed to the companion's screens, with the data a screen reads and the type
 * of answer it gives. A prompt derived from ResolvablePrompt answers with its template type, while
 * one derived from DismissablePrompt is only closed. Content such as definitions and scoring is
 * held by reference or pointer and not copied, whereas file names, grades and selections are moved
 * in and owned.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "companions/barrowcrypts/content/chapters.h"
#include "companions/framework/vocabulary.h"

// The prompts of the companion that carry more than a number. Their templates are found by class name, and
// an event's by its own flavours too.
namespace crypts {

// The values are written out, so the order of the names can change without changing the numbers.
enum class CampaignReadyResult : int { Play = 0, Resign = 1, ChangeDifficulty = 2, Back = 3 };

class CampaignReadyPrompt : public ResolvablePrompt<CampaignReadyResult> {
 public:
  CampaignReadyPrompt(std::string saveFileName, int currentChapter)
      : SaveFileName(std::move(saveFileName)), CurrentChapter(currentChapter) {}

  const std::string SaveFileName;
  const int CurrentChapter;
};

enum class GameplayResult : int { SaveAndQuit = 0, Restart = 1, Died = 2, Rescued = 3, Escaped = 4 };

class GameplayPrompt : public ResolvablePrompt<GameplayResult> {};

class EventPrompt : public ResolvablePrompt<int>, public virtual IPrefabPrompt {
 public:
  explicit EventPrompt(const EventDefinition& eventDef) : Definition(eventDef) {}
  // The tags come from the event's own content, so two events with the same prompt class can be
  // given different templates.
  Flavors PrefabLookupTags() const override { return Definition.popupFlavors; }

  // A reference: the definition has to outlive the prompt, so pass content that stays loaded and
  // not a temporary.
  const EventDefinition& Definition;
};

class EventTileDetailsPrompt : public DismissablePrompt {
 public:
  explicit EventTileDetailsPrompt(const EventDefinition& eventDef) : Definition(eventDef) {}
  const EventDefinition& Definition;
};

class PortalPrompt : public ResolvablePrompt<int> {
 public:
  explicit PortalPrompt(const PortalDefinition& portalDef) : Definition(portalDef) {}
  const PortalDefinition& Definition;
};

class CollapsePrompt : public DismissablePrompt {
 public:
  explicit CollapsePrompt(const CollapseDefinition& collapseDef) : Definition(collapseDef) {}
  const CollapseDefinition& Definition;
};

class PlayerStatusPrompt : public ResolvablePrompt<PlayerStatus> {};

/// The collapse of the round, if there was one.
class TrashCardsPrompt : public DismissablePrompt {
 public:
  explicit TrashCardsPrompt(const CollapseDefinition* collapseDef) : Definition(collapseDef) {}
  // Null when the round had no collapse; a reader must check it before use. The pointer is not
  // owned.
  const CollapseDefinition* const Definition;
};

class SelectArtifactsPrompt : public ResolvablePrompt<std::vector<std::string>> {
 public:
  explicit SelectArtifactsPrompt(std::optional<std::vector<std::string>> previouslySelected)
      : PreviouslySelectedArtifacts(std::move(previouslySelected)) {}
  // No value and an empty list both start the screen with nothing selected.
  const std::optional<std::vector<std::string>> PreviouslySelectedArtifacts;
};

class ScoreEntryPrompt : public ResolvablePrompt<ScoreData> {};

enum class BadResultResult : int { Restart = 0, Menu = 1 };

class BadResultPrompt : public ResolvablePrompt<BadResultResult> {
 public:
  explicit BadResultPrompt(const ScoringDefinition& scoring) : Scoring(scoring) {}
  const ScoringDefinition& Scoring;
};

enum class ChapterCompleteResult : int { Restart = 0, Continue = 1, Menu = 2 };

class ChapterCompletePrompt : public ResolvablePrompt<ChapterCompleteResult> {
 public:
  ChapterCompletePrompt(std::optional<std::string> grade, const ScoringDefinition& scoring)
      : Grade(std::move(grade)), Scoring(scoring) {}
  // Taken by value and moved in, so the prompt owns its grade; it may be absent.
  const std::optional<std::string> Grade;
  const ScoringDefinition& Scoring;
};

class CampaignCompletePrompt : public DismissablePrompt {
 public:
  explicit CampaignCompletePrompt(std::optional<std::string> grade) : Grade(std::move(grade)) {}
  const std::optional<std::string> Grade;
};

enum class SettingsPromptResult : int { SaveAndQuit = 0, Restart = 1, Instructions = 2, Close = 3 };

class CryptsSettingsPrompt : public ResolvablePrompt<SettingsPromptResult>, public virtual IPrefabPrompt {
 public:
  // In the initialiser the outer name is the member and the inner one the parameter.
  explicit CryptsSettingsPrompt(Flavors tags) : tags(std::move(tags)) {}
  Flavors PrefabLookupTags() const override { return tags; }

 private:
  Flavors tags;
};

}  // namespace crypts
