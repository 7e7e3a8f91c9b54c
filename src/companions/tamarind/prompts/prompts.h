/*
 * Holds the prompts that carry data from the game to a screen and an answer back. A caller builds
 * a prompt with its data, the screen's behaviour reads that data through `Prompt()`, and then
 * resolves the prompt with a result or dismisses it when there is nothing to answer. Lookup tags
 * pick the screen, and the two templates below store them, with or without a data composition.
 * Choices travel as plain ints named by the small result structs, and lists or names travel as
 * optionals. Two prompts refer to objects that they do not own, so those objects must outlive
 * them.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "companions/framework/vocabulary.h"
#include "companions/tamarind/campaign/content.h"
#include "companions/tamarind/scores/score_data_controller.h"
#include "data/composition/lookups.h"
#include "shell/prompts/standard_prompts.h"

// Every screen of the companion is one of these prompts. Results that count use -1 for back.
namespace tamarind {

using hfi::core::data::composition::BasicName, hfi::core::data::composition::BasicDescription,
    hfi::core::data::composition::DataComposition, hfi::core::data::composition::VersionedDataComponent;
using hfi::core::ui::match::prompt::prompts::FlavoredDismissablePrompt;
using hfi::core::ui::prompt::behaviours::DismissablePromptBehaviour;
using Compositions = std::vector<std::shared_ptr<DataComposition>>;

/// A picture of assets/art/tamarind, by its name without the extension.
std::string ArtPath(std::string_view imageName);

/// A resolvable prompt whose lookup tags choose its screen.
template <class Result>
class TaggedPrompt : public ResolvablePrompt<Result>, public virtual IPrefabPrompt {
 public:
  // Inside the initializer `tags` is the parameter, not the field, so the move fills the field
  // from the argument. With no argument the prompt has no tags of its own to offer the lookup.
  explicit TaggedPrompt(Flavors tags = {}) : tags(std::move(tags)) {}
  Flavors PrefabLookupTags() const override { return tags; }

 private:
  Flavors tags;
};

/// The same with data for its screen.
template <class Result>
class DataPrompt : public TaggedPrompt<Result>, public virtual IPromptWithData {
 public:
  // The tags go up to the base and the data stays here. A prompt built without data hands out a
  // null pointer from `PromptData()`, so a reader has to allow for that.
  explicit DataPrompt(std::shared_ptr<DataComposition> data = nullptr, Flavors tags = {})
      : TaggedPrompt<Result>(std::move(tags)), data(std::move(data)) {}
  std::shared_ptr<DataComposition> PromptData() const override { return data; }

 private:
  std::shared_ptr<DataComposition> data;
};

// The data components of the screens.

class TMDSubheaderData : public VersionedDataComponent {
 public:
  // The field is const, as in the components below, so a component cannot be assigned over; new
  // text takes a new component.
  explicit TMDSubheaderData(std::string text) : Text(std::move(text)) {}
  const std::string Text;
};

class TMDCampaignCompleteData : public VersionedDataComponent {
 public:
  explicit TMDCampaignCompleteData(bool complete) : Complete(complete) {}
  const bool Complete;
};

class TMDCertificateData : public VersionedDataComponent {
 public:
  // Three strings in a row: swapped arguments still compile, so keep to the order grade, grade
  // title, event title.
  TMDCertificateData(std::string grade, std::string gradeTitle, std::string eventTitle)
      : Grade(std::move(grade)), GradeTitle(std::move(gradeTitle)), EventTitle(std::move(eventTitle)) {}
  const std::string Grade;
  const std::string GradeTitle;
  const std::string EventTitle;
};

class TMDChapterScoringData : public VersionedDataComponent {
 public:
  explicit TMDChapterScoringData(std::vector<TitleRange> titleChart) : TitleChart(std::move(titleChart)) {}
  const std::vector<TitleRange> TitleChart;
};

class TMDPlayerLogData : public VersionedDataComponent {
 public:
  // Both arguments are ints, with the score first; swapping them compiles and shows each figure in
  // the other's place.
  TMDPlayerLogData(int topScore, int victories) : TopScore(topScore), Victories(victories) {}
  const int TopScore;
  const int Victories;
};

/// A picture that a screen shows, by its name.
class BasicImage : public VersionedDataComponent {
 public:
  explicit BasicImage(std::string imageName) : ImageName(std::move(imageName)) {}
  const std::string ImageName;
};

// Landing, saves and players.

struct LandingResult {
  // The enum is unscoped, so its values convert to the prompt's int result without a cast, and the
  // struct around it keeps `Back` apart from the other results' `Back`. Back is 4 here and 2 in
  // the next struct, so compare with the right struct's name and not with a number or a test for
  // below 0.
  enum PromptResult { Play = 0, Score = 1, Aces = 2, Roster = 3, Back = 4 };
};
class TMDLandingPrompt : public TaggedPrompt<int> {};

struct ContinueScoringResult {
  enum PromptResult { NewGame = 0, ExistingGame = 1, Back = 2 };
};
class TMDContinueScoringPrompt : public TaggedPrompt<int> {};

class TMDNumPlayersPrompt : public TaggedPrompt<int> {};

/// None to go back.
class TMDSaveSelectPrompt : public TaggedPrompt<std::optional<std::string>> {
 public:
  explicit TMDSaveSelectPrompt(Compositions promptData) : PromptData(std::move(promptData)) {}
  // Const, so the list of entries stays as it was when the prompt was built.
  const Compositions PromptData;
};

class TMDNewSavePrompt : public TaggedPrompt<std::optional<std::string>> {};

class TMDPlayerSelectPrompt : public TaggedPrompt<std::optional<std::string>> {
 public:
  TMDPlayerSelectPrompt(int playerIndex, Compositions promptData)
      : PlayerIndex(playerIndex), PromptData(std::move(promptData)) {}
  const int PlayerIndex;
  // Unlike the save list above, this one is not const, so whoever holds the prompt can still
  // change its entries.
  Compositions PromptData;
};

// The campaign's screens.

struct CampaignReadyResult {
  enum PromptResult { Play = 0, Resign = 1, Back = 2 };
};
class TMDCampaignReadyPrompt : public DataPrompt<int> {
 public:
  using DataPrompt::DataPrompt;
};

struct NavigableResult {
  enum PromptResult { Forward = 0, Back = 1 };
};
class TMDNavigablePrompt : public DataPrompt<int> {
 public:
  using DataPrompt::DataPrompt;
};

struct ChapterCompleteResult {
  // There is no back among these values; leaving for the menu is an answer of its own.
  enum PromptResult { Continue = 0, Restart = 1, Menu = 2 };
};
class TMDChapterCompletePrompt : public DataPrompt<int> {
 public:
  using DataPrompt::DataPrompt;
};

struct GameplayResult {
  enum PromptResult { Score = 0, Restart = 1, SaveAndQuit = 2 };
};
// Inherits the constructor so that a caller can pass lookup tags. Prompts here that leave this
// out, such as the menu, can only be built with empty tags.
class TMDGameplayPrompt : public TaggedPrompt<int> {
 public:
  using TaggedPrompt::TaggedPrompt;
};

struct MenuResult {
  enum PromptResult { Instructions = 0, ChapterScoring = 1, Restart = 2, SaveAndQuit = 3, Close = 4 };
};
class TMDMenuPrompt : public TaggedPrompt<int> {};

struct InstructionsResult {
  enum PromptResult {
    SetupInstructions = 0,
    AppInstructions = 1,
    MillbrookInstructions = 2,
    HillBanditInstructions = 3,
    Close = 4
  };
};
class TMDInstructionsPrompt : public TaggedPrompt<int> {};

// The round's pop-ups.

/// The event's `popupFlavors` choose its screen. 0 to go on, a choice's index, or a count of cows; below 0
/// for back.
class TMDEventPrompt : public TaggedPrompt<int> {
 public:
  // The flavors go to the base by value, while the event itself is only referred to.
  explicit TMDEventPrompt(const tamarind::EventDefinition& event)
      : TaggedPrompt(event.popupFlavors), EventDefinition(event) {}
  // A reference, not a copy: the event must live as long as the prompt, since the behaviours read
  // it when the screen opens. The member has the same name as its type, which is why the type is
  // written with its namespace.
  const tamarind::EventDefinition& EventDefinition;
};

struct TussleResult {
  enum PromptResult { Won = 0, Tied = 1, Lost = 2 };
};
class TMDTusslePrompt : public TaggedPrompt<int> {
 public:
  explicit TMDTusslePrompt(int year) : Year(year) {}
  // Fills the screen's header.
  const int Year;
};

// Shows the outcome that a tussle has already had, so it is dismissed and gives no result.
class TMDTussleResultsPrompt : public DismissablePrompt {
 public:
  // The first three arguments are all ints, so a swapped year and chapter would compile. Both
  // matter: the year sets the points, and chapters 3 and 6 double them.
  TMDTussleResultsPrompt(int year, int chapter, int tussleResult, bool isExtra)
      : Year(year), Chapter(chapter), TussleResult(tussleResult), IsExtra(isExtra) {}
  const int Year;
  const int Chapter;
  /// A `TussleResult`.
  const int TussleResult;
  // An extra tussle shows no income, and its button reads as a plain OK in whatever year it comes.
  const bool IsExtra;
};

struct CactusResult {
  enum PromptResult { Wrangle = 0, NoWrangle = 1 };
};
class TMDCactusPrompt : public TaggedPrompt<int> {
 public:
  // Five ints in a row; the order is turn, bandits, bullets, cows, total.
  TMDCactusPrompt(int turn, int banditsAdded, int bulletsAdded, int cowsAdded, int totalCows)
      : Turn(turn),
        BanditsAdded(banditsAdded),
        BulletsAdded(bulletsAdded),
        CowsAdded(cowsAdded),
        TotalCows(totalCows) {}
  const int Turn;
  // May be below 0, which means that bandits leave: -2 tells the table to take two off.
  const int BanditsAdded;
  const int BulletsAdded;
  const int CowsAdded;
  // Read together with `CowsAdded`: wrangling is offered when at least one cow was added and this
  // is 4 or more.
  const int TotalCows;
};

// Scores.

struct ScoreEntryResult {
  enum PromptResult { Forward = 0, Back = 1 };
};
class TMDScoreEntryPrompt : public TaggedPrompt<int> {
 public:
  explicit TMDScoreEntryPrompt(bool isCampaign) : IsCampaign(isCampaign) {}
  const bool IsCampaign;
};

/// One category for one row. The row is edited in place by whoever shows it.
class TMDScoringCategoryPrompt : public DataPrompt<std::vector<int>> {
 public:
  TMDScoringCategoryPrompt(tamarind::PlayerScore& playerScore, bool isEditMode, bool isCampaign,
                           bool isStandalone, std::shared_ptr<DataComposition> promptData, Flavors tags)
      : DataPrompt(std::move(promptData), std::move(tags)),
        PlayerScore(playerScore),
        IsEditMode(isEditMode),
        IsCampaign(isCampaign),
        IsStandalone(isStandalone) {}
  // A reference to the caller's row, so edits reach it at once and the row must outlive the
  // prompt. A vector that holds the row must not reallocate meanwhile.
  tamarind::PlayerScore& PlayerScore;
  const bool IsEditMode;
  const bool IsCampaign;
  const bool IsStandalone;
};

/// The index of the winner among the tied rows, or below 0 to share the win.
class TMDTiebreakerPrompt : public TaggedPrompt<int> {
 public:
  explicit TMDTiebreakerPrompt(std::vector<PlayerScore> playerScores)
      : PlayerScores(std::move(playerScores)) {}
  // The prompt's own copy of the tied rows. The result is an index into this vector, so it has to
  // be read against the same order.
  const std::vector<PlayerScore> PlayerScores;
};

class TMDScoringCompletePrompt : public DismissablePrompt {
 public:
  // The rows must come ranked, best first: the results screen gives place 0 to the first row and
  // compares neighbours only.
  explicit TMDScoringCompletePrompt(std::vector<PlayerScore> playerScores)
      : PlayerScores(std::move(playerScores)) {}
  const std::vector<PlayerScore> PlayerScores;
};

/// The games to page through, or none to go back.
class TMDPlayerLogsPrompt : public TaggedPrompt<std::optional<std::vector<TMDGameModel>>> {
 public:
  // An empty list is allowed; the screen then shows its empty notice.
  explicit TMDPlayerLogsPrompt(Compositions promptData) : PromptData(std::move(promptData)) {}
  const Compositions PromptData;
};

struct PlayerDetailsResult {
  enum PromptResult { CompletedGames = 0, Back = 1 };
};
class TMDPlayerDetailsPrompt : public TaggedPrompt<int> {
 public:
  explicit TMDPlayerDetailsPrompt(TMDPlayerModel playerModel) : PlayerModel(std::move(playerModel)) {}
  // A copy, so the details stay readable after the log that they came from has changed.
  const TMDPlayerModel PlayerModel;
};

class TMDCompletedGamesPrompt : public DismissablePrompt {
 public:
  // The screen opens on the first game and pages in this order.
  explicit TMDCompletedGamesPrompt(std::vector<TMDGameModel> games) : Games(std::move(games)) {}
  const std::vector<TMDGameModel> Games;
};

/// The notice shown in the curtain scope when a name cannot be taken, or there are no games.
std::shared_ptr<FlavoredDismissablePrompt> MakeErrorPrompt(const std::string& messageKey,
                                                           const std::string& titleKey);

}  // namespace tamarind
