#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "companions/framework/behaviours/templates.h"
#include "companions/framework/vocabulary.h"
#include "companions/tamarind/prompts/prompts.h"
#include "data/subscriptions/subscriber.h"

namespace runtime {
class Animator;
class Button;
class InputField;
class Label;
}  // namespace runtime

namespace theme {
class PictureView;
}

namespace tamarind {

class TMDScreenController;
using companions::ChildTemplateInstantiator;

/// Answers its prompt with the number that the pressed control passes.
template <class PromptClass>
class TMDChoiceBehaviour : public PromptBehaviour<PromptClass> {
 public:
  void Event_Choose(int result) {
    if (const auto shown = this->Prompt(); shown && !shown->Resolved()) shown->Resolve(result);
  }
};

/// A row of a list: the data that it shows, and what pressing it does.
class TMDListRow : public Component {
 public:
  void Event_Press() {
    if (onPress) onPress(data);
  }

  std::shared_ptr<DataComposition> data;
  std::function<void(std::shared_ptr<DataComposition>)> onPress;
  Ref<runtime::Animator> animator;
};

/// Fills a list with one row per composition.
void FillList(ChildTemplateInstantiator& list, const Compositions& entries,
              const std::function<void(std::shared_ptr<DataComposition>)>& onPress);

// Landing, saves and players.

class TMDLandingPromptBehaviour : public PromptBehaviour<TMDLandingPrompt> {
 public:
  void Event_Info();
  void Event_Play() { resolve(LandingResult::Play); }
  void Event_Score();
  void Event_Aces() { resolve(LandingResult::Aces); }
  void Event_Roster() { resolve(LandingResult::Roster); }
  void Event_Back() { resolve(LandingResult::Back); }

  std::string webSiteURL = "https://lodge.example/tamarind";

 private:
  void initialize() override;
  void resolve(int result);
  Routine continueScoring();
  Routine chooseNumPlayers();

  Ref<TMDScreenController> screenController;
  RoutineHandle continueScoringCommand;
  RoutineHandle chooseNumPlayersCommand;
};

using TMDContinueScoringPromptBehaviour = TMDChoiceBehaviour<TMDContinueScoringPrompt>;
using TMDNumPlayersPromptBehaviour = TMDChoiceBehaviour<TMDNumPlayersPrompt>;

class TMDSaveSelectPromptBehaviour : public PromptBehaviour<TMDSaveSelectPrompt> {
 public:
  void Event_Resolve(const std::shared_ptr<DataComposition>& data);
  void Event_Back();
  void Event_NewSave();

  Ref<ChildTemplateInstantiator> providerInstantiator;

 private:
  void initialize() override;
  Routine newSave();

  RoutineHandle newSaveCommand;
};

/// Whether a typed name can name a campaign file: not empty, not taken, and no path.
bool IsValidSaveName(const std::string& name, const std::vector<std::string>& taken);

class TMDNewSavePromptBehaviour : public PromptBehaviour<TMDNewSavePrompt> {
 public:
  void Event_Resolve();
  void Event_Cancel();

  Ref<runtime::InputField> input;
  Ref<runtime::Button> submitButton;

 private:
  void Update() override;

  RoutineHandle invalidSaveNameCommand;
};

class TMDPlayerSelectPromptBehaviour : public PromptBehaviour<TMDPlayerSelectPrompt> {
 public:
  void Event_AddPlayer();
  void Event_SelectPlayer(const std::shared_ptr<DataComposition>& data);
  void Event_Resolve();
  void Event_Back();

  const std::optional<std::string>& SelectedPlayer() const { return selectedPlayer; }

  Ref<runtime::Label> headerText;
  Ref<ChildTemplateInstantiator> providerInstantiator;
  Ref<runtime::InputField> playerNameInput;
  Ref<runtime::Button> addPlayerButton;
  Ref<runtime::Button> submitButton;

 private:
  void initialize() override;
  void Update() override;
  void refill();

  std::optional<std::string> selectedPlayer;
  RoutineHandle invalidPlayerNameCommand;
};

// The round's pop-ups.

class TMDTusslePromptBehaviour : public TMDChoiceBehaviour<TMDTusslePrompt> {
 public:
  void Event_Won() { Event_Choose(TussleResult::Won); }
  void Event_Tied() { Event_Choose(TussleResult::Tied); }
  void Event_Lost() { Event_Choose(TussleResult::Lost); }

  Ref<runtime::Label> headerText;

 private:
  void initialize() override;
};

class TMDTussleResultsPromptBehaviour : public PromptBehaviour<TMDTussleResultsPrompt> {
 public:
  /// Year + 1 points for years 1 to 4.
  static int TussleValue(int year);

  void Event_Dismiss();

  Ref<runtime::Label> headerText;
  Ref<runtime::Label> scoreText;
  Ref<runtime::Label> incomeText;
  Ref<runtime::Label> dismissButtonText;
  Ref<SceneObject> banditAdded;
  Ref<SceneObject> incomeContainer;

 private:
  void initialize() override;
};

class TMDEventPromptBehaviour : public TMDChoiceBehaviour<TMDEventPrompt> {
 public:
  void Event_Continue() { Event_Choose(0); }

  Ref<runtime::Label> titleText;
  Ref<runtime::Label> bodyText;
  Ref<runtime::Label> gameText;
  Ref<SceneObject> gameTextArea;
  Ref<theme::PictureView> illustration;
  std::string illustrationPathFormat = "art/tamarind/{}";

 protected:
  void initialize() override;
};

class TMDEventChoicePromptBehaviour : public TMDEventPromptBehaviour {
 public:
  struct ChoiceButton {
    Ref<SceneObject> button;
    Ref<runtime::Label> label;
  };

  void Event_ChoiceClicked(int choice) { Event_Choose(choice); }

  std::vector<ChoiceButton> choiceButtons;

 private:
  void initialize() override;
};

class TMDEventWranglePromptBehaviour : public TMDChoiceBehaviour<TMDEventPrompt> {
 public:
  void Event_ToggleSelected(int value) { cows = value; }
  void Event_Resolve() { Event_Choose(cows); }
  void Event_Back() { Event_Choose(-1); }

 private:
  int cows = 3;
};

class TMDCactusPromptBehaviour : public TMDChoiceBehaviour<TMDCactusPrompt> {
 public:
  void Event_Wrangle() { Event_Choose(CactusResult::Wrangle); }
  void Event_NoWrangle() { Event_Choose(CactusResult::NoWrangle); }

  Ref<runtime::Label> headerText;
  Ref<SceneObject> banditContainer;
  Ref<SceneObject> cowContainer;
  Ref<SceneObject> tokenTemplate;
  Ref<SceneObject> nothingAddedText;
  Ref<runtime::Label> wrangleText;
  Ref<SceneObject> wrangleTextContainer;
  std::vector<Ref<SceneObject>> wrangleButtons;
  Ref<SceneObject> dismissButton;

 private:
  void initialize() override;
  void addTokens(const Ref<SceneObject>& container, int count, const char* flag);
};

// Logs and results.

class TMDPlayerLogsPromptBehaviour : public PromptBehaviour<TMDPlayerLogsPrompt> {
 public:
  void Event_PlayerDetails(const std::shared_ptr<DataComposition>& data);
  void Event_AllCompletedGames();
  void Event_Back();

  Ref<ChildTemplateInstantiator> providerInstantiator;

 private:
  void initialize() override;
  void showNoGames();
  Routine playerDetails(std::string name);

  RoutineHandle noGamesCommand;
  RoutineHandle playerDetailsCommand;
};

/// A player's figures over the player's own rows.
struct PlayerStatistics {
  int gamesPlayed = 0;
  int victories = 0;
  int highestScore = 0;
  int averageScore = 0;
  int highestEndOfYear4Score = 0;
  int perfectHorseshoeGames = 0;
  int highestBuildingScore = 0;
  int highestTombstoneScore = 0;
  int highestAceScore = 0;
  int highestMiningScore = 0;
  int highestSinglePartnerScore = 0;
  int highestTotalPartnerScore = 0;
};
PlayerStatistics StatisticsOf(const TMDPlayerModel& player);

class TMDPlayerDetailsPromptBehaviour : public TMDChoiceBehaviour<TMDPlayerDetailsPrompt> {
 public:
  void Event_CompletedGames() { Event_Choose(PlayerDetailsResult::CompletedGames); }
  void Event_Back() { Event_Choose(PlayerDetailsResult::Back); }

  Ref<runtime::Label> nameText;
  Ref<runtime::Label> gamesPlayedText;
  Ref<runtime::Label> victoriesText;
  Ref<runtime::Label> highestScoreText;
  Ref<runtime::Label> averageScoreText;
  Ref<runtime::Label> highestEndOfYear4ScoreText;
  Ref<runtime::Label> perfectHorseshoeGamesText;
  Ref<runtime::Label> highestBuildingScoreText;
  Ref<runtime::Label> highestTombstoneScoreText;
  Ref<runtime::Label> highestAceScoreText;
  Ref<runtime::Label> highestMiningScoreText;
  Ref<runtime::Label> highestSinglePartnerScoreText;
  Ref<runtime::Label> highestTotalPartnerScoreText;

 private:
  void initialize() override;
};

class TMDCompletedGamesPromptBehaviour : public PromptBehaviour<TMDCompletedGamesPrompt> {
 public:
  void Event_PageForward();
  void Event_PageBack();
  void Event_Dismiss();

  Ref<runtime::Button> pageBackButton;
  Ref<runtime::Button> pageForwardButton;
  Ref<runtime::Label> pageCountText;
  Ref<runtime::Label> gameKindText;
  std::vector<Ref<TMDCompletedGameScoreEntry>> playerScoreEntries;
  int currentGame = 0;

 private:
  void initialize() override;
  void refresh();
};

/// The places of ranked rows: rows equal in total and winner flag share one.
std::vector<int> Placements(const std::vector<PlayerScore>& ranked);

class TMDScoringCompletePromptBehaviour : public PromptBehaviour<TMDScoringCompletePrompt> {
 public:
  struct PlacementBadge {
    Ref<theme::PictureView> image;
    Ref<runtime::Label> text;
    Ref<SceneObject> star;
    Ref<runtime::Animator> animator;
  };

  void Event_ShowBadges();
  void Event_Dismiss();

  std::vector<PlacementBadge> placementBadges;
  std::vector<std::string> badgeSprites;
  std::vector<std::string> placeLocKeys;
  std::vector<Ref<TMDScoringCompleteEntry>> scoreEntries;

 private:
  void initialize() override;
  Routine showBadges();
};

// The campaign's small menus.

class TMDCampaignReadyPromptBehaviour : public TMDChoiceBehaviour<TMDCampaignReadyPrompt> {
 public:
  void Event_Play() { Event_Choose(CampaignReadyResult::Play); }
  void Event_Resign();
  void Event_Back() { Event_Choose(CampaignReadyResult::Back); }

 private:
  Routine confirmResign();

  RoutineHandle resignCommand;
};

class TMDChapterCompletePromptBehaviour : public TMDChoiceBehaviour<TMDChapterCompletePrompt> {
 public:
  void Event_Continue() { Event_Choose(ChapterCompleteResult::Continue); }
  void Event_Restart() { Event_Choose(ChapterCompleteResult::Restart); }
  void Event_MainMenu() { Event_Choose(ChapterCompleteResult::Menu); }

  Ref<SceneObject> continueButton;
  Ref<runtime::Label> menuButtonText;

 private:
  void initialize() override;
};

class TMDNavigablePromptBehaviour : public TMDChoiceBehaviour<TMDNavigablePrompt> {
 public:
  void Event_Continue() { Event_Choose(NavigableResult::Forward); }
  void Event_Back() { Event_Choose(NavigableResult::Back); }
};

using TMDInstructionsPromptBehaviour = TMDChoiceBehaviour<TMDInstructionsPrompt>;
using TMDMenuPromptBehaviour = TMDChoiceBehaviour<TMDMenuPrompt>;

// Renderers of the screens' data.

using hfi::core::data::composition::subscription::VersionedSubscriber;

class TMDCampaignCompleteDataRenderer : public VersionedSubscriber<TMDCampaignCompleteData> {
 public:
  Ref<SceneObject> completionBadge;
  Ref<runtime::Label> playButtonText;
  Ref<runtime::Label> resignButtonText;

 private:
  void dirtyUpdate() override;
};

class TMDCertificateDataRenderer : public VersionedSubscriber<TMDCertificateData> {
 public:
  Ref<runtime::Label> gradeText;
  Ref<runtime::Label> gradeTitleText;
  Ref<runtime::Label> eventTitleText;

 private:
  void dirtyUpdate() override;
};

class TMDChapterScoringDataRenderer : public VersionedSubscriber<TMDChapterScoringData> {
 public:
  struct ScoreTitlePair {
    Ref<runtime::Label> score;
    Ref<runtime::Label> title;
  };

  std::vector<ScoreTitlePair> scoreTitlePairs;

 private:
  void dirtyUpdate() override;
};

class TMDSubheaderRenderer : public VersionedSubscriber<TMDSubheaderData> {
 public:
  Ref<runtime::Label> subheaderText;

 private:
  void dirtyUpdate() override;
};

class TMDPlayerLogDataRenderer : public VersionedSubscriber<TMDPlayerLogData> {
 public:
  Ref<runtime::Label> topScoreText;
  Ref<runtime::Label> victoriesText;

 private:
  void dirtyUpdate() override;
};

class TMDImageRenderer : public VersionedSubscriber<BasicImage> {
 public:
  Ref<theme::PictureView> image;

 private:
  void dirtyUpdate() override;
};

/// Alternating backgrounds of list rows, by the row's place among its siblings.
class TMDIndexImageRenderer : public Component {
 public:
  Ref<theme::PictureView> image;
  std::string oddSprite;
  std::string evenSprite;
  int CachedIndex() const { return cachedIndex; }

 private:
  void Update() override;

  int cachedIndex = -1;
};

}  // namespace tamarind
