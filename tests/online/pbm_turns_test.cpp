/*
 * Follows a PBM turn from the fetch of its state, through the scene change, to the creation of the
 * match, and then the message that ends a turn. The fixture puts callbacks in place of the match
 * scene that record in created, observed and hints what they are handed, while IdleMatch records
 * the calls made on it. A test sets the service's answer, runs Play to its end and compares these
 * records. PBMTurnEnds connects to the lobby as well and reads from its traffic which games asked
 * for a next turn.
 */
#include "online/games/pbm_turns.h"

#include "engine/alerts/alert_queue.h"
#include "engine/app/memory_watchdog.h"
#include "online/games/match_hooks.h"
#include "online/games_test.h"
#include "runtime/scene/scenes.h"
#include "serialization/json/json.h"
#include "shell/scenes/change_scene.h"
#include "shell/scenes/scene_names.h"
#include "shell/scenes/scene_transition.h"

namespace {

using namespace qiv::src::matchMaking;
using qiv::src::matchMaking::commands::PlayPBMTurnCommand;
using saves::MatchInitData;
using testing::ElementsAre, testing::IsEmpty, testing::SizeIs;

namespace JSON = Tessel::json::JSON;
namespace Scenes = runtime::Scenes;

constexpr const char* kGameState = "/prod/game/v1/gamestate";
constexpr const char* kLobbyPath = "/lobby/ProdLdg";

/// Wren at her turn, with a match model that never plays, and a match scene that notes what it is handed.
class PBMTurns : public GamesTest {
 protected:
  PBMTurns() {
    // The scenes need no content, but a turn can change only to a registered one. The failure test
    // relies on "Playmat_Tomorrow" not being in this list.
    for (const std::string name : {"Playmat", "Playmat_Duel"}) {
      Scenes::Register(name, [](SceneObject&) {});
    }
    // The callbacks capture the fixture, so they must not be called once the test is over.
    Static<online::MatchScene>() = {
        .createMatch = [this](const MatchInitData& data) { created.push_back(data); },
        .observe = [this](const GameID& game) { observed.push_back(game); },
        .hintNextGame = [this] { ++hints; },
    };
  }

  /// Three seats, the match scene of the title and a state to go on from.
  messages::ActiveGameState FullState() const {
    messages::ActiveGameState state;
    state.gameID = game;
    // The other two seats get new account IDs on every call, so a test that compares seats has to
    // keep the state that it sent.
    state.players = {
        {AccountID(wren.accountID), "Wren"}, {AccountID::New(), "Pike"}, {AccountID::New(), "Larch"}};
    state.options = StringMap{{"sceneName", "Playmat_Duel"}};
    state.gameState = std::make_shared<Tessel::messages::SerializedGameState>();
    state.gameState->gameID = game;
    return state;
  }

  void AnswerState(const messages::ActiveGameState& state) const {
    services.Answer(kGameState, {.body = JSON::ToJSON(state)}, 1);
  }

  void Play() { RunToEnd(Make<PlayPBMTurnCommand>(game)); }

  IdleMatch& match = SpawnService<IdleMatch>();
  SceneChangeModel& scenes = SpawnService<SceneChangeModel>();
  SceneChangeEndorser& endorser = SpawnService<SceneChangeEndorser>();
  MemoryWatchdog& watchdog = SpawnService<MemoryWatchdog>();
  hfi::core::alerts::AlertQueue& alerts = SpawnService<hfi::core::alerts::AlertQueue>();
  // FullState and Play both read this ID, so a test that needs another game has to replace it
  // before calling them.
  GameID game = GameID::New();
  std::vector<MatchInitData> created;
  std::vector<GameID> observed;
  int hints = 0;
};

TEST_F(PBMTurns, ATurnStartsInTheGamesSceneWithItsSeatsInOrder) {
  const messages::ActiveGameState state = FullState();
  AnswerState(state);
  Play();

  const auto requests = services.Requests(kGameState);
  ASSERT_THAT(requests, SizeIs(1));
  EXPECT_EQ(requests[0].Query("gameID"), game.ToString());
  EXPECT_TRUE(requests[0].Header("hfi_platform_token"));
  EXPECT_EQ(Scenes::ActiveName(), "Playmat_Duel");
  EXPECT_THAT(match.calls, ElementsAre("configure " + game.ToString()));
  EXPECT_EQ(match.type, hfi::core::match::MatchType::PBM);
  EXPECT_FALSE(match.entering);
  EXPECT_THAT(observed, ElementsAre(game));

  ASSERT_THAT(created, SizeIs(1));
  const MatchInitData& data = created[0];
  EXPECT_EQ(data.gameID, game);
  ASSERT_THAT(data.players, SizeIs(3));
  for (std::size_t seat = 0; seat < 3; ++seat) {
    EXPECT_EQ(data.players[seat].name, state.players->at(seat).username) << seat;
    EXPECT_EQ(data.players[seat].accountID, state.players->at(seat).accountID) << seat;
  }
  EXPECT_EQ(data.ValueForOption("isTutorial", ""), "False");
  EXPECT_EQ(data.ValueForOption("gameType", ""), "PBM");
  ASSERT_TRUE(data.gameState);
  EXPECT_EQ(data.gameState->gameID, game);
  // FullState names nobody as the one to move, yet the match data must give Wren's account.
  EXPECT_EQ(data.currentTurnPlayer, AccountID(wren.accountID));
}

// The local game service tells neither the scene nor a state, as a game that has just begun.
TEST_F(PBMTurns, AGameWithoutSceneOrStateStartsOnThePlaymatFromItsSeats) {
  game = GameID(StartGame(pike, wren, 1));
  Play();
  EXPECT_EQ(Scenes::ActiveName(), SceneNames::Playmat());
  ASSERT_THAT(created, SizeIs(1));
  EXPECT_THAT(created[0].players, SizeIs(3));
  EXPECT_EQ(created[0].ValueForOption("isTutorial", ""), "False");
  EXPECT_EQ(created[0].ValueForOption("gameType", ""), "PBM");
  EXPECT_FALSE(created[0].gameState);
  // Without a saved state there is no current player to hand on either, in contrast to the test
  // above.
  EXPECT_FALSE(created[0].currentTurnPlayer);
}

TEST_F(PBMTurns, NothingHappensWhileAMatchIsEnteredASceneLoadsOrTheGameIsOnScreen) {
  const std::vector<std::pair<std::string, std::function<void()>>> cases{
      {"entering", [this] { match.entering = true; }},
      {"loading", [this] { scenes.LoadingScene = "Shop"; }},
      {"on screen",
       [this] {
         match.id = game;
         scenes.CurrentScene = SceneNames::Playmat();
       }},
  };
  for (const auto& [name, arrange] : cases) {
    SCOPED_TRACE(name);
    // Each case starts with nothing in the way, so that what arrange sets is the one reason for
    // Play to stop before its fetch. The ID of the match is not reset, which is why the case that
    // changes it comes last.
    match.entering = false;
    match.calls.clear();
    scenes.LoadingScene.clear();
    scenes.CurrentScene.clear();
    arrange();
    Play();
    EXPECT_THAT(match.calls, IsEmpty());
    EXPECT_THAT(services.Requests(kGameState), IsEmpty());
  }
}

TEST_F(PBMTurns, ASecondTurnEndsAtOnceWhileTheFirstIsBeingEntered) {
  // Holding the fetch keeps the first turn in the middle of entering. The second command is for
  // another game and must still end at once; if it waited for the first, RunToEnd would not
  // return.
  services.Stall(kGameState, 1);
  const RoutineHandle first = Start(Make<PlayPBMTurnCommand>(game));
  Await([this] { return !services.Requests(kGameState).empty(); });
  EXPECT_TRUE(match.entering);
  RunToEnd(Make<PlayPBMTurnCommand>(GameID::New()));
  EXPECT_THAT(match.calls, SizeIs(1));
  services.Recover();
  // The first turn was started and not run to its end, so it is stopped here and does not go on
  // after the checks.
  first.Stop();
}

TEST_F(PBMTurns, TheCurtainClosesUnlessTheCallerHasClosedItAlready) {
  for (const bool expectingRejoin : {false, true}) {
    SCOPED_TRACE(expectingRejoin);
    // The screen is lit before each pass, so a black screen afterwards is the command's doing.
    // With expectingRejoin set the command leaves the curtain to its caller, and the screen stays
    // lit. The flag holds for one turn and is cleared by it.
    RunToEnd(AmberCameraFade::GetFadeFromBlack());
    match.expectingRejoin = expectingRejoin;
    AnswerState(FullState());
    RunToEnd(Make<PlayPBMTurnCommand>(GameID::New()));
    EXPECT_EQ(AmberCameraFade::IsBlack(), !expectingRejoin);
    EXPECT_FALSE(match.expectingRejoin);
  }
}

TEST_F(PBMTurns, AFailedFetchOrAnUnknownSceneLightsTheScreenAgainSaysSoAndLetsThePlayerRetry) {
  messages::ActiveGameState elsewhere = FullState();
  elsewhere.options = StringMap{{"sceneName", "Playmat_Tomorrow"}};
  // The three answers fail at different steps: an error status, a body that is no JSON, and a
  // readable state whose scene is not registered. All of them have to end in the same alert with
  // entering cleared, or the good answer after the loop could not start a match.
  for (const services::Response& answer :
       {services::Response{.status = 500}, {.body = "<html>"}, {.body = JSON::ToJSON(elsewhere)}}) {
    SCOPED_TRACE(answer.body);
    services.Answer(kGameState, answer, 1);
    Play();
    EXPECT_FALSE(match.entering);
    EXPECT_FALSE(AmberCameraFade::IsBlack());
    EXPECT_EQ(alerts.Dequeue()->Message().Key(), "dialogmessages.continuegame.playeractivationfailure");
    EXPECT_THAT(created, IsEmpty());
    EXPECT_NE(Scenes::ActiveName(), "Playmat_Duel");
  }
  AnswerState(FullState());
  Play();
  EXPECT_THAT(created, SizeIs(1));
}

class PBMTurnEnds : public PBMTurns {
 protected:
  PBMTurnEnds() { Connect(); }

  // Without a value the message names no game, which must still count as the end of a turn.
  void Finish(const std::optional<GameID>& finished) {
    messages::PBMTurnFinished message;
    message.gameID = finished;
    RunToEnd(messages::PBMTurnFinishedCommand::FromMessage(message));
  }

  std::vector<std::string> Asked() const {
    std::vector<std::string> games;
    for (const services::Request& request : services.Requests(kLobbyPath)) {
      // The lobby path also records requests that are not socket messages, and their bodies are
      // not to be parsed as frames.
      if (request.method != "MESSAGE") continue;
      if (const auto frame = services::ParseJson(request.body); frame["name"] == "PlayPBMTurn") {
        games.push_back(frame["value"]["gameID"]);
      }
    }
    return games;
  }
};

TEST_F(PBMTurnEnds, OnlyTheGameOnScreenAsksForItsNextTurnButEachEndHints) {
  Finish(GameID::New());
  Finish(std::nullopt);
  Finish(match.id);
  // The game on screen was finished last, so a wrong request for one of the earlier two would have
  // been sent before the one awaited here.
  Await([this] { return !Asked().empty(); });
  EXPECT_THAT(Asked(), ElementsAre(match.id.ToString()));
  EXPECT_EQ(hints, 3);
}

}  // namespace
