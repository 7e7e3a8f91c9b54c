/*
 * Takes the player from the landing to a campaign or a score sheet by way of small questions. Each
 * behaviour resolves its own prompt, and whoever displayed that prompt acts on the answer.
 * Follow-up questions run as routines whose handles keep a second press from opening the same
 * question twice.
 */
#pragma once

// The landing, the saved campaigns and the players.

#include "companions/tamarind/prompts/behaviours.h"

namespace tamarind {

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
  // Asks whether to go on only if a game is in progress, and otherwise moves straight to the
  // number of players. Choosing the existing game prepares it before the landing resolves to
  // Score; backing out leaves the landing open.
  Routine continueScoring();
  // An answer of 0 or less changes nothing. Otherwise the new game is started and stored before
  // the landing resolves.
  Routine chooseNumPlayers();

  Ref<TMDScoreDataController> scoreController;
  Ref<TMDScreenController> screenController;
  RoutineHandle continueScoringCommand;
  // Separate from the handle above, because continueScoring starts this routine and ends without
  // waiting for it.
  RoutineHandle chooseNumPlayersCommand;
};

class TMDContinueScoringPromptBehaviour : public TMDChoiceBehaviour<TMDContinueScoringPrompt> {
 public:
  void Event_NewGame() { Event_Choose(ContinueScoringResult::NewGame); }
  void Event_ExistingGame() { Event_Choose(ContinueScoringResult::ExistingGame); }
  void Event_Back() { Event_Choose(ContinueScoringResult::Back); }
};

/// Answers with the number of players that the pressed control passes; 0 or less goes back.
class TMDNumPlayersPromptBehaviour : public TMDChoiceBehaviour<TMDNumPlayersPrompt> {
 public:
  void Event_Resolve(int numPlayers) { Event_Choose(numPlayers); }
};

class TMDSaveSelectPromptBehaviour : public PromptBehaviour<TMDSaveSelectPrompt> {
 public:
  // Answers with the row's name, whereas Event_Back answers with nullopt.
  void Event_Resolve(const std::shared_ptr<DataComposition>& data);
  void Event_Back();
  void Event_NewSave();

  Ref<ChildTemplateInstantiator> providerInstantiator;
  Ref<runtime::Button> newSaveButton;

 private:
  void initialize() override;
  // Resolves the list with the new name; a cancelled or empty one leaves the list open.
  Routine newSave();

  RoutineHandle newSaveCommand;
};

/// Whether a typed name can name a new campaign file: one that `companions::IsUsableSaveName` takes, and
/// not taken.
bool IsValidSaveName(const std::string& name, const std::vector<std::string>& taken);

class TMDNewSavePromptBehaviour : public PromptBehaviour<TMDNewSavePrompt> {
 public:
  void Event_Resolve();
  void Event_Cancel();

  Ref<runtime::InputField> input;
  Ref<runtime::Button> submitButton;

 private:
  // Enables the button for any text that isn't blank. Whether the name is usable and free is
  // checked only on submitting.
  void Update() override;

  RoutineHandle invalidSaveNameCommand;
};

class TMDPlayerSelectPromptBehaviour : public PromptBehaviour<TMDPlayerSelectPrompt> {
 public:
  void Event_AddPlayer();
  // Works as a toggle: pressing the chosen player again clears the choice.
  void Event_SelectPlayer(const std::shared_ptr<DataComposition>& data);
  void Event_Resolve();
  void Event_Back();

  static constexpr const char* headerLocKey = "TMD.playerselect.prompt.header";

  Ref<runtime::Label> headerText;
  Ref<ChildTemplateInstantiator> providerInstantiator;
  Ref<runtime::InputField> playerNameInput;
  Ref<runtime::Button> addPlayerButton;
  Ref<runtime::Button> submitButton;
  /// Shown while the list offers nobody.
  Ref<SceneObject> emptyNotice;

 private:
  void initialize() override;
  void Update() override;
  // Call after any change to the players or the choice, since it rebuilds the rows and marks the
  // chosen one.
  void refill();

  // Held by name rather than by row, so the choice outlives each rebuild.
  std::optional<std::string> selectedPlayer;
  RoutineHandle invalidPlayerNameCommand;
};

}  // namespace tamarind
