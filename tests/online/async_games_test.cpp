#include "foundation/util/unix_time_util.h"
#include "online/games/game_records.h"
#include "online/games/game_requests.h"
#include "online/games_test.h"
#include "online/matchmaking/play_queue.h"
#include "online/screens/games.h"
#include "runtime/animation/animator.h"
#include "shell/scenes/scene_change_model.h"
#include "shell/scenes/scene_names.h"

namespace {

using namespace qiv::src::matchMaking;
using namespace qiv::src::matchMaking::commands;
using namespace qiv::src::menus;
using amber::matchMaking::PlayQueue, amber::matchMaking::enums::QueueName;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::SizeIs;

const std::string kGames = "/prod/game/v1/";

// The menu reference stays unset until OpenMenu has run, so Rows and every direct use of the menu
// must come after it.
class AsyncGames : public GamesTest {
 protected:
  // Games and answers have to be prepared before this call, since opening the menu is what fetches
  // the list. It returns once the dialog has been shown and its transition has run.
  void OpenMenu() {
    Build([this](theme::Box canvas) { menu = online::BuildContinueGameMenu(canvas, "ldg"); });
    RunToEnd(menu->Show());
    RunTransition();
  }

  // Searches the list again on each call, so a row that was removed in the meantime is not
  // counted. Keep an index rather than a row across a refresh.
  std::vector<Ref<ContinueGameMenuItem>> Rows() const {
    return menu->gameEntryList->GetComponentsInChildren<ContinueGameMenuItem>();
  }

  Ref<ContinueGameMenu> menu;
};

TEST_F(AsyncGames, ListingForgetsTheResultsOfGamesThatAreGone) {
  const std::string active = StartGame(pike, wren);
  // The stored value is a comma-separated list holding an unknown game, the active game twice and
  // an empty entry. Listing the games has to reduce it to one copy of the active ID.
  Prefs().ProcessedGameResults.Set(GameID::New().ToString() + "," + active + ",," + active);
  const auto list = Make<GetReconnectableGames>("ldg");
  RunToEnd(list);
  ASSERT_THAT(list->Games.value(), SizeIs(1));
  EXPECT_EQ(Prefs().ProcessedGameResults.Get(), active);
}

TEST_F(AsyncGames, AFailedListIsAFailureAndNoEmptyList) {
  // A refused request reports the service's code 900951, while a body that cannot be read as a
  // list, even an empty one, gives -1. In each case the list has no value, which callers can tell
  // apart from a list with no games in it.
  for (const auto& [answer, code] :
       {std::pair{services::Response{.status = 500}, 900951}, {{.body = "<html>"}, -1}, {{.body = ""}, -1}}) {
    // The path is matched as a prefix, and the count of 1 uses the answer up on the next matching
    // request.
    services.Answer(kGames, answer, 1);
    const auto list = Make<GetReconnectableGames>("ldg");
    RunToEnd(list);
    EXPECT_EQ(list->Status().Code, code) << answer.body;
    EXPECT_FALSE(list->Games);
  }
  // Without a game address the command still succeeds in producing a list, and that list is empty.
  Prefs().GameURL.SetWithoutSave("");
  const auto list = Make<GetReconnectableGames>("ldg");
  RunToEnd(list);
  EXPECT_THAT(list->Games.value(), IsEmpty());
}

TEST_F(AsyncGames, AFriendMatchIsStartedAndJoinedOrReportsItsFailure) {
  auto& lobby = SpawnService<RecordingLobby>();
  const TestPlayer moss = services.Register("Moss");
  // Returns just the status code, so the same request can be repeated while the service's state
  // changes between the calls.
  const auto request = [&] {
    const auto start =
        Make<RequestFriendMatch>(std::vector{AccountID(pike.accountID), AccountID(moss.accountID)},
                                 std::vector<std::string>{"Pike+0002", "M&M"}, 0, 5, "ldg");
    RunToEnd(start);
    return start->Status().Code;
  };
  EXPECT_EQ(request(), 900951) << "Moss is no friend yet";
  services.Befriend(wren, moss);
  // The service would now accept the match, but this one answer carries no session. The request
  // ends with -1 and the lobby is not asked to join. The next call gets the real reply and
  // succeeds.
  services.Answer(kGames, {.body = "{}"}, 1);
  EXPECT_EQ(request(), -1);
  EXPECT_THAT(lobby.joined, IsEmpty());

  EXPECT_EQ(request(), 0);
  // The names travel as a single query value joined by a comma and a space. The plus sign and the
  // ampersand have to be escaped on the way, or "M&M" would be cut at the ampersand.
  EXPECT_EQ(services.Requests(kGames + "startfriendgame").back().Query("names"), "Pike+0002, M&M");
  ASSERT_THAT(lobby.joined, SizeIs(1));
  // The two listed accounts and the player who asks make three seats.
  EXPECT_EQ(lobby.joined[0].maximumPlayerSessionCount, 3);
  EXPECT_EQ(lobby.joined[0].game, "willow");
}

TEST_F(AsyncGames, OnlyAnAnswerWithASessionReconnects) {
  auto& lobby = SpawnService<RecordingLobby>();
  const std::string live = R"({"PlayerSessionId":"p","GameSession":{"GameSessionId":"s"}})";
  // The first three bodies lack a complete session. The fourth has the same body as the good
  // answer but status 404, so the status alone must be enough to reject it.
  for (const services::Response& answer :
       std::vector<services::Response>{{.body = ""},
                                       {.body = "junk"},
                                       {.body = R"({"PlayerSessionId":"p"})"},
                                       {.status = 404, .body = live},
                                       {.body = live}}) {
    // Looks back at the round before: each bad answer must have joined nothing by the time the
    // next one is set. The good answer comes last and is checked after the loop.
    EXPECT_THAT(lobby.joined, IsEmpty());
    services.Answer(kGames, answer, 1);
    RunToEnd(Make<CheckForReconnectableLiveGameCommand>(services.Url(kGames), PlatformProvider::TokenString(),
                                                        "ldg"));
  }
  EXPECT_THAT(lobby.joined, SizeIs(1));
}

TEST_F(AsyncGames, WithoutAMatchClientATurnEndsWithTheJoinFailure) {
  // No match service is spawned here, unlike in the tests that use IdleMatch. The turn therefore
  // gets its session from the game service and fails only at the join, which is why GameSession is
  // set although the status is 500.
  const auto turn = Make<PlayAsyncTurnCommand>(GameID(StartGame(pike, wren)), "", 0);
  RunToEnd(turn);
  EXPECT_EQ(turn->Client, "ldg");
  EXPECT_TRUE(turn->GameSession);
  EXPECT_EQ(turn->Status().Code, 500);
  EXPECT_THAT(turn->Status().ToString(), HasSubstr("playeractivationfailure"));
}

TEST_F(AsyncGames, TheMenuListsOwnTurnsFirstAndPlaysOneAtATimeOrSaysWhyNot) {
  auto& match = SpawnService<IdleMatch>();
  // Created first but expected second: the rows are ordered by whose turn it is, so the later
  // game, in which this player is to move, comes out on top.
  StartGame(wren, pike);
  const std::string mine = StartGame(pike, wren);
  OpenMenu();
  ASSERT_THAT(Rows(), SizeIs(2));
  EXPECT_EQ(Rows()[0]->GetGameStatus(), ContinueGameMenuItem::MyTurn);
  EXPECT_EQ(Rows()[1]->GetGameStatus(), ContinueGameMenuItem::Waiting);
  EXPECT_FALSE(menu->noActiveGames->ActiveSelf());

  // Both calls are made without a frame between them, so the second arrives while the first is
  // still connecting. One rejoin, for the player's own turn, is all that may be recorded.
  Rows()[0]->StartGame();
  Rows()[1]->StartGame();
  Await([this] { return !menu->connecting(); });
  EXPECT_THAT(match.calls, ElementsAre("rejoin " + mine));

  services.Fail(kGames + "playturn", 500, 1);
  Rows()[0]->StartGame();
  AwaitText(L::LT("dialogmessages.continuegame.failure"));
  // The count stays at the one earlier rejoin, so a refused turn shows its message without
  // reaching the match.
  EXPECT_THAT(match.calls, SizeIs(1));
}

TEST_F(AsyncGames, RowsShowNamesAsTheyStandAndFillTheTimer) {
  using services::Json;
  // Player names containing markup must appear literally and not be interpreted. The entry with
  // the default account ID is different: its name is a text key, which is looked up and shown as
  // "OK".
  const Json names{{{"accountID", wren.accountID}, {"username", "<b>Wren"}},
                   {{"accountID", pike.accountID}, {"username", "<size=99>Pike"}},
                   {{"accountID", AccountID().ToString()}, {"username", "generic.ok"}}};
  // The last move lies one millisecond after the Unix epoch, so the time for the turn ran out long
  // ago: the bar is full at 1 and the text says that no time is left.
  const Json game{{"gameID", GameID::New().ToString()},
                  {"activePlayer", pike.accountID},
                  {"names", names},
                  {"lastMove", 1}};
  services.Answer(kGames + "getgames", {.body = Json::array({game}).dump()});
  OpenMenu();
  for (const char* text : {"<b>Wren", "<size=99>Pike", "<size=99>Pike to move", "OK"}) {
    EXPECT_TRUE(Shown(text)) << text;
  }
  EXPECT_EQ(Rows().at(0)->timerProgress->GetFloat("Progress"), 1);
  EXPECT_TRUE(Shown("No time left"));
}

TEST_F(AsyncGames, AnAISeatKeepsItsStyleOnItsTurnAndAFinishedGameGreysEveryoneByName) {
  using services::Json;
  const Json names{{{"accountID", wren.accountID}, {"username", "Wren"}},
                   {{"accountID", AccountID().ToString()}, {"username", "generic.ok"}}};
  // The default account ID as active player puts the AI seat on turn, while a null active player
  // in the next entry marks the game as over.
  const Json aiToMove{
      {"gameID", GameID::New().ToString()}, {"activePlayer", AccountID().ToString()}, {"names", names}};
  const Json over{{"gameID", GameID::New().ToString()}, {"activePlayer", nullptr}, {"names", names}};
  services.Answer(kGames + "getgames", {.body = Json::array({aiToMove, over}).dump()});
  OpenMenu();
  // Reads the raw label text, style tags included, because the tags are what tells the seats
  // apart.
  const auto shown = [this](std::size_t row) {
    std::vector<std::string> names;
    for (const auto& player : Rows().at(row)->playerListRenderer->Renderers()) {
      names.push_back(player->label->Text());
    }
    return names;
  };
  ASSERT_THAT(Rows(), SizeIs(2));
  EXPECT_EQ(Rows()[0]->GetGameStatus(), ContinueGameMenuItem::Waiting);
  // Being on turn does not replace the AI style. Once the game is over, the grey style is used for
  // every seat, and the AI seat loses its own.
  EXPECT_THAT(shown(0), ElementsAre("Wren", "<style=ai>OK</style>"));
  EXPECT_EQ(Rows()[1]->GetGameStatus(), ContinueGameMenuItem::Over);
  EXPECT_THAT(shown(1),
              ElementsAre("<style=disabledplayer>Wren</style>", "<style=disabledplayer>OK</style>"));
}

TEST_F(AsyncGames, ATurnsBarSaysHowLongTheMoveMayStillTake) {
  using namespace std::chrono_literals;
  using services::Json;
  // The texts fit an allowance of 72 hours: 59.5 hours after the move 12.5 remain, shown as 12
  // hours, and after 71.5 hours half an hour remains. The half hours keep each case away from a
  // boundary while the test runs. The first move lies a minute in the future, so that the full
  // three days are still left when the row is drawn.
  const std::pair<std::chrono::minutes, const char*> cases[] = {{-1min, "3 days left"},
                                                                {5h + 30min, "More than 2 days left"},
                                                                {40h + 30min, "More than a day left"},
                                                                {59h + 30min, "12 hours left"},
                                                                {70h + 30min, "More than an hour left"},
                                                                {71h + 30min, "Less than an hour left"}};
  Json games = Json::array();
  for (const auto& [since, text] : cases) {
    const Json names{{{"accountID", wren.accountID}, {"username", "Wren"}},
                     {{"accountID", pike.accountID}, {"username", "Pike"}}};
    games.push_back({{"gameID", GameID::New().ToString()},
                     {"activePlayer", pike.accountID},
                     {"names", names},
                     {"lastMove", UnixTimeUtil::ToUnixTimeMilliseconds(Time::UtcNow() - since)}});
  }
  services.Answer(kGames + "getgames", {.body = games.dump()});
  OpenMenu();
  for (const auto& [since, text] : cases) {
    EXPECT_TRUE(Shown(text)) << text;
  }
}

/// Counts how often the games list asked it to count again.
class CountingBadge : public Component, public online::IGamesBadge {
 public:
  void Refresh() override { ++refreshes; }

  int refreshes = 0;
};

TEST_F(AsyncGames, ResigningAsksFirstAndKeepsTheRowUntilItHasWorked) {
  const std::string game = StartGame(pike, wren);
  OpenMenu();
  auto& badge = Spawn<CountingBadge>();
  // Attached after the menu has opened, so the count starts from zero for the resignations below.
  menu->gamesBadge = badge;
  ClickText("Resign");
  ClickText("Cancel");
  RunTransition();
  // Cancelling must not have sent anything, even after the transition has run.
  EXPECT_THAT(services.Requests(kGames + "resign"), IsEmpty());

  // Just the first confirmed resignation fails. The row has to survive it and the badge must not
  // recount, since the game still exists on the service. The second attempt succeeds, removes the
  // row and refreshes the badge once.
  services.Fail(kGames + "resign", 500, 1);
  ClickText("Resign");
  ConfirmResignation();
  EXPECT_EQ(TakeNotice<ErrorDialog>(), L::LT("dialogmessages.continuegame.failure"));
  EXPECT_THAT(Rows(), SizeIs(1));
  EXPECT_EQ(badge.refreshes, 0);

  ClickText("Resign");
  ConfirmResignation();
  AwaitText(L::LT("continuegames.none"));
  EXPECT_THAT(Rows(), IsEmpty());
  EXPECT_EQ(badge.refreshes, 1);
  EXPECT_EQ(services.Requests(kGames + "resign").back().target,
            kGames + "resignfromgame?gameID=" + game + "&client=willow");
}

TEST_F(AsyncGames, AGameThatTheOpponentLeftIsOverAndGoesWithoutAQuestion) {
  const std::string game = StartGame(pike, wren);
  // Moss has no seat in this game, so the service answers 404 and the game goes on. Only the
  // resignation by Pike, sent straight to the service, ends it.
  EXPECT_EQ(AskGameService(services.Register("Moss"), "resignfromgame?gameID=" + game).status, 404);
  AskGameService(pike, "resignfromgame?gameID=" + game);
  OpenMenu();
  // A finished game offers "Remove" in place of "Resign", and the row goes without a confirmation
  // step. The last line asks the service itself, so hiding the row locally would not be enough.
  ClickText("Remove");
  AwaitText(L::LT("continuegames.none"));
  EXPECT_EQ(AskGameService(wren, "getgames?client=ldg").body, "[]");
}

TEST_F(AsyncGames, AFailedFetchSaysSoAndCanBeRepeated) {
  StartGame(pike, wren);
  // The connection stays broken until Recover is called, so the menu opens onto the failure text.
  // The Refresh button then has to fetch again and clear that text.
  services.Drop(kGames + "getgames");
  OpenMenu();
  EXPECT_TRUE(Shown(L::LT("continuegames.failed")));
  services.Recover();
  ClickText("Refresh");
  AwaitText("Pike's Game");
  EXPECT_FALSE(Shown(L::LT("continuegames.failed")));
}

TEST_F(AsyncGames, AResignationIsShownOnlyForTheMatchOnScreen) {
  auto& match = SpawnService<IdleMatch>();
  auto& scenes = SpawnService<SceneChangeModel>();
  // Delivers the report as if it had arrived as a message, and waits until its command has
  // finished.
  const auto report = [this](GameID game, int change) {
    messages::ResignedFromGame message;
    message.gameID = game;
    message.eloChange = change;
    RunToEnd(messages::ResignedFromGameCommand::FromMessage(message));
  };
  // This report names the right match but comes before the playmat is the current scene, and the
  // next one names another game. Only the third meets both conditions, so "resigned 3" is the
  // single call.
  report(match.id, 1);
  scenes.CurrentScene = SceneNames::Playmat();
  report(GameID::New(), 2);
  report(match.id, 3);
  EXPECT_THAT(match.calls, ElementsAre("resigned 3"));
}

TEST(ResumableGames, OwnTurnsComeFirstAndTheLongestWaitAmongThem) {
  // The account ID is the default one throughout, so the comparison can depend on whether there is
  // a current player but not on who it is.
  const auto game = [](bool myTurn, bool hasPlayer, int minutes) {
    return messages::ReconnectData{.myTurn = myTurn,
                                   .currentTurnPlayer = hasPlayer ? std::optional(AccountID()) : std::nullopt,
                                   .minutesSinceLastPlay = minutes};
  };
  // The expected order: own turns with the longest wait first (9 before 1), then other players'
  // turns with the most recent first (1 before 9), and last the game without a current player.
  const std::array ordered{game(true, true, 9), game(true, true, 1), game(false, true, 1),
                           game(false, true, 9), game(false, false, 0)};
  // Each pair of neighbours is compared both ways round, since a sort needs the sign to flip when
  // the arguments are swapped.
  for (std::size_t index = 1; index < ordered.size(); ++index) {
    EXPECT_LT(ContinueGameMenu::CompareEntries(ordered[index - 1], ordered[index]), 0) << index;
    EXPECT_GT(ContinueGameMenu::CompareEntries(ordered[index], ordered[index - 1]), 0) << index;
  }
}

TEST_F(AsyncGames, AQueueIsListedUntilTheServiceRefusesOrReleasesIt) {
  const std::string path = "/prod/matchmaking/v1/";
  auto& queue = SpawnService<PlayQueue>();
  auto& sign = Spawn<RankedQueueDisabler>();
  sign.queueName = "PBMTwoPlayer";
  // Gives the sign its first frames, in which it finds its queue unlisted and switches itself off.
  RunFrames();
  const auto isQueued = [&] { return sign.sceneObject().ActiveSelf(); };
  EXPECT_FALSE(isQueued());

  services.Fail(path, 500, 1);
  // The queue is listed at once, before the service has answered, and taken off again when the
  // refusal arrives.
  queue.RequestQueueMatch(QueueName::PBMTwoPlayer);
  EXPECT_TRUE(isQueued());
  Await(std::not_fn(isQueued));

  queue.RequestQueueMatch(QueueName::PBMTwoPlayer);
  // The refused request counts as well, so the second one is the one to inspect.
  Await([&] { return services.Requests(path).size() == 2; });
  const services::Request sent = services.Requests(path).back();
  EXPECT_EQ(sent.Header("Content-Type"), "text/html; charset=utf-8");
  EXPECT_THAT(sent.body, testing::StartsWith(R"({"queueName":"PBMTwoPlayer","clientVersion":)"));
  // Empties the local list, so that the queue can only come back through the service's answer to
  // the refresh.
  queue.SetupQueueList({});
  RunToEnd(queue.RefreshQueueList());
  EXPECT_TRUE(isQueued());
  // A look that fails has not heard the service release it.
  services.Fail(path + "isinqueue", 500, 1);
  RunToEnd(queue.RefreshQueueList());
  EXPECT_TRUE(isQueued());

  queue.RequestLeaveQueue("PBMTwoPlayer");
  // Asking to leave does not take the queue off the list immediately; it disappears after later
  // frames have run.
  EXPECT_TRUE(isQueued());
  Await(std::not_fn(isQueued));
}

TEST_F(AsyncGames, OnlyTheServicesOwnWordsMeanThePlayerIsInTheQueue) {
  auto& queue = SpawnService<PlayQueue>();
  // The comparison is exact, down to capitals and a trailing space. Because the first answer lists
  // the queue, the second also shows that an answer other than those words takes it off again.
  for (const auto& [answer, queued] :
       {std::pair{"In Queue", true}, {"in queue", false}, {"In Queue ", false}, {"", false}}) {
    services.Answer("/prod/matchmaking/v1/isinqueue", {.body = answer}, 1);
    RunToEnd(queue.RefreshQueueList());
    EXPECT_EQ(queue.ContainsQueue("PBMTwoPlayer"), queued) << '"' << answer << '"';
  }
}

TEST_F(AsyncGames, EachTurnIsToldOnceAndAFoundMatchAgainOnceItIsReset) {
  auto& queue = SpawnService<PlayQueue>();
  const GameID game = GameID::New();
  const auto turn = [](GameID id, int number) {
    Tessel::messages::PBMTurnReady message;
    message.gameID = id;
    message.turnNumber = number;
    return message;
  };
  Tessel::messages::PBMMatchFound found;
  found.gameID = game;
  EXPECT_TRUE(queue.ReceivedPBMMatchFound(found));
  EXPECT_FALSE(queue.ReceivedPBMMatchFound(found));
  // A found match already covers turn 0, so a message for that turn is no news. Turn 1 is reported
  // once, and another game is tracked separately.
  EXPECT_FALSE(queue.ReceivedPBMTurnReady(turn(game, 0)));
  EXPECT_TRUE(queue.ReceivedPBMTurnReady(turn(game, 1)));
  EXPECT_FALSE(queue.ReceivedPBMTurnReady(turn(game, 1)));
  EXPECT_TRUE(queue.ReceivedPBMTurnReady(turn(GameID::New(), 1)));

  // After the reset the found match is reported again, but turn 1 is still remembered as told.
  // Marking the turn as played undoes a reset, so the found match then stays silent.
  queue.ResetTurnPlayed(game);
  EXPECT_TRUE(queue.ReceivedPBMMatchFound(found));
  EXPECT_FALSE(queue.ReceivedPBMTurnReady(turn(game, 1)));
  queue.ResetTurnPlayed(game);
  queue.SetTurnPlayed(game);
  EXPECT_FALSE(queue.ReceivedPBMMatchFound(found));
}

TEST_F(AsyncGames, AFullQueueBecomesAGame) {
  const auto post = [this](const TestPlayer& player, const std::string& path, const std::string& body) {
    return Fetch({"POST", services.Url("/prod/matchmaking/v1/" + path), player.Headers(), body}).body;
  };
  post(wren, "addparticipant", R"({"queueName":"PBMTwoPlayer"})");
  // Joining twice must not fill both seats of the two-player queue: the list of games is still
  // empty until Pike joins.
  post(wren, "addparticipant", R"({"queueName":"PBMTwoPlayer"})");
  EXPECT_EQ(AskGameService(wren, "getgames?client=ldg").body, "[]");
  post(pike, "addparticipant", R"({"queueName":"PBMTwoPlayer"})");
  EXPECT_THAT(AskGameService(wren, "getgames?client=ldg").body, HasSubstr("Pike"));
  // The game belongs to the client that was asked for, and another client's list stays empty. Wren
  // has also left the queue once the game exists.
  EXPECT_EQ(AskGameService(wren, "getgames?client=cobalt").body, "[]");
  EXPECT_NE(post(wren, "isinqueue", "PBMTwoPlayer"), "In Queue");
}

}  // namespace
