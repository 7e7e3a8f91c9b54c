/*
 * Equips the tests of online games with a signed-in player, a friend, and a lobby and a match that
 * record what they are asked in place of playing. The fixture registers the online part, points
 * the challenge and matchmaking addresses at the local services, makes the two players friends and
 * only then signs Wren in. Requests to join or rejoin a game are noted and end in failure, so no
 * test gets into a real match.
 */
#pragma once

#include "data/propagation/update_manager.h"
#include "online/games/game_services.h"
#include "online/games/lobby_hooks.h"
#include "online/online.h"
#include "online/social_test.h"
#include "storage/saves/save_meta_data_provider.h"

/// A lobby that only notes what it is asked.
class RecordingLobby : public DialogRenderer, public online::ILobbyClient {
 public:
  Failable JoinOnlineMatch(const online::HFIGameSession& session, const std::string&) override {
    joined.push_back(session);
    return online::FailedJoin();
  }
  Failable ReconnectToLiveMatch(const online::HFIPlayerSession& seat, const std::string&) override {
    // The seat's session is read without a check, so a test has to fill it in.
    joined.push_back(*seat.gameSession);
    return online::FailedJoin();
  }
  bool ReceivedPBMTurnReady(const Tessel::messages::PBMTurnReady&) override { return takesMessages; }
  bool ReceivedPBMMatchFound(const Tessel::messages::PBMMatchFound&) override { return takesMessages; }

  std::vector<online::HFIGameSession> joined;
  // One answer for both kinds of message. While it is false, the lobby reports that it took
  // neither.
  bool takesMessages = false;
};

/// The model of a match that is never played.
class IdleMatch : public Component, public online::IMatchModel {
 public:
  // Gives an id even before a match is configured, because `id` starts out with a fresh one.
  std::optional<GameID> GetGameID() const override { return id; }
  hfi::core::match::MatchType GetMatchType() const override { return type; }
  bool MatchInitialized() const override { return isRunning; }
  void ConfigureMatch(const GameID& game, hfi::core::match::MatchType matchType) override {
    calls.push_back("configure " + game.ToString());
    id = game;
    type = matchType;
    isRunning = true;
  }
  bool EnteringMatch() const override { return entering; }
  void SetEnteringMatch(bool value) override { entering = value; }
  bool ExpectingRejoin() const override { return expectingRejoin; }
  void SetExpectingRejoin(bool value) override { expectingRejoin = value; }
  // Clears the running flag alone: the id, the type and the noted calls stay for the test to read.
  void Uninitialize() override { isRunning = false; }
  Failable ReJoinOnlineMatch(const online::HFIGameSession& session, int) override {
    calls.push_back("rejoin " + session.GetGameID()->ToString());
    return online::FailedJoin();
  }
  Routine GetPostMatchMenuCommand() override { return note("menu"); }
  Routine MoveToPBMPlaymat(const GameID& game) override { return note("move " + game.ToString()); }
  Routine StartCampaignScenario(const std::string& key) override { return note("start " + key); }
  Routine ShowResignation(int change, int) override { return note("resigned " + std::to_string(change)); }

  GameID id = GameID::New();
  hfi::core::match::MatchType type = hfi::core::match::MatchType::PBM;
  bool isRunning = false;
  bool entering = false;
  bool expectingRejoin = false;
  std::vector<std::string> calls;

 private:
  // Takes the text by value: a coroutine can outlive the caller's temporary string, and a
  // reference to that would dangle.
  Routine note(std::string call) {
    calls.push_back(std::move(call));
    co_return;
  }
};

/// Wren, signed in against the local services, and her friend Pike.
class GamesTest : public SocialTest {
 protected:
  GamesTest() {
    online::Register();
    Prefs().ChallengeURL.SetWithoutSave(services.Url("/prod/challenge/v1/"));
    Prefs().MatchmakingURL.SetWithoutSave(services.Url("/prod/matchmaking/v1/"));
    // Done before Wren signs in, so that the friendship is already there when the app first asks
    // the service.
    services.Befriend(wren, pike);
    SignIn(wren);
  }

  // Asks the service directly with the given player's headers, so Pike can act too while the app
  // stays signed in as Wren.
  services::Response AskGameService(const TestPlayer& player, const std::string& query) const {
    return Fetch({"GET", services.Url("/prod/game/v1/" + query), player.Headers()});
  }

  /// The guest moves first. Gives the game's id.
  std::string StartGame(const TestPlayer& host, const TestPlayer& guest, int computerPlayers = 0) const {
    const auto answer =
        AskGameService(host, runtime::Format("startfriendgame?aiCount={0}&aiLevel=5&accounts={1}&client=ldg",
                                             computerPlayers, guest.accountID));
    const std::string sessionId = services::Json::parse(answer.body).at("GameSessionId");
    // The game's id is the last 36 characters of the session id. With a shorter one the
    // subtraction would wrap around and `substr` would throw.
    return sessionId.substr(sessionId.size() - 36);
  }

  // The default argument is evaluated where the call stands, and `where` is handed on, so a wait
  // that fails points at the line in the test.
  void AwaitText(const std::string& text, std::source_location where = std::source_location::current()) {
    Await([&] { return static_cast<bool>(Shown(text)); }, where);
    RunTransition();
  }

  void ClickText(const std::string& text, std::source_location where = std::source_location::current()) {
    AwaitText(text, where);
    Click(Shown(text));
  }

  /// Answers yes to the question before a resignation, whose button reads as the row's does.
  void ConfirmResignation(std::source_location where = std::source_location::current()) {
    AwaitText(L::LT("playonline.resign.title"), where);
    Click(runtime::FindObjectByPath("ConfirmDanger"));
  }

  TestPlayer wren = services.Register("Wren");
  TestPlayer pike = services.Register("Pike");
};
