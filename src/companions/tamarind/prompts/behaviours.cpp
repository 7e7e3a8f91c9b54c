#include "companions/tamarind/prompts/behaviours.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "companions/tamarind/campaign/campaign_data_controller.h"
#include "companions/tamarind/game/screen_controller.h"
#include "companions/tamarind/game/tmd_data_controller.h"
#include "data/subscriptions/subscription_provider.h"
#include "runtime/animation/animator.h"
#include "runtime/device/application.h"
#include "runtime/ui/label.h"
#include "runtime/ui/widgets/button.h"
#include "runtime/ui/widgets/input_field.h"
#include "theme/parts/graphics.h"

namespace tamarind {

using hfi::core::data::composition::subscription::SubscriptionProvider;
using Tessel::utils::localization::LocalizedString;

namespace {

TMDScreenController& Screen() { return Finder::FindOrThrow<TMDScreenController>(); }

void SetLabel(const Ref<runtime::Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}

void SetNumber(const Ref<runtime::Label>& label, int value) {
  if (label) label->SetLiteralText(std::to_string(value));
}

/// Shows a notice in the curtain scope, unless the last one is still up.
void ShowError(RoutineHandle& handle, Component& owner, const std::string& messageKey,
               const std::string& titleKey) {
  if (handle.IsRunning()) return;
  handle = owner.StartRoutine([](std::string message, std::string title) -> Routine {
    co_yield Display(Screen().CurtainScope(), MakeErrorPrompt(message, title));
  }(messageKey, titleKey));
}

std::string NameOf(const std::shared_ptr<DataComposition>& data) {
  const auto name = data ? data->TryGetOne<BasicName>() : nullptr;
  return name ? name->Name() : std::string();
}

}  // namespace

std::string ArtPath(std::string_view imageName) { return fmt::format("art/tamarind/{}", imageName); }

std::shared_ptr<FlavoredDismissablePrompt> MakeErrorPrompt(const std::string& messageKey,
                                                           const std::string& titleKey) {
  return std::make_shared<FlavoredDismissablePrompt>(std::optional<LocalizedString>(messageKey),
                                                     std::optional<LocalizedString>(titleKey),
                                                     Flavors{"TMDError"});
}

void FillList(ChildTemplateInstantiator& list, const Compositions& entries,
              const std::function<void(std::shared_ptr<DataComposition>)>& onPress) {
  list.RemoveChildren();
  for (const std::shared_ptr<DataComposition>& entry : entries) {
    const Ref<TMDListRow> row = list.Instantiate<TMDListRow>();
    row->sceneObject().SetActive(true);
    row->data = entry;
    row->onPress = onPress;
    row->sceneObject().GetOrAddComponent<SubscriptionProvider>().SetData(entry);
  }
}

void TMDLandingPromptBehaviour::initialize() {
  screenController = Finder::FindOrThrow<TMDScreenController>();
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
  if (!Scores().GameInProgressExists()) {
    if (!chooseNumPlayersCommand.IsRunning()) chooseNumPlayersCommand = StartRoutine(chooseNumPlayers());
    co_return;
  }
  const auto question = std::make_shared<TMDContinueScoringPrompt>();
  co_yield Display(screenController->PopupScope(), question);
  if (!question->Resolved()) co_return;
  if (question->Result() == ContinueScoringResult::ExistingGame) {
    Scores().PrepareResumeGameInProgress();
    resolve(LandingResult::Score);
  } else if (question->Result() == ContinueScoringResult::NewGame && !chooseNumPlayersCommand.IsRunning()) {
    chooseNumPlayersCommand = StartRoutine(chooseNumPlayers());
  }
}

Routine TMDLandingPromptBehaviour::chooseNumPlayers() {
  const auto question = std::make_shared<TMDNumPlayersPrompt>();
  co_yield Display(screenController->PopupScope(), question);
  if (!question->Resolved() || question->Result() <= 0) co_return;
  Scores().StartNewGame(question->Result());
  Scores().PersistGameInProgress();
  resolve(LandingResult::Score);
}

void TMDSaveSelectPromptBehaviour::initialize() {
  if (providerInstantiator) {
    FillList(*providerInstantiator, Prompt()->PromptData,
             [self = Ref(*this)](const std::shared_ptr<DataComposition>& data) {
               if (self) self->Event_Resolve(data);
             });
  }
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
  if (name.empty() || std::ranges::find(taken, name) != taken.end()) return false;
  // The name is a file's: it may not lead out of the folder, and a dot would cut it short when listed.
  return name.find_first_of("/\\.") == std::string::npos;
}

void TMDNewSavePromptBehaviour::Update() {
  if (submitButton && input) submitButton->SetInteractable(!input->Text().empty());
}

void TMDNewSavePromptBehaviour::Event_Resolve() {
  if (!input || input->Text().empty() || Prompt()->Resolved()) return;
  const std::string name = input->Text();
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
  if (headerText) headerText->SetText(L::LT("TMD.playerselect.prompt.header", Prompt()->PlayerIndex + 1));
  refill();
}

void TMDPlayerSelectPromptBehaviour::refill() {
  if (!providerInstantiator) return;
  FillList(*providerInstantiator, Prompt()->PromptData,
           [self = Ref(*this)](const std::shared_ptr<DataComposition>& data) {
             if (self) self->Event_SelectPlayer(data);
           });
  for (const Ref<SceneObject>& child : providerInstantiator->sceneObject().Children()) {
    if (const Ref<TMDListRow> row = child->GetComponent<TMDListRow>(); row && row->animator) {
      row->animator->SetBool("Selected", selectedPlayer && NameOf(row->data) == *selectedPlayer);
    }
  }
}

void TMDPlayerSelectPromptBehaviour::Update() {
  if (addPlayerButton && playerNameInput) addPlayerButton->SetInteractable(!playerNameInput->Text().empty());
  if (submitButton) submitButton->SetInteractable(selectedPlayer.has_value());
}

void TMDPlayerSelectPromptBehaviour::Event_AddPlayer() {
  if (!playerNameInput || playerNameInput->Text().empty()) return;
  const std::string name = playerNameInput->Text();
  std::vector<TMDPlayerModel>& players = Scores().GetAllPlayers();
  if (std::ranges::find(players, name, &TMDPlayerModel::playerName) != players.end()) {
    ShowError(invalidPlayerNameCommand, *this, "TMD.error.prompt.invalidname.header",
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

void TMDTusslePromptBehaviour::initialize() {
  if (headerText) headerText->SetText(L::LT("TMD.tussle.prompt.header", Prompt()->Year));
}

int TMDTussleResultsPromptBehaviour::TussleValue(int year) { return year >= 1 && year <= 4 ? year + 1 : 0; }

void TMDTussleResultsPromptBehaviour::initialize() {
  const TMDTussleResultsPrompt& shown = *Prompt();
  const int value = TussleValue(shown.Year);
  const int doubled = shown.Chapter == 3 || shown.Chapter == 6 ? 2 * value : value;
  const char* scoreKey =
      shown.Year == 4 ? "TMD.tussleresults.prompt.score" : "TMD.tussleresults.prompt.scorebandit";
  switch (shown.Result) {
    case TussleResult::Lost:
      SetLabel(headerText, L::LT("TMD.tussleresults.prompt.lost.header"));
      SetLabel(scoreText, L::LT("TMD.tussleresults.prompt.lose", value));
      if (banditAdded) banditAdded->SetActive(shown.Year < 4);
      break;
    case TussleResult::Won:
      SetLabel(headerText, L::LT("TMD.tussleresults.prompt.won.header"));
      SetLabel(scoreText, L::LT(scoreKey, doubled));
      if (banditAdded) banditAdded->SetActive(false);
      break;
    default:
      SetLabel(headerText, L::LT("TMD.tussleresults.prompt.tied.header"));
      SetLabel(scoreText, L::LT(scoreKey, doubled));
      if (banditAdded) banditAdded->SetActive(shown.Year < 4);
      break;
  }
  const bool income = !shown.IsExtra && shown.Year <= 3;
  if (incomeContainer) incomeContainer->SetActive(income);
  if (income) {
    SetLabel(incomeText, L::LT(shown.Year == 3 ? "TMD.tussleresults.prompt.takeincomeor"
                                               : "TMD.tussleresults.prompt.takeincome"));
  }
  SetLabel(dismissButtonText, L::LT(shown.IsExtra    ? "generic.ok"
                                    : shown.Year > 3 ? "TMD.tussleresults.prompt.proceedtoscoring"
                                                     : "TMD.tussleresults.prompt.beginnextyear"));
}

void TMDTussleResultsPromptBehaviour::Event_Dismiss() {
  if (Prompt()) Prompt()->Dismiss();
}

void TMDEventPromptBehaviour::initialize() {
  const EventDefinition& event = Prompt()->Event;
  SetLabel(titleText, L::LT(event.effectTitleKey));
  SetLabel(bodyText, L::LT(event.effectFlavorTextKey));
  SetLabel(gameText, L::LT(event.effectGameTextKey));
  if (gameTextArea) gameTextArea->SetActive(!event.effectGameTextKey.empty());
  if (!illustration) return;
  illustration->sceneObject().SetActive(!event.effectImageName.empty());
  if (!event.effectImageName.empty())
    illustration->Load(fmt::format(fmt::runtime(illustrationPathFormat), event.effectImageName));
}

void TMDEventChoicePromptBehaviour::initialize() {
  TMDEventPromptBehaviour::initialize();
  const std::vector<std::string>& keys = Prompt()->Event.choiceButtonKeys;
  for (std::size_t index = 0; index < choiceButtons.size(); ++index) {
    const bool shown = index < keys.size();
    choiceButtons[index].button->SetActive(shown);
    if (shown) SetLabel(choiceButtons[index].label, L::LT(keys[index]));
  }
}

void TMDCactusPromptBehaviour::initialize() {
  const TMDCactusPrompt& shown = *Prompt();
  SetLabel(headerText, L::LT("TMD.cactus.prompt.header", shown.Turn));
  const bool offersWrangle = shown.CowsAdded >= 1 && shown.TotalCows >= 4;
  if (offersWrangle) SetLabel(wrangleText, L::LT("TMD.cactus.prompt.wrangle", shown.TotalCows));
  if (wrangleTextContainer) wrangleTextContainer->SetActive(offersWrangle);
  for (const Ref<SceneObject>& button : wrangleButtons)
    button->SetActive(offersWrangle);
  if (dismissButton) dismissButton->SetActive(!offersWrangle);
  if (nothingAddedText) {
    nothingAddedText->SetActive(shown.BanditsAdded == 0 && shown.BulletsAdded == 0 && shown.CowsAdded == 0);
  }
  addTokens(banditContainer, shown.BanditsAdded, "Bandit");
  addTokens(banditContainer, shown.BulletsAdded, "Bullet");
  addTokens(cowContainer, shown.CowsAdded, "Cow");
}

void TMDCactusPromptBehaviour::addTokens(const Ref<SceneObject>& container, int count, const char* flag) {
  if (!container || !tokenTemplate) return;
  for (int token = 0; token < count; ++token) {
    SceneObject& made = runtime::Instantiate(*tokenTemplate, container);
    made.SetActive(true);
    if (const Ref<runtime::Animator> animator = made.GetComponent<runtime::Animator>())
      animator->SetBool(flag, true);
  }
}

void TMDPlayerLogsPromptBehaviour::initialize() {
  if (providerInstantiator) {
    FillList(*providerInstantiator, Prompt()->PromptData,
             [self = Ref(*this)](const std::shared_ptr<DataComposition>& data) {
               if (self) self->Event_PlayerDetails(data);
             });
  }
}

void TMDPlayerLogsPromptBehaviour::showNoGames() {
  ShowError(noGamesCommand, *this, "TMD.error.prompt.nogames.header", "TMD.error.prompt.nogames.body");
}

void TMDPlayerLogsPromptBehaviour::Event_AllCompletedGames() {
  std::vector<TMDGameModel> games = Scores().GetAllGames();
  if (games.empty()) {
    showNoGames();
  } else if (!Prompt()->Resolved()) {
    Prompt()->Resolve(std::move(games));
  }
}

void TMDPlayerLogsPromptBehaviour::Event_Back() {
  if (!Prompt()->Resolved()) Prompt()->Resolve(std::nullopt);
}

void TMDPlayerLogsPromptBehaviour::Event_PlayerDetails(const std::shared_ptr<DataComposition>& data) {
  if (playerDetailsCommand.IsRunning()) return;
  playerDetailsCommand = StartRoutine(playerDetails(NameOf(data)));
}

Routine TMDPlayerLogsPromptBehaviour::playerDetails(std::string name) {
  const std::vector<TMDPlayerModel>& players = Scores().GetAllPlayers();
  const auto player = std::ranges::find(players, name, &TMDPlayerModel::playerName);
  if (player == players.end()) co_return;
  const auto details = std::make_shared<TMDPlayerDetailsPrompt>(*player);
  co_yield Display(Screen().PopupScope(), details);
  if (!details->Resolved() || details->Result() != PlayerDetailsResult::CompletedGames) co_return;
  if (details->PlayerModel.games.empty()) {
    showNoGames();
  } else if (!Prompt()->Resolved()) {
    Prompt()->Resolve(details->PlayerModel.games);
  }
}

PlayerStatistics StatisticsOf(const TMDPlayerModel& player) {
  PlayerStatistics figures{.gamesPlayed = static_cast<int>(player.games.size())};
  std::int64_t sum = 0;
  for (const TMDGameModel& game : player.games) {
    const auto row = std::ranges::find(game.playerScores, player.playerName, &PlayerScore::playerName);
    if (row == game.playerScores.end()) continue;
    if (row->winner) ++figures.victories;
    sum += row->totalScore;
    figures.highestScore = std::max(figures.highestScore, row->totalScore);
    figures.highestEndOfYear4Score = std::max(figures.highestEndOfYear4Score, row->endOfYear4Score);
    if (row->horseshoes == 0) ++figures.perfectHorseshoeGames;
    figures.highestBuildingScore = std::max(figures.highestBuildingScore, row->buildings);
    figures.highestTombstoneScore = std::max(figures.highestTombstoneScore, row->tombstones);
    figures.highestAceScore = std::max(figures.highestAceScore, row->acesTotal);
    figures.highestMiningScore = std::max(figures.highestMiningScore, row->mining);
    figures.highestSinglePartnerScore =
        std::max({figures.highestSinglePartnerScore, row->firstPartner, row->secondPartner});
    figures.highestTotalPartnerScore = std::max(figures.highestTotalPartnerScore, row->partnerTotal);
  }
  if (figures.gamesPlayed > 0) {
    // Halves go to the even neighbour.
    figures.averageScore = static_cast<int>(std::nearbyint(static_cast<double>(sum) / figures.gamesPlayed));
  }
  return figures;
}

void TMDPlayerDetailsPromptBehaviour::initialize() {
  const PlayerStatistics figures = StatisticsOf(Prompt()->PlayerModel);
  if (nameText) nameText->SetLiteralText(Prompt()->PlayerModel.playerName);
  SetNumber(gamesPlayedText, figures.gamesPlayed);
  SetNumber(victoriesText, figures.victories);
  SetNumber(highestScoreText, figures.highestScore);
  SetNumber(averageScoreText, figures.averageScore);
  SetNumber(highestEndOfYear4ScoreText, figures.highestEndOfYear4Score);
  SetNumber(perfectHorseshoeGamesText, figures.perfectHorseshoeGames);
  SetNumber(highestBuildingScoreText, figures.highestBuildingScore);
  SetNumber(highestTombstoneScoreText, figures.highestTombstoneScore);
  SetNumber(highestAceScoreText, figures.highestAceScore);
  SetNumber(highestMiningScoreText, figures.highestMiningScore);
  SetNumber(highestSinglePartnerScoreText, figures.highestSinglePartnerScore);
  SetNumber(highestTotalPartnerScoreText, figures.highestTotalPartnerScore);
}

void TMDCompletedGamesPromptBehaviour::initialize() {
  currentGame = 0;
  refresh();
}

void TMDCompletedGamesPromptBehaviour::refresh() {
  const std::vector<TMDGameModel>& games = Prompt()->Games;
  const int count = static_cast<int>(games.size());
  if (pageBackButton) pageBackButton->SetInteractable(currentGame > 0);
  if (pageForwardButton) pageForwardButton->SetInteractable(currentGame + 1 < count);
  if (pageCountText) pageCountText->SetText(L::LT("roster.games.crumbs", currentGame + 1, count));
  if (currentGame >= count) return;
  const TMDGameModel& game = games[static_cast<std::size_t>(currentGame)];
  if (gameKindText) {
    gameKindText->SetText(game.chapter > 0 ? L::LT("TMD.completedgames.chapter", game.chapter)
                                           : L::LT("TMD.completedgames.standalone"));
  }
  for (std::size_t index = 0; index < playerScoreEntries.size(); ++index) {
    if (index < game.playerScores.size()) {
      playerScoreEntries[index]->Init(game.playerScores[index]);
    } else {
      playerScoreEntries[index]->Disable();
    }
  }
}

void TMDCompletedGamesPromptBehaviour::Event_PageForward() {
  if (currentGame + 1 >= std::ssize(Prompt()->Games)) return;
  ++currentGame;
  refresh();
}

void TMDCompletedGamesPromptBehaviour::Event_PageBack() {
  if (currentGame <= 0) return;
  --currentGame;
  refresh();
}

void TMDCompletedGamesPromptBehaviour::Event_Dismiss() { Prompt()->Dismiss(); }

std::vector<int> Placements(const std::vector<PlayerScore>& ranked) {
  std::vector<int> places;
  int place = 0;
  int group = 1;
  for (std::size_t index = 0; index < ranked.size(); ++index) {
    if (index > 0) {
      const PlayerScore& before = ranked[index - 1];
      if (ranked[index].totalScore == before.totalScore && ranked[index].winner == before.winner) {
        ++group;
      } else {
        place += group;
        group = 1;
      }
    }
    places.push_back(place);
  }
  return places;
}

void TMDScoringCompletePromptBehaviour::initialize() {
  const std::vector<PlayerScore>& rows = Prompt()->PlayerScores;
  const std::vector<int> places = Placements(rows);
  for (std::size_t index = 0; index < scoreEntries.size(); ++index) {
    const PlacementBadge* badge = index < placementBadges.size() ? &placementBadges[index] : nullptr;
    if (index >= rows.size()) {
      scoreEntries[index]->sceneObject().SetActive(false);
      if (badge && badge->image) badge->image->sceneObject().SetActive(false);
      continue;
    }
    scoreEntries[index]->Init(rows[index]);
    if (!badge) continue;
    const auto place = static_cast<std::size_t>(places[index]);
    if (badge->image) {
      badge->image->sceneObject().SetActive(place < badgeSprites.size());
      if (place < badgeSprites.size()) badge->image->Load(badgeSprites[place]);
    }
    if (badge->text && place < placeLocKeys.size()) badge->text->SetText(L::LT(placeLocKeys[place]));
    if (badge->star) badge->star->SetActive(place == 0);
  }
  Event_ShowBadges();
}

void TMDScoringCompletePromptBehaviour::Event_ShowBadges() { StartRoutine(showBadges()); }

Routine TMDScoringCompletePromptBehaviour::showBadges() {
  constexpr double kBadgeSeconds = 0.25;
  for (auto badge = placementBadges.rbegin(); badge != placementBadges.rend(); ++badge) {
    if (!badge->image || !badge->image->sceneObject().ActiveSelf() || !badge->animator) continue;
    badge->animator->SetTrigger("Show");
    co_yield WaitForSeconds(kBadgeSeconds);
  }
}

void TMDScoringCompletePromptBehaviour::Event_Dismiss() { Prompt()->Dismiss(); }

void TMDCampaignReadyPromptBehaviour::Event_Resign() {
  if (resignCommand.IsRunning()) return;
  resignCommand = StartRoutine(confirmResign());
}

Routine TMDCampaignReadyPromptBehaviour::confirmResign() {
  const auto question = std::make_shared<ConfirmOrCancelPrompt>(
      "TMD.resign.title", "TMD.resign.body", "generic.yes", "generic.no", Flavors{"Tamarind"});
  co_yield Display(Screen().PopupScope(), question);
  if (question->Result()) Event_Choose(CampaignReadyResult::Resign);
}

void TMDChapterCompletePromptBehaviour::initialize() {
  const bool last = Campaign().chapterNumber == std::ssize(Campaign().campaignDefinition.chapters);
  if (continueButton) continueButton->SetActive(!last);
  SetLabel(menuButtonText, L::LT(last ? "TMD.chaptercomplete.button.completecampaign" : "main.menu"));
}

void TMDCampaignCompleteDataRenderer::dirtyUpdate() {
  const bool complete = Model()->Complete;
  if (completionBadge) completionBadge->SetActive(complete);
  SetLabel(playButtonText, L::LT(complete ? "TMD.campaignready.button.viewcertificate" : "generic.play"));
  SetLabel(resignButtonText, L::LT(complete ? "TMD.campaignready.button.delete" : "button.resign"));
}

void TMDCertificateDataRenderer::dirtyUpdate() {
  SetLabel(gradeText, L::LT("TMD.certificate.prompt.grade", Model()->Grade));
  SetLabel(gradeTitleText, L::LT(Model()->GradeTitle));
  SetLabel(eventTitleText, L::LT(Model()->EventTitle));
  if (eventTitleText && eventTitleText->sceneObject().Parent()) {
    eventTitleText->sceneObject().Parent()->SetActive(!Model()->EventTitle.empty());
  }
}

void TMDChapterScoringDataRenderer::dirtyUpdate() {
  const std::vector<TitleRange>& chart = Model()->TitleChart;
  for (std::size_t index = 0; index < chart.size() && index < scoreTitlePairs.size(); ++index) {
    SetLabel(scoreTitlePairs[index].score, fmt::format("{}+", chart[index].minPoints));
    SetLabel(scoreTitlePairs[index].title, L::LT("TMD.title." + TitleName(chart[index].title)));
  }
}

void TMDSubheaderRenderer::dirtyUpdate() {
  if (subheaderText) subheaderText->SetLiteralText(Model()->Text);
}

void TMDPlayerLogDataRenderer::dirtyUpdate() {
  SetNumber(topScoreText, Model()->TopScore);
  SetNumber(victoriesText, Model()->Victories);
}

void TMDImageRenderer::dirtyUpdate() {
  if (!image) return;
  image->sceneObject().SetActive(!Model()->ImageName.empty());
  if (!Model()->ImageName.empty()) image->Load(ArtPath(Model()->ImageName));
}

void TMDIndexImageRenderer::Update() {
  const int index = sceneObject().SiblingIndex();
  if (index == cachedIndex) return;
  cachedIndex = index;
  if (image) image->Load(index % 2 == 1 ? oddSprite : evenSprite);
}

}  // namespace tamarind
