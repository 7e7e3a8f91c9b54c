#pragma once

#include <boost/describe/enum.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "companions/framework/content.h"

namespace runtime {
class MemberList;
}

// The campaign as it is authored in assets/companions/tamarind/campaign.json. Nothing here changes while the
// app runs, except the flags of the random conditions.
namespace tamarind {

class TMDCampaignDataController;

inline constexpr const char* kCampaignFile = "tamarind/campaign.json";

/// The chapter titles, in rank order. Files hold them by name.
enum class Titles { Sidekick = 0, Deputy = 1, Ranger = 2, Marshal = 3, MysteriousStranger = 4 };
BOOST_DESCRIBE_ENUM(Titles, Sidekick, Deputy, Ranger, Marshal, MysteriousStranger)

std::string TitleName(Titles title);
std::optional<Titles> ParseTitle(std::string_view name);

enum class EventTypes {
  Popup = 0,
  ChoicePopup = 1,
  AutoPopup = 2,
  AutoChoicePopup = 3,
  ButtonOnly = 4,
  ReminderOnly = 5
};
BOOST_DESCRIBE_ENUM(EventTypes, Popup, ChoicePopup, AutoPopup, AutoChoicePopup, ButtonOnly, ReminderOnly)

inline bool IsChoice(EventTypes type) {
  return type == EventTypes::ChoicePopup || type == EventTypes::AutoChoicePopup;
}

/// A condition on the live chapter.
class PredicateDefinition {
 public:
  virtual ~PredicateDefinition() = default;
  virtual bool IsValid(TMDCampaignDataController& dataController) const = 0;
};

struct EventIDChoicePair {
  void Describe(runtime::MemberList& members);

  std::string eventID;
  int requiredChoice = 0;
};

/// How a condition is written: its `kind` names the test, and only the members that the test reads are set.
struct PredicateEntry {
  void Describe(runtime::MemberList& members);
  /// Builds `definition`, and throws for an unknown kind.
  void OnAfterRead();

  std::string kind;
  std::vector<std::string> banditCardIDs;
  std::vector<std::string> eventIDs;
  std::vector<EventIDChoicePair> choices;
  std::string eventID;
  int requiredChoice = 0;
  int numBandits = 0;
  int numBullets = 0;
  std::vector<int> rounds;
  std::vector<std::string> dependentEvents;
  std::vector<std::string> relatedPredicates;
  int numEventsRequired = 0;

  std::shared_ptr<PredicateDefinition> definition;
};

/// All must hold, asked in order; the asking stops at the first that fails.
bool AllHold(const std::vector<PredicateEntry>& predicates, TMDCampaignDataController& dataController);

struct EventDefinition {
  void Describe(runtime::MemberList& members);
  void Check(const companions::ContentCheck& check) const;

  bool IsEventValid(TMDCampaignDataController& dataController) const;
  const std::vector<PredicateEntry>& ValidPredicates() const { return validPredicates; }

  std::string eventID;
  /// Which of the board's button looks it takes: "EventButton" or "TallyButton".
  std::string buttonTemplate = "EventButton";
  std::string buttonLabelKey;
  int numCheckboxes = 0;
  std::vector<std::string> checkboxEvents;
  EventTypes eventType = EventTypes::Popup;
  std::vector<std::string> popupFlavors;
  std::string effectTitleKey;
  std::string effectFlavorTextKey;
  std::string effectGameTextKey;
  std::string effectImageName;
  std::vector<std::string> choiceButtonKeys;
  int numChoices = 1;
  std::string gameplayReminderKey;
  std::vector<PredicateEntry> validPredicates;
};

struct BanditCardDefinition {
  void Describe(runtime::MemberList& members);
  void Check(const companions::ContentCheck& check) const;

  bool IsBanditCardValid(TMDCampaignDataController& dataController) const;
  /// "Raid: Bandits 2, Bullets 0, Cows 1"
  std::string ToString() const;

  std::string banditCardID;
  int banditsAdded = 0;
  int bulletsAdded = 0;
  int cowsAdded = 0;
  std::vector<PredicateEntry> predicates;
};

struct ScoringDefinition {
  void Describe(runtime::MemberList& members);
  void Check(const companions::ContentCheck& check) const;

  bool IsScoringValid(TMDCampaignDataController& dataController) const;

  std::string scoringID;
  std::string scoringTextKey;
  std::string scoringImageName;
  std::vector<PredicateEntry> predicates;
};

/// A chapter's row of titles: [minPoints, maxPoints).
struct TitleRange {
  void Describe(runtime::MemberList& members);

  Titles title = Titles::Sidekick;
  int minPoints = 0;
  int maxPoints = 0;
};

struct ScoringMethod {
  void Describe(runtime::MemberList& members);
  void Check(const companions::ContentCheck& check) const;

  /// The title for the controller's `totalScore`; `Sidekick` when no row holds it.
  Titles GetTitle(const TMDCampaignDataController& dataController) const;
  const std::vector<TitleRange>& TitleChart() const { return titleChart; }

  std::vector<TitleRange> titleChart;
};

struct TMDCampaignChapterDefinition {
  void Describe(runtime::MemberList& members);
  void Check(const companions::ContentCheck& check) const;

  std::vector<const EventDefinition*> ValidEvents(TMDCampaignDataController& dataController) const;
  std::vector<const EventDefinition*> ValidCactusEvents(TMDCampaignDataController& dataController) const;
  std::vector<const EventDefinition*> ValidEndOfYearEvents(TMDCampaignDataController& dataController) const;
  std::vector<const BanditCardDefinition*> ValidBanditCards(TMDCampaignDataController& dataController) const;
  std::vector<const ScoringDefinition*> ValidScoringScreens(TMDCampaignDataController& dataController) const;
  /// Draws one valid card and records it; null when none is valid.
  const BanditCardDefinition* DrawBanditCard(TMDCampaignDataController& dataController) const;

  /// In any of the three lists.
  const EventDefinition* FindEvent(std::string_view eventID) const;

  std::string chapterNameKey;
  std::string chapterFlavorKey;
  std::string chapterRulesKey;
  std::string chapterFlavorImageName;
  std::string chapterRulesImageName;
  std::string chapterReminderKey;
  std::vector<EventDefinition> events;
  std::vector<EventDefinition> cactusEvents;
  std::vector<EventDefinition> endOfYearEvents;
  std::vector<BanditCardDefinition> banditDeck;
  std::vector<ScoringDefinition> scoringScreens;
  ScoringMethod scoringMethod;
};

struct TitlePoints {
  void Describe(runtime::MemberList& members);

  Titles title = Titles::Sidekick;
  int points = 0;
};

struct GradePoints {
  void Describe(runtime::MemberList& members);

  std::string grade;
  float minPoints = 0;
  float maxPoints = 0;
};

struct GradeTitles {
  void Describe(runtime::MemberList& members);

  std::string grade;
  std::vector<std::string> titles;
};

struct EventTitles {
  void Describe(runtime::MemberList& members);

  std::string eventID;
  std::string title;
};

struct TMDCampaignDefinition {
  void Describe(runtime::MemberList& members);
  void Check(const companions::ContentCheck& check) const;

  const std::vector<TMDCampaignChapterDefinition>& Chapters() const { return chapters; }

  std::vector<TMDCampaignChapterDefinition> chapters;
  std::vector<TitlePoints> titleChart;
  std::vector<GradePoints> gradeChart;
  std::vector<GradeTitles> gradeTitleChart;
  std::vector<EventTitles> eventTitleChart;
};

/// The shipped campaign.
const TMDCampaignDefinition& LoadCampaign();

}  // namespace tamarind
