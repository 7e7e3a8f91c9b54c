/*
 * Enters the screens about games, challenges and rankings in the registry, each as a builder
 * paired with a step that shows it with invented data. RegisterGameScreens runs three groups,
 * which use RegisterDialogScreen, RegisterFilled or Screens::Register directly. Builders first put
 * the service objects a dialog needs into the scene, then the dialog itself. The show steps look
 * the finished dialog up in the scene, so building has to come first. Rows are copied from the
 * dialog's own template, and their names come from kPlayers.
 */
#include "online/screens/game_previews.h"

#include "foundation/text/l.h"
#include "foundation/util/unix_time_util.h"
#include "online/challenges/challenges.h"
#include "online/challenges/game_challenges.h"
#include "online/games/game_services.h"
#include "online/screens/broadcast.h"
#include "online/screens/games.h"
#include "online/screens/menus.h"
#include "online/screens/standings.h"
#include "shell/screens/preview.h"
#include "storage/saves/save_meta_data_provider.h"
#include "storage/settings/prefs.h"
#include "theme/screen_registry.h"

namespace online {
namespace {

using namespace qiv::challenges;
using namespace qiv::leaderboards;
using namespace qiv::src::menus;
using shell::RegisterDialogScreen;
using theme::Box;

// Seats of sample games and rows of rankings both draw on these ten names. FillLeaderboard takes
// its longer row count from the array's size, so a name added here also adds a row there.
constexpr std::array kPlayers{"Wren", "Alder",   "Moss", "Bartholomew the Patient", "Pike", "Sorrel", "Tansy",
                              "Rook", "Juniper", "Heath"};

// The object becomes a sibling of the canvas and carries the tag that Finder defines. The canvas
// must have a parent, because the result of `Parent()` is used without a check.
SceneObject& AddServicesObject(SceneObject& canvas) {
  SceneObject& services = canvas.Parent()->CreateChild("Samples");
  services.SetTag(Finder::TAG);
  return services;
}

/// For a dialog whose own `Show` would ask a server for what `fill` puts in.
template <class Dialog>
void RegisterFilled(const std::string& name, std::function<void(SceneObject&)> build, void (*fill)(Dialog&)) {
  // `build` is captured by value because the registry holds the lambda after RegisterFilled has
  // returned. The services go in before `build` runs, so that they exist while the dialog is put
  // together.
  const auto buildWithServices = [build](Box canvas) {
    shell::AddPreviewServices(*canvas.Object().Parent());
    build(canvas);
  };
  theme::Screens::Register(name, buildWithServices, [fill] {
    auto& dialog = Finder::FindOrThrow<Dialog>();
    fill(dialog);
    // The qualified name calls the base class's `Show` even where Dialog overrides it. That keeps
    // the rows from `fill` instead of starting the dialog's own request.
    return dialog.DialogRenderer::Show();
  });
}

// `players` must be from 1 to 10, as it indexes kPlayers unchecked. SampleGame(2, 5h) gives
// "Alder's Game" with Wren and Alder seated, a last move five hours ago, and Alder to move.
saves::SaveMetaData SampleGame(std::size_t players, std::chrono::hours age) {
  saves::SaveMetaData game;
  game.gameName = std::string(kPlayers[players - 1]) + "'s Game";
  game.lastMove = UnixTimeUtil::ToUnixTimeMilliseconds(Time::UtcNow() - age);
  // `names` has to hold a list before the loop can push seats through it.
  game.names.emplace();
  for (std::size_t seat = 0; seat < players; ++seat) {
    game.names->push_back({AccountID::New(), kPlayers[seat], std::nullopt});
  }
  // The id is copied from the last seat, since a new AccountID would match none of the players.
  game.activePlayer = game.names->back().accountID;
  return game;
}

void FillGames(ContinueGameMenu& menu) {
  using namespace std::chrono_literals;
  std::array games{SampleGame(2, 5h), SampleGame(4, 50h), SampleGame(3, 90h)};
  // The third game, with three players and a last move 90 hours ago, has no one to move. The other
  // two keep their active player, so the list shows both cases.
  games.back().activePlayer.reset();
  for (const saves::SaveMetaData& game : games) {
    Instantiate(*menu.itemTemplate, menu.gameEntryList).Configure(game, "ldg", menu);
  }
}

/// The player is third. The scoreboards do not mark the player's row; the ranked board does.
void FillStandings(const Ref<LeaderboardEntry>& row, const Ref<SceneObject>& list, int count,
                   bool marksPlayer) {
  // Ranks start at 1 and kPlayers at 0, hence the `rank - 1`. Points fall by 75 a rank: 1825 for
  // Wren at rank 1, 1675 for Moss at rank 3, 1150 at rank 10. A count above ten makes `at` throw.
  for (int rank = 1; rank <= count; ++rank) {
    Instantiate(*row, list)
        .SetUpLeaderBoardEntry(rank, kPlayers.at(rank - 1), 1900 - 75 * rank, marksPlayer && rank == 3);
  }
}

// One body serves both dialogs, because they name their template and lists alike. The type decides
// the marking at compile time. The friends list stops at three rows, so the marked player comes
// last there.
template <class Dialog>
void FillLeaderboard(Dialog& dialog) {
  constexpr bool kMarksPlayer = std::is_same_v<Dialog, LeaderboardDialogRenderer>;
  FillStandings(dialog.rowTemplate, dialog.rankingsList, kPlayers.size(), kMarksPlayer);
  FillStandings(dialog.rowTemplate, dialog.friendsList, 3, kMarksPlayer);
}

void FillChallenges(GameChallengeDialogRenderer& dialog) {
  const ChallengeList samples{
      std::make_shared<WinAGame>(1, "sample.challenge.wins", "art/titles/willow/icon", 5),
      std::make_shared<WinWithXOrMorePoints>(2, "sample.challenge.points", "art/titles/cobalt/icon", 50, 2),
      std::make_shared<GeneralChallenge>(3, "sample.challenge.trades", "art/titles/pomelo/icon", "Trade",
                                         12)};
  // The congratulations are hidden because this sample shows challenges still to be done.
  dialog.congratulations->SetActive(false);
  // Sample n goes to renderer n. The dialog must have been built with three renderers or more,
  // otherwise `at` throws.
  for (std::size_t row = 0; row < samples.size(); ++row) {
    samples[row]->Load(1, 1, 1);
    dialog.ChallengeRenderers.at(row)->Render(samples[row]);
  }
}

// Two screens share this builder: "online/Challenges", which FillChallenges then fills, and
// "online/ChallengesDone", which gets no sample challenges.
void BuildChallengesWithServices(SceneObject& canvas) {
  AddGameServices(AddServicesObject(canvas));
  BuildChallengeDialog(canvas);
}

// The save provider is added and initialised before the menu is built. The scenario numbers passed
// here are the ones FillCampaign later walks through.
void BuildSampleCampaign(SceneObject& canvas) {
  AddServicesObject(canvas).AddComponent<saves::SaveMetaDataProvider>().Init();
  BuildCampaignMenu(canvas, {0, 1, 2});
}

// The two flags give each row its own state: scenario 0 gets true and true, scenario 1 true and
// false, scenario 2 false and false.
void FillCampaign(SinglePlayerCampaignMenu& menu) {
  for (const int scenario : menu.scenarioKeys) {
    auto& button = Instantiate(*menu.buttonTemplate, menu.buttonContainer);
    // BuildCampaignButton gives the row an animator but does not hand it to the button, so that is
    // done here, ahead of `Init`.
    button.SetAnimator(button.GetComponent<runtime::Animator>());
    button.Init("", "sample.campaign." + std::to_string(scenario), scenario <= 1, scenario < 1);
  }
}

// The flag is set before the menu is built, so that whatever reads it during the build already
// finds a demo.
void BuildSampleDemo(SceneObject& canvas) {
  Prefs().DemoBuild.SetWithoutSave(true);
  BuildDemoMenu(canvas);
}

// Needs the toast that the builder put into the scene: with none there, `at(0)` throws. The
// routine ends at once and does not wait for the toast.
Routine ShowSampleToast() {
  runtime::FindComponentsOfType<BramblePointsToastRenderer>().at(0)->Toast(100, L::LT("sample.toast"));
  co_return;
}

void BuildSampleBanner(Box canvas) {
  const Box column = canvas.Column().Pad(theme::kPageMargin);
  // The banner component is switched off as soon as it is added. ShowSampleBanner supplies the
  // message and has the text made by a direct call.
  AddSystemMessageBanner(column).SetEnabled(false);
  AddNewsOfTheDayButton(column.Row()).newPip->SetActive(true);
}

Routine ShowSampleBanner() {
  auto& banner = *runtime::FindComponentsOfType<ShowSystemMessageBehaviour>().at(0);
  banner.message = {.MessageMap = {{"en_US", L::LT("sample.systemmessage")}},
                    .Urgency = "severe",
                    .Date = UnixTimeUtil::ToUnixTimeMilliseconds(Time::UtcNow())};
  // This call takes no arguments and works on what the banner holds, so `message` must be assigned
  // first.
  banner.GenerateMessageString();
  co_return;
}

void RegisterMenus() {
  RegisterDialogScreen<GameSelectMenu>("online/GameSelect", BuildGameSelectMenu);
  RegisterDialogScreen<GameSelectMenuDemo>("online/DemoMenu", BuildSampleDemo);
  RegisterDialogScreen<MultiplayerGameSelect>("online/MultiplayerSelect", BuildMultiplayerGameSelect);
  RegisterDialogScreen<RankingsMenu>("online/Rankings", BuildRankingsMenu);
  RegisterDialogScreen<SoloGameTypeSelectMenu>("online/SoloType", BuildSoloGameTypeMenu);
  RegisterDialogScreen<SoloGameOpponentSelectMenu>("online/SoloOpponents", BuildSoloOpponentMenu);
  RegisterDialogScreen<PassAndPlayNameDialog>("online/PassAndPlayNames", BuildPassAndPlayNames);
  // The optional last argument sets the dialog up with sample content, here an error text and two
  // game names.
  RegisterDialogScreen<GamesListErrorDialog>("online/GamesListError", BuildGamesListError, [](auto& dialog) {
    dialog.WithMessage(L::LT("sample.gameslist"), std::vector<std::string>{"Wren's Game", "Alder's Game"});
  });
  RegisterFilled("online/Campaign", BuildSampleCampaign, FillCampaign);
}

void RegisterGames() {
  using boardgames::menus::NotificationPopupDialog;
  RegisterFilled(
      "online/ContinueGames", [](SceneObject& canvas) { BuildContinueGameMenu(canvas, "ldg"); }, FillGames);
  RegisterDialogScreen<QueuePopup>("online/QueuePopup", BuildQueuePopup,
                                   [](QueuePopup& popup) { popup.QueueSuccessful(0); });
  RegisterDialogScreen<DisconnectedAlert>(
      "online/MatchDisconnected", BuildDisconnectedAlert,
      [](auto& alert) { alert.SetReason(DisconnectedAlert::Reason::DuplicateLogin); });
  RegisterDialogScreen<NotificationPopupDialog>(
      "online/Notification", BuildNotificationPopup, [](auto& popup) {
        popup.Show({"playonline.yourTurn", "multiplayer.yourTurn", {"Wren", "Alder"}, GameID::New(), true});
      });
  theme::Screens::Register("online/SystemMessage", BuildSampleBanner, ShowSampleBanner);
}

void RegisterStandings() {
  RegisterFilled("online/Challenges", BuildChallengesWithServices, FillChallenges);
  // Without a fill step, this screen goes through RegisterDialogScreen and not through
  // RegisterFilled.
  RegisterDialogScreen<GameChallengeDialogRenderer>("online/ChallengesDone", BuildChallengesWithServices);
  RegisterFilled("online/Leaderboard", BuildLeaderboard, FillLeaderboard<LeaderboardDialogRenderer>);
  RegisterFilled(
      "online/Scoreboards", [](SceneObject& canvas) { BuildBrambleLeaderboard(canvas, "ldg"); },
      FillLeaderboard<BrambleLeaderboardDialogRenderer>);
  theme::Screens::Register(
      "online/PointsToast", [](Box canvas) { BuildPointsToast(canvas); }, ShowSampleToast);
}

}  // namespace

void RegisterGameScreens() {
  RegisterMenus();
  RegisterGames();
  RegisterStandings();
}

}  // namespace online
