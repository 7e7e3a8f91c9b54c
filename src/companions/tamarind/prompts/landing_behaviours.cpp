#include "companions/tamarind/prompts/landing_behaviours.h"

#include <algorithm>

#include "companions/tamarind/campaign/campaign_data_controller.h"
#include "companions/tamarind/game/screen_controller.h"
#include "companions/tamarind/game/tmd_data_controller.h"
#include "foundation/util/list_util.h"
#include "input/context/context_creators.h"
#include "runtime/animation/animator.h"
#include "runtime/core/unicode.h"
#include "runtime/device/application.h"
#include "runtime/ui/events/event_system.h"
#include "runtime/ui/label.h"
#include "runtime/ui/widgets/button.h"
#include "runtime/ui/widgets/input_field.h"

namespace tamarind {

using Utils::ListUtil::Contains;

void TMDLandingPromptBehaviour::initialize() {
  scoreController = Scores();
  screenController = Screen();
}

void TMDLandingPromptBehaviour::Event_Info() { runtime::Application::OpenUrl(webSiteURL); }

void TMDLandingPromptBehaviour::resolve(int result) {
  if (Prompt() && !Prompt()->Resolved()) Prompt()->Resolve(result);
}

void TMDLandingPromptBehaviour::Event_Score() {
  if (continueScoringCommand.IsRunning()) return;
  continueScoringCommand = StartRoutine(continueScoring());
}

Routine TMDLandingPromptBehaviour::continueScoring() {
  if (!scoreController->GameInProgressExists()) {
    if (!chooseNumPlayersCommand.IsRunning()) chooseNumPlayersCommand = StartRoutine(chooseNumPlayers());
    co_return;
  }
  const auto question = std::make_shared<TMDContinueScoringPrompt>();
  co_yield Display(screenController->PopupScope(), question);
  if (!question->Resolved()) co_return;
  if (question->Result() == ContinueScoringResult::ExistingGame) {
    scoreController->PrepareResumeGameInProgress();
    resolve(LandingResult::Score);
  } else if (question->Result() == ContinueScoringResult::NewGame && !chooseNumPlayersCommand.IsRunning()) {
    chooseNumPlayersCommand = StartRoutine(chooseNumPlayers());
  }
}

Routine TMDLandingPromptBehaviour::chooseNumPlayers() {
  const auto question = std::make_shared<TMDNumPlayersPrompt>();
  co_yield Display(screenController->PopupScope(), question);
  if (!question->Resolved() || question->Result() <= 0) co_return;
  scoreController->StartNewGame(question->Result());
  // Where the disk refuses the new game, the game before stays on it and the table scores all the same.
  runtime::RunLogged([this] { scoreController->PersistGameInProgress(); }, this);
  resolve(LandingResult::Score);
}

void TMDSaveSelectPromptBehaviour::initialize() {
  if (!providerInstantiator) return;
  const std::vector<Ref<runtime::Selectable>> rows = FillList(
      *providerInstantiator, Prompt()->PromptData,
      [self = Ref(*this)](const std::shared_ptr<DataComposition>& data) {
        if (self) self->Event_Resolve(data);
      },
      newSaveButton);
  // A player with campaigns most likely goes on with one: the keys and the pad start on the first, which is
  // unfinished where any is, and on New campaign only while there is none. The rows are made after the
  // screen, which could name only the button as its start.
  if (!rows.empty()) hfi::core::input::StartKeysAt(sceneObject(), rows.front());
}

void TMDSaveSelectPromptBehaviour::Event_Resolve(const std::shared_ptr<DataComposition>& data) {
  if (!Prompt()->Resolved()) Prompt()->Resolve(NameOf(data));
}

void TMDSaveSelectPromptBehaviour::Event_Back() {
  if (!Prompt()->Resolved()) Prompt()->Resolve(std::nullopt);
}

void TMDSaveSelectPromptBehaviour::Event_NewSave() {
  if (newSaveCommand.IsRunning()) return;
  newSaveCommand = StartRoutine(newSave());
}

Routine TMDSaveSelectPromptBehaviour::newSave() {
  const auto question = std::make_shared<TMDNewSavePrompt>();
  co_yield Display(Screen().PopupScope(), question);
  if (question->Resolved() && question->Result() && !question->Result()->empty() && !Prompt()->Resolved()) {
    Prompt()->Resolve(question->Result());
  }
}

bool IsValidSaveName(const std::string& name, const std::vector<std::string>& taken) {
  return companions::IsUsableSaveName(name) && !Contains(taken, name);
}

void TMDNewSavePromptBehaviour::Update() {
  if (submitButton && input) submitButton->SetInteractable(!runtime::unicode::Trim(input->Text()).empty());
}

void TMDNewSavePromptBehaviour::Event_Resolve() {
  if (!input || Prompt()->Resolved()) return;
  // As with a player's name, the spaces around it are no part of it: a campaign of spaces alone would be
  // listed without a name, and "Kit " beside Kit as if they were one.
  const std::string name(runtime::unicode::Trim(input->Text()));
  if (name.empty()) return;
  if (!IsValidSaveName(name, Campaign().GetSaveFileNames())) {
    ShowError(invalidSaveNameCommand, *this, "TMD.error.prompt.invalidname.header",
              "TMD.error.prompt.invalidname.body");
    return;
  }
  Prompt()->Resolve(name);
}

void TMDNewSavePromptBehaviour::Event_Cancel() {
  if (!Prompt()->Resolved()) Prompt()->Resolve(std::nullopt);
}

void TMDPlayerSelectPromptBehaviour::initialize() {
  ShowKey(headerText, headerLocKey, Prompt()->PlayerIndex + 1);
  refill();
}

void TMDPlayerSelectPromptBehaviour::refill() {
  if (emptyNotice) emptyNotice->SetActive(Prompt()->PromptData.empty());
  if (!providerInstantiator) return;
  // The rows are made anew: the keys and the pad stay on the player whose row they were on.
  const Ref<runtime::EventSystem> events = runtime::EventSystem::Current();
  const Ref<SceneObject> selected = events ? events->SelectedObject() : nullptr;
  const Ref<TMDListRow> selectedRow = selected && selected->Parent() == &providerInstantiator->sceneObject()
                                          ? selected->GetComponent<TMDListRow>()
                                          : nullptr;
  const std::optional<std::string> selectedName =
      selectedRow ? std::optional(NameOf(selectedRow->data)) : std::nullopt;
  // Down from the last row, once a player is chosen, leads to Choose.
  FillList(
      *providerInstantiator, Prompt()->PromptData,
      [self = Ref(*this)](const std::shared_ptr<DataComposition>& data) {
        if (self) self->Event_SelectPlayer(data);
      },
      submitButton);
  for (const Ref<SceneObject>& child : providerInstantiator->sceneObject().Children()) {
    const Ref<TMDListRow> row = child->GetComponent<TMDListRow>();
    if (!row) continue;
    if (row->animator) {
      row->animator->SetBool("Selected", selectedPlayer && NameOf(row->data) == *selectedPlayer);
    }
    if (selectedName && NameOf(row->data) == *selectedName) events->SetSelectedObject(child);
  }
}

void TMDPlayerSelectPromptBehaviour::Update() {
  if (addPlayerButton && playerNameInput)
    addPlayerButton->SetInteractable(!runtime::unicode::Trim(playerNameInput->Text()).empty());
  if (submitButton) submitButton->SetInteractable(selectedPlayer.has_value());
}

void TMDPlayerSelectPromptBehaviour::Event_AddPlayer() {
  if (!playerNameInput) return;
  // Spaces around a name are no part of it: "Bob " is Bob, and a name of spaces alone is none.
  const std::string name(runtime::unicode::Trim(playerNameInput->Text()));
  if (name.empty()) return;
  std::vector<TMDPlayerModel>& players = Scores().GetAllPlayers();
  if (std::ranges::find(players, name, &TMDPlayerModel::playerName) != players.end()) {
    // A player's name may hold any character, so its message speaks only of the name being taken.
    ShowError(invalidPlayerNameCommand, *this, "TMD.error.prompt.playername.header",
              "TMD.error.prompt.invalidname.body");
    return;
  }
  Scores().AddPlayer(name);
  Prompt()->PromptData.push_back(DataComposition::Create(std::make_shared<BasicName>(name)));
  playerNameInput->SetText("");
  refill();
}

void TMDPlayerSelectPromptBehaviour::Event_SelectPlayer(const std::shared_ptr<DataComposition>& data) {
  const std::string name = NameOf(data);
  if (selectedPlayer == name) {
    selectedPlayer.reset();
  } else {
    selectedPlayer = name;
  }
  refill();
}

void TMDPlayerSelectPromptBehaviour::Event_Resolve() {
  if (selectedPlayer && !Prompt()->Resolved()) Prompt()->Resolve(selectedPlayer);
}

void TMDPlayerSelectPromptBehaviour::Event_Back() {
  if (!Prompt()->Resolved()) Prompt()->Resolve(std::nullopt);
}

}  // namespace tamarind
