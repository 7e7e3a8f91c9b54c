/*
 * Holds the authored content of a campaign as data: a campaign owns its chapters by value, and a
 * chapter owns its events, portals, collapses, scoring screens and scoring method the same way.
 * Most definitions carry lists of Condition, and the validity queries take the live
 * CryptsCampaignDataController as a parameter, so progress through play is kept in the controller
 * and not here. The exception is the state of random pairs, which sits in the predicates behind
 * the conditions. OnAfterRead has to run once a chapter is read and before its queries, because it
 * joins those pairs.
 */
#pragma once

#include <boost/describe/enum.hpp>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "companions/barrowcrypts/content/conditions.h"

namespace companions {
// A forward declaration is enough because this header takes ContentCheck by reference only. A
// member of that type here would need the full definition.
class ContentCheck;
}

namespace crypts {

using companions::ContentCheck;
using runtime::MemberList;

// One event or extra of a chapter; both lists use this type. Copying a definition copies its
// Condition objects, but the predicates behind them are held by shared pointer, so the copies
// share any random pair state.
class EventDefinition {
 public:
  enum class EventTypes : int {
    Popup,
    ChoicePopup,
    AutoPopup,
    AutoChoicePopup,
    Escape,
    ReminderOnly,
    TextOnly
  };
  // Boost.Describe sees just the enumerators repeated in this list. A new event type has to be
  // added both to the enum and here, or lookups by name will not know it.
  BOOST_DESCRIBE_NESTED_ENUM(EventTypes, Popup, ChoicePopup, AutoPopup, AutoChoicePopup, Escape, ReminderOnly,
                             TextOnly)

  void Describe(MemberList& members);
  void Check(const ContentCheck& check) const;

  /// Never valid once completed.
  bool IsEventValid(const CryptsCampaignDataController& dc) const;
  bool IsEventDisabled(const CryptsCampaignDataController& dc) const;
  bool HasFlavor(std::string_view flavor) const;

  const std::string& EventID() const { return eventID; }

  // Conditions refer to an event by this exact text, matching it against the completed events and
  // the recorded choices. Renaming an event therefore means renaming it in the conditions that
  // mention it.
  std::string eventID;
  /// "Event", "Escape" or "Note": which button stands for it on the board.
  std::string buttonTemplate = "Event";
  std::string buttonLabelKey;
  std::vector<std::string> tileImageNames;
  int numCheckboxes = 0;
  int numActiveChecks = 0;
  EventTypes eventType = EventTypes::Popup;
  bool showCollapseRules = false;
  std::vector<std::string> popupFlavors;
  std::string effectBodyTextKey;
  std::string effectAlertTextKey;
  std::string effectImageName;
  std::vector<std::string> choiceButtonKeys;
  // A count kept apart from choiceButtonKeys. The type does not tie the two together, so a change
  // to one calls for a look at the other.
  int numChoices = 0;
  std::string gameplayReminderKey;
  std::string trashCardsReminderKey;
  std::vector<Condition> validPredicates;
  // Separate from validPredicates because valid and disabled are two questions, answered by
  // IsEventValid and IsEventDisabled. An event can be valid and disabled at once.
  std::vector<Condition> disabledPredicates;
};

using EventTypes = EventDefinition::EventTypes;

// Follows the same pattern as an event, with one list of conditions for being valid and another
// for being disabled.
class PortalDefinition {
 public:
  void Describe(MemberList& members);
  void Check(const ContentCheck& check) const;
  bool IsPortalValid(const CryptsCampaignDataController& dc) const;
  bool IsPortalDisabled(const CryptsCampaignDataController& dc) const;

  std::string portalID;
  std::string effectTextKey;
  bool randomAlertOnFirstUse = false;
  std::vector<std::string> subEffectTextKeys;
  std::vector<std::string> subEffectAlertTextKeys;
  std::string reminderKey;
  std::string disabledKey;
  std::vector<Condition> validPredicates;
  std::vector<Condition> disabledPredicates;
};

class CollapseDefinition {
 public:
  void Describe(MemberList& members);
  void Check(const ContentCheck& check) const;
  bool IsCollapseValid(const CryptsCampaignDataController& dc) const;

  // The collapse conditions compare this text with the entries of the controller's
  // displayedCollapses, so both have to use the same spelling.
  std::string collapseID;
  std::string effectBodyTextKey;
  std::string effectAlertTextKey;
  std::string effectImageName;
  // The three flags are independent booleans, so the type itself allows more than one to be set on
  // the same collapse.
  bool isDelayed = false;
  bool isSkip = false;
  bool isRowWipe = false;
  std::vector<Condition> predicates;
};

class RageIncreaseDefinition {
 public:
  void Describe(MemberList& members);
  void Check(const ContentCheck& check) const;
  bool IsRageIncreaseValid(const CryptsCampaignDataController& dc) const;

  std::string rageIncreaseID;
  std::vector<Condition> predicates;
};

class ScoringDefinition {
 public:
  void Describe(MemberList& members);
  void Check(const ContentCheck& check) const;
  bool IsScoringValid(const CryptsCampaignDataController& dc) const;

  std::string scoringID;
  std::string scoringTextKey;
  std::string scoringImageName;
  std::vector<Condition> predicates;
};

// The numbers also fix the order in which ScoreData::bonusObjectives iterates, since std::map
// sorts by key: SecretTomes, then Gems, then HealthRemaining.
enum class BonusObjective : int { SecretTomes = 0, Gems = 1, HealthRemaining = 2 };
BOOST_DESCRIBE_ENUM(BonusObjective, SecretTomes, Gems, HealthRemaining)

class ScoringMethod {
 public:
  struct ArtifactBonus {
    void Describe(MemberList& members);
    std::string artifactID;
    int ratingBonus = 0;
  };
  struct ExtraBonus {
    void Describe(MemberList& members);
    std::string extraID;
    int ratingBonus = 0;
  };
  struct PlayerStatusBonus {
    void Describe(MemberList& members);
    // Starts as Invalid, which is also what ParsePlayerStatus returns for a name it does not know.
    PlayerStatus playerStatus = PlayerStatus::Invalid;
    int ratingBonus = 0;
  };
  struct BonusObjectiveBonus {
    void Describe(MemberList& members);
    BonusObjective objective = BonusObjective::SecretTomes;
    int ratingBonus = 0;
  };
  // One row of the grade chart, a rating range with its grade. A gap between rows, such as 0 to 10
  // followed by 12 to 20, leaves 11 without a grade.
  struct RatingGrade {
    void Describe(MemberList& members);
    int minRating = 0;
    int maxRating = 0;
    std::string grade;
  };

  void Describe(MemberList& members);
  void Check(const ContentCheck& check) const;

  int Rating(const CryptsCampaignDataController& dc) const;
  /// None when no row of the chart covers the rating.
  std::optional<std::string> CalculateGrade(const CryptsCampaignDataController& dc) const;
  std::vector<BonusObjective> BonusObjectives() const;

  int scoreOffset = 0;
  std::vector<ArtifactBonus> artifactBonuses;
  std::vector<ExtraBonus> extrasBonuses;
  std::vector<PlayerStatusBonus> playerStatusBonuses;
  std::vector<BonusObjectiveBonus> objectiveBonuses;
  std::vector<RatingGrade> gradeChart;
};

/// What a score entry gives back. `artifactsStolen` is none until the artifact screen was confirmed.
struct ScoreData {
  // An empty vector differs from none: it means the screen was confirmed with no artifact taken.
  // Test has_value() before looking at the size.
  std::optional<std::vector<std::string>> artifactsStolen;
  std::optional<std::map<BonusObjective, int>> bonusObjectives;
  int totalScore = 0;
};

// Owns everything a chapter offers. The Valid queries and FindEvent hand out raw pointers that
// carry no ownership, so use them only while the chapter lives and its vectors stay unchanged;
// adding an element can move the others.
class CryptsCampaignChapterDefinition {
 public:
  void Describe(MemberList& members);
  void Check(const ContentCheck& check) const;
  /// Joins the random pairs of the chapter by their names.
  void OnAfterRead();

  // EventActivePredicate calls this from inside a condition, so it can be entered while another
  // condition is still being evaluated.
  std::vector<const EventDefinition*> ValidEvents(const CryptsCampaignDataController& dc) const;
  std::vector<const EventDefinition*> ValidExtras(const CryptsCampaignDataController& dc) const;
  std::vector<const PortalDefinition*> ValidPortals(const CryptsCampaignDataController& dc) const;
  std::vector<const CollapseDefinition*> ValidCollapses(const CryptsCampaignDataController& dc) const;
  std::vector<const RageIncreaseDefinition*> ValidRageIncreases(const CryptsCampaignDataController& dc) const;
  std::vector<const ScoringDefinition*> ValidScoringScreens(const CryptsCampaignDataController& dc) const;
  /// Among the events, then the extras.
  const EventDefinition* FindEvent(std::string_view eventID) const;

  const std::string& ChapterNameKey() const { return chapterNameKey; }
  const std::string& ChapterDescriptionKey() const { return chapterDescriptionKey; }
  const std::string& ChapterImageName() const { return chapterImageName; }
  const std::vector<EventDefinition>& Events() const { return events; }
  const std::vector<EventDefinition>& Extras() const { return extras; }
  const std::vector<CollapseDefinition>& Collapses() const { return collapses; }
  const std::vector<std::string>& EscalationEventIDs() const { return escalationEventIDs; }
  // The type needs its namespace here because this accessor has the same name, which hides the
  // class ScoringMethod inside the chapter.
  const crypts::ScoringMethod& ScoringMethod() const { return scoringMethod; }

  std::string chapterNameKey;
  std::string chapterDescriptionKey;
  std::string chapterImageName;
  std::vector<EventDefinition> events;
  std::vector<EventDefinition> extras;
  std::vector<PortalDefinition> portals;
  std::vector<CollapseDefinition> collapses;
  std::vector<RageIncreaseDefinition> rageIncreases;
  // Holds ids and not definitions, so an entry has to be looked up, for instance with FindEvent,
  // to reach the event itself.
  std::vector<std::string> escalationEventIDs;
  std::vector<ScoringDefinition> scoringScreens;
  crypts::ScoringMethod scoringMethod;
};

struct GradePoints {
  void Describe(MemberList& members);
  std::string grade;
  int points = 0;
};

/// A colour that a player or rival can take.
struct PieceColor {
  void Describe(MemberList& members);
  std::string nameKey;
  /// "#RRGGBB"
  std::string color;
};

struct ArtifactDefinition {
  void Describe(MemberList& members);
  std::string artifactID;
  std::string nameKey;
  std::string imageName;
};

/// The event ids that take a prisoner out of the prisoner choice.
struct PrisonerRemovalEvent {
  void Describe(MemberList& members);
  std::string prisonerSpriteName;
  std::vector<std::string> eventIDs;
};

// The root of the content. The accessor gives out the chapters as const, and they are stored by
// value, so references into them depend on this object staying alive.
class CryptsCampaignDefinition {
 public:
  void Describe(MemberList& members);
  void Check(const ContentCheck& check) const;

  const std::vector<CryptsCampaignChapterDefinition>& Chapters() const { return chapters; }

  /// Read from `chapterFiles` by `CampaignContent`.
  std::vector<CryptsCampaignChapterDefinition> chapters;
  std::vector<std::string> chapterFiles;
  /// Points per chapter grade, for the grade of the whole campaign.
  std::vector<GradePoints> gradeChart;
  std::vector<PieceColor> colors;
  std::vector<ArtifactDefinition> artifacts;
  /// How many artifacts a player can take out of one chapter.
  int artifactLimit = 1;
  std::vector<PrisonerRemovalEvent> prisonerRemovals;
};

/// The seven artifacts that the score log flags, in the order of its flags.
inline constexpr std::array<const char*, 7> kScoringArtifacts{
    "artifact_5", "artifact_7", "artifact_10", "artifact_12", "artifact_15", "artifact_17", "artifact_20"};

/// "art/barrowcrypts/NAME", for a picture named in the content.
std::string ArtPath(std::string_view name);

/// "barrowcrypts/campaign.json" and its chapters, checked.
const CryptsCampaignDefinition& CampaignContent();

}  // namespace crypts
