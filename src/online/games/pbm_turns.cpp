/*
 * Takes the player into a play-by-mail turn and reports the end of one. The play command claims
 * the match model, darkens the screen, fetches the game, changes the scene and only then starts
 * the offline match. `activeGameState` carries the result of the fetch to the later steps; if it
 * is empty, the command gives up and fades back in. The finishing command writes to the session
 * instead and changes no scene.
 */
#include "online/games/pbm_turns.h"

#include "engine/alerts/alert_queue.h"
#include "foundation/logging/debug.h"
#include "online/challenges/offline_challenges.h"
#include "online/games/game_requests.h"
#include "online/games/match_hooks.h"
#include "online/games/signed_in_account.h"
#include "runtime/scene/scenes.h"
#include "serialization/json/json.h"
#include "serialization/session/session_provider.h"
#include "shell/scenes/change_scene.h"
#include "shell/scenes/scene_names.h"
#include "shell/scenes/scene_transition.h"

using hfi::core::match::MatchType;
using hfi::core::session::SessionProvider;
using online::IMatchModel;

namespace {

constexpr const char* kSceneNameOption = "sceneName";

// Shows the same text key that `FailedJoin` carries as its message.
class TurnUnavailable : public hfi::core::alerts::Alert {
 public:
  TurnUnavailable() : Alert("dialogmessages.continuegame.playeractivationfailure", "common.dialog.ok") {}
};

}  // namespace

namespace qiv::src::matchMaking {

commands::PlayPBMTurnCommand::PlayPBMTurnCommand(const saves::SaveData& data)
    : gameID(data.gameID.value_or(GameID())), gameData(data) {}

commands::PlayPBMTurnCommand::PlayPBMTurnCommand(const Tessel::messages::PBMTurnReady& pbmTurn)
    : gameID(pbmTurn.gameID.value_or(GameID())) {}

bool commands::PlayPBMTurnCommand::GameIDMatchesCurrentGame() const {
  const auto match = Finder::TryFind<IMatchModel>();
  return match && match->GetGameID() == gameID;
}

Routine commands::PlayPBMTurnCommand::execute() {
  const Ref<IMatchModel> match = Finder::TryFind<IMatchModel>();
  if (!match) co_return;
  const Ref<SceneChangeModel> scenes = DataProvider::Get<SceneChangeModel>();
  // No yield lies between this test and `SetEnteringMatch(true)`, so the check and the claim are
  // one step of the routine. Keep it that way, or two commands could both get past the test.
  if (match->EnteringMatch() || !scenes->LoadingScene.empty() ||
      (scenes->IsInMatch() && GameIDMatchesCurrentGame())) {
    co_return;
  }

  // From here on other turns are turned away. The flag is cleared in `giveUp` or after the scene
  // change, and a new early return would need to clear it too.
  match->SetEnteringMatch(true);
  match->ConfigureMatch(gameID, MatchType::PBM);
  if (const auto challenges = Finder::TryFind<challenges::OfflineChallenges>()) {
    challenges->MatchStarted(gameID);
  }
  // When a rejoin is expected the screen is dark already, and a second fade would be needless.
  if (!match->ExpectingRejoin()) {
    co_yield AmberCameraFade::GetFadeToBlack();
  }
  // The fade may have taken several frames, so the reference is tested again. The flag counts for
  // one entry only; left set, it would make the next one skip its fade.
  if (match) {
    match->SetExpectingRejoin(false);
  }
  co_yield StepThrough(fetchGameState());
  // `fetchGameState` returns no result of its own: an empty state stands for every way in which it
  // can fail.
  if (!activeGameState) {
    co_yield StepThrough(giveUp());
    co_return;
  }

  co_yield NextFrame();
  const std::string scene = sceneName();
  co_yield CommandUtil::Execute(Make<ChangeScene>(scene));
  AmberCameraFade::JumpToBlack();
  // The match model may belong to the scene that was left.
  co_yield WaitUntil([] {
    // A missing model ends the wait as well. Insisting on one could hold the routine here for
    // good.
    const auto current = Finder::TryFind<IMatchModel>();
    return !current || current->MatchInitialized();
  });
  if (const auto current = Finder::TryFind<IMatchModel>()) {
    current->SetEnteringMatch(false);
  }
  // `scene` is a local of this coroutine, so the captured reference stays valid while the wait is
  // suspended.
  co_yield WaitUntil([&scene] { return runtime::Scenes::ActiveName() == scene; });

  // Observing comes first because it drops what the queue held; done after the match was created,
  // it could discard that match's first messages.
  online::ObserveGameMessages(gameID);
  online::CreateOfflineMatch(initData());
}

// Leaves `activeGameState` set only if the request succeeded, the body could be read and this
// build has the scene. Each of the other cases logs a warning.
Routine commands::PlayPBMTurnCommand::fetchGameState() {
  const auto request = online::GameServiceRequest("gamestate?gameID=" + gameID.ToString());
  co_yield request;
  if (request->Status().Failed()) {
    Logging::Debug::LogWarningFormat("The state of game {0} could not be fetched: {1}", gameID,
                                     request->Status().Code);
    co_return;
  }
  activeGameState =
      Tessel::json::JSON::Deserialize<messages::ActiveGameState>(request->Response().Text().value_or(""));
  // The test for an empty state has to come first, as `sceneName` dereferences it.
  if (!activeGameState) {
    Logging::Debug::LogWarningFormat("The state of game {0} could not be read.", gameID);
  } else if (!runtime::Scenes::Exists(sceneName())) {
    // A title newer than this build: its turn cannot be played here.
    Logging::Debug::LogWarningFormat("Game {0} is played in a scene that this build lacks: {1}", gameID,
                                     sceneName());
    // Clearing the state sends `execute` down the same path as a failed fetch, before any scene
    // change is tried.
    activeGameState.reset();
  }
}

Routine commands::PlayPBMTurnCommand::giveUp() {
  // Without this the guard in `execute` would refuse the player's next attempt.
  if (const auto match = Finder::TryFind<IMatchModel>()) {
    match->SetEnteringMatch(false);
  }
  if (const auto alerts = Finder::TryFind<hfi::core::alerts::AlertQueue>()) {
    alerts->Enqueue(std::make_shared<TurnUnavailable>());
  }
  co_yield AmberCameraFade::GetFadeFromBlack();
}

// Needs a fetched state. The game's own "sceneName" option wins; without options, or without that
// key, the playmat scene is used.
std::string commands::PlayPBMTurnCommand::sceneName() const {
  const auto& options = activeGameState->options;
  if (options && options->contains(kSceneNameOption)) return options->at(kSceneNameOption);
  return SceneNames::Playmat();
}

// Needs a fetched state. A missing player list adds no players, and a missing username becomes an
// empty one.
saves::MatchInitData commands::PlayPBMTurnCommand::initData() const {
  saves::MatchInitData data(gameID);
  for (const auto& player : activeGameState->players.value_or(std::vector<messages::AccountIDUsername>())) {
    data.AddPlayer(saves::PlayerMatchInitData(player.username.value_or(""), player.accountID));
  }
  data.AddOption("isTutorial", "False");
  data.AddOption("gameType", "PBM");
  // The signed-in account is made the current player only along with a stored state. Without that
  // state both fields stay as the constructor left them.
  if (activeGameState->gameState) {
    data.gameState = activeGameState->gameState;
    data.currentTurnPlayer = online::SignedInAccountID();
  }
  return data;
}

Routine messages::PBMTurnFinishedCommand::execute() {
  const auto match = Finder::TryFind<IMatchModel>();
  // Two empty optionals compare equal, so without the test of `gameID` a message that has no id
  // would match a model that has no game.
  if (match && gameID && match->GetGameID() == gameID) {
    // The message came over the session, so it is open unless it closed since.
    if (const auto session = Finder::TryFind<SessionProvider>(); session && session->Initialized()) {
      session->Write(std::make_shared<PlayPBMTurn>(gameID));
    }
  }
  online::HintNextGame();
  co_return;
}

}  // namespace qiv::src::matchMaking
