/*
 * Registers each screen of the companion under a name, together with the scene it needs and an
 * action that brings it to a certain state. The helpers above Register make that state by going
 * through the data manager: they seat players, draw encounters, file a finished game or start a
 * campaign, with fixed names and the first entries of the content. The screen controller then
 * shows the view, and where needed a step of it is called directly. Data is set up before the view
 * that reads it is shown, and that order has to be kept.
 */
#include <algorithm>

#include "companions/barrow/barrow.h"
#include "companions/barrow/data_manager.h"
#include "companions/barrow/screens/views.h"
#include "companions/barrow/views/board_generator.h"
#include "companions/barrow/views/campaign.h"
#include "companions/barrow/views/campaign_encounter_view.h"
#include "companions/barrow/views/campaign_score_sheet.h"
#include "companions/barrow/views/campaign_steps.h"
#include "companions/barrow/views/end_game_view.h"
#include "companions/barrow/views/gameplay.h"
#include "companions/barrow/views/landing.h"
#include "companions/barrow/views/player_select.h"
#include "companions/barrow/views/roster.h"
#include "companions/barrow/views/score_dialogs.h"
#include "companions/barrow/views/score_sheet.h"
#include "companions/barrow/views/screen_controller.h"
#include "companions/barrow/views/solo.h"
#include "companions/framework/screens/scene.h"
#include "theme/screen_registry.h"

namespace barrow {
namespace {

/// A game for two, with its encounter drawn.
void SeatTwo() {
  BarrowDataManager& data = Data();
  const auto& pieces = data.Content().pieces;
  // Both seats use the unnamed player, so nobody is added to the roster. The content must have at
  // least two pieces.
  data.startNewGame({{true, &pieces.at(0), data.unnamedPlayer}, {true, &pieces.at(1), data.unnamedPlayer}});
  // The game is started first, because the encounter is kept in the game in progress. The front of
  // the list is taken, so the expansion must have at least one encounter.
  data.InitializeEncounter(data.selectedExpansion->encounters.front());
}

// The same as SeatTwo for one player, with an encounter from the expansion's separate list for
// solo games.
void SeatSolo() {
  BarrowDataManager& data = Data();
  data.startNewGame({{true, &data.Content().pieces.at(0), data.unnamedPlayer}});
  data.InitializeSoloEncounter(data.selectedExpansion->soloEncounters.front());
}

// Takes the step as a pointer to a member, so one function can open any step with this signature.
// The step gets nullptr because there is no earlier view to take over from.
void Multiplayer(void (MultiplayerGameplay::*step)(GameView*)) {
  SeatTwo();
  const Ref<MultiplayerGameplay> gameplay =
      Screen().Show<MultiplayerGameplay>(Screen().gameplayMultiplayerName);
  (*gameplay.*step)(nullptr);
}

// The counterpart of Multiplayer for a solo game: seat, show, then call the step on the view that
// was shown.
void Solo(void (SoloGameplay::*step)(GameView*)) {
  SeatSolo();
  const Ref<SoloGameplay> gameplay = Screen().Show<SoloGameplay>(Screen().gameplaySoloName);
  (*gameplay.*step)(nullptr);
}

/// A game for two come back to the attack with the longest name.
void ResumeAtLongestAttack() {
  SeatTwo();
  Encounter& encounter = *Data().gameInProgress->encounter;
  // Marks the encounter's view as already shown, so that the game is come back to and not entered
  // for the first time.
  encounter.viewShown = true;
  // Compares the localized names, so the attack chosen can differ from one language to another.
  // Among names of equal length the first is taken. The result is dereferenced directly, so the
  // monster must have at least one attack.
  encounter.monster.currentAttack =
      *std::ranges::max_element(encounter.monster.attacks, {},
                                [](const auto& attack) { return L::LT(attack->data->attackName).size(); });
  Screen().Show<MultiplayerGameplay>(Screen().gameplayMultiplayerName)->displayEncounterView(nullptr);
}

/// A solo game come back to an enemy event that takes this many cards, with a penalty that has a picture or
/// with none.
Routine ResumeAtEnemyEvent(int cards, bool withPenalty) {
  // The body is a coroutine, so `cards` and `withPenalty` are taken by value and stay valid for as
  // long as it runs.
  SeatSolo();
  SoloEncounter& solo = *Data().gameInProgress->soloEncounter;
  solo.Begin();
  // Takes the first event that matches exactly: with `cards` at 2, an event that discards 1 or 3
  // is passed over.
  const auto event = std::ranges::find_if(
      solo.enemyEvents, [cards](const auto& each) { return each->data->cardsToDiscard == cards; });
  const auto penalty =
      std::ranges::find_if(solo.penalties, [](const PenaltyPtr& each) { return each->data->icon.cubes > 0; });
  // Ends without showing the game if the content lacks either one. A penalty with cubes has to
  // exist even when withPenalty is false.
  if (event == solo.enemyEvents.end() || penalty == solo.penalties.end()) co_return;
  solo.currentEnemyEvent = *event;
  // The event takes its quest from the encounter as it stands after Begin, and gets its penalty,
  // or none, before the game is stored and shown.
  solo.currentEnemyEvent->quest = solo.currentQuest;
  solo.currentEnemyEvent->penalty = withPenalty ? *penalty : nullptr;
  Data().persistGameInProgress();
  Screen().Show<SoloGameplay>(Screen().gameplaySoloName)->displaySoloEncounterView(nullptr);
  // Keeps the routine running for a second and a half after the view has been asked for.
  co_yield WaitForSeconds(1.5F);
}

/// A game of two named players in the history, which the first won with two artifacts.
void FileAGame() {
  BarrowDataManager& data = Data();
  const auto& pieces = data.Content().pieces;
  std::vector<PlayerInitData> seats;
  for (const char* name : {"Ysolde", "Bertil"}) {
    const PlayerPtr player = PlayerData::Named(name);
    data.addPlayer(player);
    // The number of seats filled so far serves as the index of the next piece: 0 for the first
    // name and 1 for the second, so the two never share a piece.
    seats.push_back({true, &pieces.at(seats.size()), player});
  }
  data.startNewGame(seats);
  // A reference into the game in progress, so it must not be used once that game has been cleared
  // at the end.
  const auto& entries = data.gameInProgress->playerData;
  entries[0]->status = PlayerStatus::Surfaced;
  entries[0]->goldPoints = 14;
  entries[0]->artifactsRecovered = {data.Content().artifacts.at(0).key, data.Content().artifacts.at(1).key};
  entries[1]->status = PlayerStatus::Lost;
  // Saving comes before clearing, as there would be no game left to save the other way round.
  data.saveGameInProgress();
  data.clearGameInProgress();
}

/// A campaign for a new player in the first colour, in progress.
SoloCampaign& StartCampaign() {
  // The campaign is made from the expansion's first one, given its piece, handed to the data
  // manager and then continued. The piece is added before the hand-over, so the manager gets a
  // campaign that already has its player's piece.
  BarrowDataManager& data = Data();
  const PlayerPtr player = PlayerData::Named("Ysolde");
  data.addPlayer(player);
  const CampaignPtr campaign = ToCampaign(data.selectedExpansion->soloCampaigns.front(), player);
  campaign->AddPlayerPiece(&data.Content().pieces.front());
  data.InitializeSoloCampaign(campaign);
  data.ContinueCampaign(campaign);
  data.currentMode = GameMode::SoloCampaign;
  // The caller gets a reference and no share in the campaign, so it is good only while something
  // else keeps the campaign alive.
  return *campaign;
}

// Starts a fresh campaign on every call. `showSetup` goes to the view's Init and chooses between
// the way into a chapter and its encounter; `begun` makes the chapter one that is under way.
Ref<CampaignGameplay> ShowCampaign(bool showSetup, bool begun = false) {
  SoloCampaign& campaign = StartCampaign();
  // A chapter that has begun comes back to its table, rather than to how it is played.
  if (begun) campaign.encounter->currentTurn = 0;
  const Ref<CampaignGameplay> gameplay = Screen().Show<CampaignGameplay>(Screen().gameplaySoloCampaignName);
  // Init comes after Show, since it is called on the view that Show returns, and after the turn
  // has been set, so that it finds the chapter in its final state.
  gameplay->Init(showSetup);
  return gameplay;
}

/// The first set-up step of the first chapter that shows this.
void ShowSetupStep(SetupView view) {
  const Ref<CampaignGameplay> gameplay = ShowCampaign(true);
  const auto& steps = gameplay->sce->data->setupSteps;
  // Turns the position found into an index: a match in third place gives 2. With no match the
  // index equals the number of steps, one past the last, so a view is only worth asking for if the
  // chapter has such a step.
  gameplay->genericStepIndex =
      static_cast<int>(std::ranges::find(steps, view, &GenericSetupData::view) - steps.begin());
  gameplay->displayNextGenericSetupView();
}

}  // namespace

// Each entry gives a name, a function that builds the scene and an action to run in it. Campaign
// names that begin with Base use BuildScene, and the other campaign names use BuildAdriftScene,
// except for CampaignPlaceArtifacts. An action that must wait between frames goes through
// RegisterAnimatedScreen and returns a Routine.
void Register() {
  using companions::RegisterScreen;
  RegisterScreen("barrow/Landing", BuildScene, [] { Screen().ShowLanding(); });
  RegisterScreen("barrow/AdriftLanding", BuildAdriftScene, [] { Screen().ShowLanding(); });
  RegisterScreen("barrow/ModeSelect", BuildScene,
                 [] { Screen().Show<BarrowModeSelect>(Screen().selectModeViewName); });
  RegisterScreen("barrow/PlayerSelect", BuildScene, [] {
    // The mode is set before the view is shown, so that the view finds it in place.
    Data().currentMode = GameMode::Multiplayer;
    Screen().Show<BarrowPlayerSelect>(Screen().playerSelectName);
  });
  RegisterScreen("barrow/SelectPlayer", BuildScene, [] {
    // Gives the picker a player to list, while the seat itself is still held by the unnamed one
    // passed to Init.
    Data().addPlayer(PlayerData::Named("Ysolde"));
    const auto& piece = Data().Content().pieces.front();
    Screen()
        .ShowPopup<SelectPlayerView>(Screen().selectPlayerViewName)
        ->Init(Data().unnamedPlayer, piece.ColorName(), piece.bannerColor, {});
  });
  // The popup is opened through the roster's own addPlayer, so it appears over the roster as it
  // does in use.
  RegisterScreen("barrow/CreateNewPlayer", BuildScene,
                 [] { Screen().Show<RosterScreen>(Screen().rosterName)->addPlayer(); });
  RegisterScreen("barrow/Roster", BuildScene, [] {
    Data().addPlayer(PlayerData::Named("Ysolde"));
    Screen().Show<RosterScreen>(Screen().rosterName);
  });
  companions::RegisterAnimatedScreen("barrow/RosterPlayer", BuildScene, []() -> Routine {
    FileAGame();
    const Ref<RosterScreen> roster = Screen().Show<RosterScreen>(Screen().rosterName);
    co_yield NextFrame();  // Once it has listed the roster.
    roster->showPlayer(0);
  });
  companions::RegisterAnimatedScreen("barrow/RosterGames", BuildScene, []() -> Routine {
    FileAGame();
    const Ref<RosterScreen> roster = Screen().Show<RosterScreen>(Screen().rosterName);
    // The same wait as for RosterPlayer: viewGames is called a frame after the screen has been
    // shown.
    co_yield NextFrame();
    roster->viewGames();
  });
  // The counterpart of barrow/Roster with no player added first, for the notice that stands in for
  // an empty list.
  RegisterScreen("barrow/NoRoster", BuildScene, [] { Screen().Show<RosterScreen>(Screen().rosterName); });
  RegisterScreen("barrow/BoardGenerator", BuildScene,
                 [] { Screen().Show<BoardGeneratorView>(Screen().boardGeneratorViewName); });
  RegisterScreen("barrow/AdriftBoardGenerator", BuildAdriftScene,
                 [] { Screen().Show<BoardGeneratorView>(Screen().boardGeneratorViewName); });
  // displayInitialView takes no arguments, so it does not fit the pointer that Multiplayer expects
  // and the game is seated and shown by hand.
  RegisterScreen("barrow/DiscardArtifacts", BuildScene, [] {
    SeatTwo();
    Screen().Show<MultiplayerGameplay>(Screen().gameplayMultiplayerName)->displayInitialView();
  });
  RegisterScreen("barrow/FirstPlayer", BuildScene,
                 [] { Multiplayer(&MultiplayerGameplay::displayChooseFirstPlayerView); });
  RegisterScreen("barrow/Encounter", BuildScene,
                 [] { Multiplayer(&MultiplayerGameplay::displayEncounterView); });
  // This helper takes no arguments and returns nothing, so it is registered directly, and again
  // for the other scene.
  RegisterScreen("barrow/EncounterAttack", BuildScene, ResumeAtLongestAttack);
  RegisterScreen("barrow/AdriftEncounterAttack", BuildAdriftScene, ResumeAtLongestAttack);
  RegisterScreen("barrow/EncounterSelect", BuildScene, [] {
    SeatTwo();
    Screen().Show<MultiplayerGameplay>(Screen().gameplayMultiplayerName)->displayEncounterSelectView(nullptr);
  });
  RegisterScreen("barrow/ScoreSheet", BuildScene,
                 [] { Multiplayer(&MultiplayerGameplay::displayScoreView); });
  RegisterScreen("barrow/GameOver", BuildScene,
                 [] { Multiplayer(&MultiplayerGameplay::displayVictoryView); });
  RegisterScreen("barrow/PlaceSecrets", BuildScene, [] { Solo(&SoloGameplay::displayPlaceSecretsView); });
  RegisterScreen("barrow/PlaceDragon", BuildScene, [] { Solo(&SoloGameplay::displayPlaceDragonView); });
  RegisterScreen("barrow/ThreatSetup", BuildScene, [] { Solo(&SoloGameplay::displayThreatSetupView); });
  RegisterScreen("barrow/SoloTurns", BuildScene, [] { Solo(&SoloGameplay::displaySoloEncounterView); });
  RegisterScreen("barrow/AdriftSoloTurns", BuildAdriftScene,
                 [] { Solo(&SoloGameplay::displaySoloEncounterView); });
  // The lambda only supplies the arguments; the waiting is done by the routine it returns. This
  // one asks for an event of two cards with a penalty, and the next for one card without.
  companions::RegisterAnimatedScreen("barrow/EnemyEvent", BuildScene,
                                     [] { return ResumeAtEnemyEvent(2, true); });
  companions::RegisterAnimatedScreen("barrow/AdriftEnemyEvent", BuildAdriftScene,
                                     [] { return ResumeAtEnemyEvent(1, false); });
  RegisterScreen("barrow/CampaignSelect", BuildAdriftScene, [] {
    StartCampaign();
    // The campaign is started and then discontinued, so the choice is shown with a campaign that
    // exists but is not being played.
    Data().DiscontinueCampaign();
    Screen().Show<BarrowCampaignSelect>(Screen().campaignSelectViewName);
  });
  RegisterScreen("barrow/CampaignScreen", BuildAdriftScene, [] {
    StartCampaign();
    Screen().Show<SoloCampaignView>(Screen().campaignViewName);
  });
  RegisterScreen("barrow/CampaignCrawl", BuildAdriftScene, [] { ShowCampaign(true); });
  RegisterScreen("barrow/BaseCampaignCrawl", BuildScene, [] { ShowCampaign(true); });
  // Goes one step on from where ShowCampaign(true) leaves the view, without choosing a particular
  // step as ShowSetupStep does.
  RegisterScreen("barrow/CampaignSetupStep", BuildAdriftScene,
                 [] { ShowCampaign(true)->displayNextGenericSetupView(); });
  RegisterScreen("barrow/CampaignMeepleStep", BuildAdriftScene, [] { ShowSetupStep(SetupView::Meeple); });
  RegisterScreen("barrow/CampaignPlaceArtifacts", BuildScene,
                 [] { ShowSetupStep(SetupView::PlaceArtifacts); });
  RegisterScreen("barrow/CampaignBoardPlacement", BuildAdriftScene,
                 [] { ShowSetupStep(SetupView::BoardPlacement); });
  RegisterScreen("barrow/BaseCampaignBoardPlacement", BuildScene,
                 [] { ShowSetupStep(SetupView::BoardPlacement); });
  RegisterScreen("barrow/CampaignEncounter", BuildAdriftScene, [] { ShowCampaign(false); });
  RegisterScreen("barrow/BaseCampaignEncounter", BuildScene, [] { ShowCampaign(false); });
  // Differs from CampaignEncounter only in the second argument, which sets the turn to 0 so that
  // the chapter opens at its table.
  RegisterScreen("barrow/CampaignBoard", BuildAdriftScene, [] { ShowCampaign(false, true); });
  RegisterScreen("barrow/BaseCampaignBoard", BuildScene, [] { ShowCampaign(false, true); });
  RegisterScreen("barrow/CampaignComplete", BuildAdriftScene, [] {
    ShowCampaign(false);
    // The chapter is completed while its view is already on screen, so the view has to respond to
    // the change itself.
    Data().campaignInProgress->encounter->CompleteEncounter(PlayerStatus::Escaped);
  });
  RegisterScreen("barrow/CampaignScoreSheet", BuildAdriftScene, [] {
    ShowCampaign(false);
    SoloCampaignEncounter& encounter = *Data().campaignInProgress->encounter;
    // Records the wizard as already shown. This has to come before the encounter is completed, or
    // the score sheet would still count the wizard as due.
    encounter.dialogsShown.emplace_back(CampaignPlayerScoreEntryView::kWizardShown);
    encounter.CompleteEncounter(PlayerStatus::Escaped);
  });
  RegisterScreen("barrow/BaseCampaignScoreSheet", BuildScene, [] {
    ShowCampaign(false);
    // Completes the chapter with the status still unknown, where the entries above pass Escaped.
    Data().campaignInProgress->encounter->CompleteEncounter(PlayerStatus::Unknown);
  });
  RegisterScreen("barrow/CampaignFinalCard", BuildAdriftScene, [] {
    SoloCampaign& campaign = StartCampaign();
    // Only the status is set, without CompleteEncounter, and the final card is then put into the
    // gameplay view directly. Init is called on the card and not on the gameplay view.
    campaign.encounter->SetStatus(PlayerStatus::Escaped);
    const Ref<CampaignGameplay> gameplay = Screen().Show<CampaignGameplay>(Screen().gameplaySoloCampaignName);
    gameplay->displaySubView(gameplay->finalScoreCardTemplate, {}).Init(campaign);
  });
  RegisterScreen("barrow/CampaignMessage", BuildAdriftScene, [] {
    Screen()
        .ShowPopup<CampaignMessageDialog>(Screen().campaignMessageName)
        ->Init({"message.plus.one.rage.title", "message.plus.one.rage.body", "local_fire_department"});
  });
  RegisterScreen("barrow/SelectAlly", BuildAdriftScene, [] {
    std::vector<const AllyData*> allies;
    // The loop variable must be a reference: the addresses kept in the list then point into the
    // content. With a copy they would point at a variable that is gone after each turn of the
    // loop.
    for (const AllyData& ally : Data().Content().allies)
      allies.push_back(&ally);
    Screen().ShowPopup<SelectAllyDialog>(Screen().selectAllyDialogName)->Init(allies);
  });
  RegisterScreen("barrow/CampaignOptions", BuildAdriftScene, [] {
    // The menu is opened over a running encounter, so there is a campaign in progress for it to
    // act on.
    ShowCampaign(false);
    Screen().ShowPopup<CampaignEncounterOptionsMenu>(Screen().campaignOptionsMenuName);
  });
  RegisterScreen("barrow/EndGame", BuildScene, [] {
    SeatTwo();
    const Ref<MultiplayerGameplay> gameplay =
        Screen().Show<MultiplayerGameplay>(Screen().gameplayMultiplayerName);
    // The callback is kept and runs after this action has returned, so it captures `gameplay` by
    // value. It passes the finished step on to displayScoreView, where the helpers above pass
    // nullptr.
    gameplay->displaySubView(companions::ViewTemplate<EndGameView>(BuildEndGame),
                             [gameplay](GameView& step) { gameplay->displayScoreView(&step); });
  });
  // Registered with the theme directly, because the wheel needs neither a scene nor any game data.
  // The palette that a scene would bring is therefore set on the canvas here.
  theme::Screens::Register("barrow/NumberWheel", [](theme::Box canvas) {
    const theme::Box card =
        canvas.InPalette(theme::kBarrow).Column().Stretch().Centered().Card().Pad(theme::kWideGap);
    card.Heading("number.wheel.title").Centered();
    BuildNumberWheel(card);
  });
  RegisterScreen("barrow/StatusDialog", BuildScene, [] {
    SeatTwo();
    Screen()
        .ShowPopup<SelectPlayerStatusView>(Screen().statusDialogName)
        ->Init(PlayerStatus::Unknown, Data().Content().pieces.front());
  });
  RegisterScreen("barrow/ArtifactDialog", BuildScene, [] {
    SeatTwo();
    // Opened with nothing chosen yet and in the mode that lets several artifacts be picked.
    Screen()
        .ShowPopup<SelectArtifactsView>(Screen().artifactDialogName)
        ->Init({}, Data().Content().pieces.front().ColorName(), {}, "select.artifacts.title",
               ArtifactCell::SelectionMode::Multiple);
  });
  // No game is seated for this one: the starting value, the title and the colour are all passed to
  // Init.
  RegisterScreen("barrow/KeypadDialog", BuildScene, [] {
    Screen()
        .ShowPopup<NumericStepperInputView>(Screen().keypadDialogName)
        ->Init(12, L::LT("score.gold.title", "Red"), Data().Content().pieces.front().bannerColor, "paid");
  });
}

}  // namespace barrow
