#include <fmt/format.h>

#include <array>

#include "runtime/crypto/encoding.h"
#include "support/journey.h"
#include "support/sign_in_steps.h"

namespace {

using nlohmann::json;
using testing::AllOf, testing::Contains, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty,
    testing::Not, testing::StartsWith;

constexpr const char* kCannotReach = "The server cannot be reached. Check your connection and try again.";

class Lobby : public Journey {
 protected:
  static void enterLobby(DriveClient& app, const TestPlayer& player) {
    app.Click("Lobby");
    SubmitCredentials(app, player.email, player.password);
    AcceptTerms(app);
    app.Wait("Open matches");
  }

  /// The app of that installation, with the player in the lobby.
  static DriveClient launchInLobby(const Installation& where, const TestPlayer& player) {
    DriveClient app = where.Launch();
    enterLobby(app, player);
    return app;
  }

  /// Up to the room, where the host waits for the second player.
  static void createForTwo(DriveClient& app, const std::string& title, const std::string& pace,
                           const std::string& password = "") {
    app.Click(title);
    app.Click("Humans/2");
    if (pace != "Live") app.Click("Type/" + pace);
    if (!password.empty()) app.Fill("Password (optional)", password);
    app.Click("Header/Create");
    app.Wait("Waiting for a player");
  }

  /// Lets the app run until it has opened an address after the `earlier` ones, and gives the payload of that
  /// address, which must have this scheme.
  static json awaitLaunch(DriveClient& app, const std::string& scheme, std::size_t earlier = 0) {
    for (int tries = 0; app.OpenedUrls().size() <= earlier && tries < 600; ++tries) {
      app.Advance(0.1);
    }
    const std::string prefix = scheme + "?payload=";
    const std::string url = app.OpenedUrls().at(earlier);
    EXPECT_THAT(url, StartsWith(prefix));
    return json::parse(runtime::crypto::FromBase64(url.substr(prefix.size())).value());
  }

  /// Back from a casual match's room to the lobby, which lists the seat that the player keeps there.
  static void backToLobbyKeepingTheSeat(DriveClient& app) {
    app.Key("Escape");
    app.Wait("Your seat");
  }

  /// The guest joins the one open match, which fills it, and both apps launch it.
  static void joinAndLaunch(DriveClient& guest, DriveClient& host, const std::string& scheme) {
    guest.Click("Join");
    awaitLaunch(guest, scheme);
    awaitLaunch(host, scheme);
  }

  /// The values of the lobby messages with that name that the services have had so far.
  std::vector<json> sent(const std::string& name) const {
    std::vector<json> values;
    for (const auto& request : services.Requests("/lobby/")) {
      if (request.method != "MESSAGE") continue;
      if (const json frame = json::parse(request.body); frame.at("name") == name)
        values.push_back(frame.at("value"));
    }
    return values;
  }

  /// Lets the app run until the services have had that many lobby messages of that name.
  void awaitSent(DriveClient& app, const std::string& name, std::size_t count) const {
    for (int tries = 0; sent(name).size() < count && tries < 600; ++tries) {
      app.Advance(0.1);
    }
    EXPECT_EQ(sent(name).size(), count) << name;
  }

  /// A list of open matches as the lobby service sends it, each seating one stranger.
  static std::string openMatches(const std::vector<std::pair<std::string, std::string>>& titlesAndHosts) {
    json games = json::array();
    for (int number = 0; const auto& [title, host] : titlesAndHosts) {
      const std::string account = fmt::format("00000000-0000-4000-8000-{:012}", ++number);
      games.push_back(
          {{"GameId", fmt::format("10000000-0000-4000-8000-{:012}", number)},
           {"CreatorId", account},
           {"MaximumPlayerSessionCount", 2},
           {"AIPlayerCount", 0},
           {"Name", host + "'s Game"},
           {"CurrentPlayerSessionCount", 1},
           {"PlayersInGame", {{{"accountID", account}, {"username", host}, {"metadata", json::object()}}}},
           {"AlreadyInGame", false},
           {"HasPassword", false},
           {"MatchType", "Live"},
           {"GameOptions", json::object()},
           {"Game", title}});
    }
    return json{{"name", "AllLobbyGameList"}, {"value", {{"games", games}}}}.dump();
  }

  TestPlayer first = services.Register("P1");
  TestPlayer second = services.Register("P2");
  Installation otherInstallation{services};
};

TEST_F(Lobby, TwoPlayersCreateJoinAndBothLaunch) {
  DriveClient host = launchInLobby(installation, first);
  createForTwo(host, "Meridian", "Live");

  DriveClient guest = launchInLobby(otherInstallation, second);
  guest.Wait("1 waiting");
  guest.Wait("P1's Game");
  guest.Click("Join");

  const json hostPayload = awaitLaunch(host, "meridian://");
  const json guestPayload = awaitLaunch(guest, "meridian://");
  EXPECT_EQ(hostPayload.at("session"), guestPayload.at("session"));
  EXPECT_EQ(hostPayload.at("platform_token").at("accountID"), first.accountID);
  EXPECT_EQ(guestPayload.at("platform_token").at("accountID"), second.accountID);
  EXPECT_EQ(hostPayload.at("rejoin"), false);

  const json created = sent("CreateLobbyGame").at(0);
  EXPECT_EQ(created.at("name"), "P1's Game");
  EXPECT_EQ(created.at("numberOfPlayers"), 2);
  EXPECT_EQ(created.at("matchType"), "Live");
  EXPECT_EQ(sent("UpdateLobbyGamePlayerMetadata").at(0).at("metadata").at("playerSymbol"), "0");
  EXPECT_EQ(AwaitAnalyticsEvent(guest, "LDGAnalyticsLaunchOnlineGame").at("launchedGame"), "qiv");

  for (DriveClient* app : {&host, &guest}) {
    app->Wait("No open matches here. Create one, and others can join you.");
    app->WaitUntilGone("The match is starting...");
    app->Click("Create match");
    EXPECT_THAT(app->Quit().log, Not(Contains(HasSubstr("payload="))));
  }
}

TEST_F(Lobby, ThePadLeadsDownFromTheTilesThroughTheFiltersToAMatchsJoin) {
  DriveClient host = launchInLobby(installation, first);
  createForTwo(host, "Meridian", "Live");

  DriveClient guest = launchInLobby(otherInstallation, second);
  guest.Wait("P1's Game");
  // The first press lands on a tile, the others lead down to a filter and to the match's Join.
  for (const char* key : {"PadDown", "PadDown", "PadDown", "PadSouth"}) {
    guest.Key(key);
    guest.Advance(0.5);
  }
  EXPECT_THAT(awaitLaunch(guest, "meridian://").at("platform_token").at("accountID"), second.accountID);
}

TEST_F(Lobby, APasswordMatchIsJoinedContinuedAndResigned) {
  DriveClient host = launchInLobby(installation, first);
  createForTwo(host, "Meridian", "Casual", "acorn");
  backToLobbyKeepingTheSeat(host);

  DriveClient guest = launchInLobby(otherInstallation, second);
  guest.Click("Join");
  guest.Fill("Match password", "walnut");
  guest.Key("Enter");
  guest.Wait("That is not the password for this match. Ask its host, and try again.");
  guest.Click("OK");
  guest.Click("Join");
  guest.Fill("Match password", "acorn");
  guest.Click("Join match");
  awaitLaunch(guest, "meridian://");
  awaitLaunch(host, "meridian://");

  host.Click("Refresh");
  host.Click("Your turn");
  host.Click("Open game");
  host.WaitUntilGone("Open game");
  EXPECT_EQ(awaitLaunch(host, "meridian://", 1).at("rejoin"), true);
  EXPECT_THAT(services.Requests("/prod/game/v1/playturn").at(0).target, testing::EndsWith("&client=qiv"));

  guest.Click("Waiting for P1");
  guest.Click("Resign");
  guest.Click("Confirm");
  guest.WaitUntilGone("Waiting for P1");
  guest.WaitUntilGone("Open game");
  EXPECT_EQ(services.Requests("/prod/game/v1/resignfromgame").size(), 1U);
}

TEST_F(Lobby, TheContinueListFollowsAResignationWithoutARefresh) {
  DriveClient host = launchInLobby(installation, first);
  createForTwo(host, "Meridian", "Casual");
  backToLobbyKeepingTheSeat(host);

  DriveClient guest = launchInLobby(otherInstallation, second);
  joinAndLaunch(guest, host, "meridian://");
  host.Click("Refresh");
  host.Wait("Your turn");

  guest.Click("Waiting for P1");
  guest.Click("Resign");
  guest.Click("Confirm");
  host.Wait("P2 has resigned from your game.");
  host.Wait("Finished");
  EXPECT_THAT(host.Texts(), Not(Contains("Your turn")));
}

TEST_F(Lobby, AHostBackInTheLobbyFindsTheirCasualMatchToContinueOnceItFills) {
  DriveClient host = launchInLobby(installation, first);
  createForTwo(host, "Meridian", "Casual");
  backToLobbyKeepingTheSeat(host);
  // Long enough for the first list of notifications, which also has the lobby fetch the player's games.
  host.Advance(30);

  DriveClient guest = launchInLobby(otherInstallation, second);
  guest.Click("Join");
  awaitLaunch(host, "meridian://");
  host.Wait("Your turn");
  host.WaitUntilGone("Your seat");
}

TEST_F(Lobby, AGuestWhoseLastRoomFilledLeavesTheNextWithThePad) {
  DriveClient host = launchInLobby(installation, first);
  createForTwo(host, "Meridian", "Casual");
  DriveClient guest = launchInLobby(otherInstallation, second);
  joinAndLaunch(guest, host, "meridian://");

  host.Click("Azimuth");
  host.Click("Header/Create");
  host.Wait("Waiting for a player");
  guest.Wait("P1's Game");
  // Back from the launch the pad starts on Home, and leads down through a tile and a filter to the Join.
  for (const char* key : {"PadDown", "PadDown", "PadDown", "PadDown", "PadSouth"}) {
    guest.Key(key);
    guest.Advance(0.5);
  }
  guest.Wait("Leave match");
  guest.Key("PadEast");
  guest.WaitUntilGone("Leave match");
  awaitSent(guest, "LeaveLobbyGame", 1);
}

TEST_F(Lobby, AGameThatTheServiceDoesNotOpenSaysSoAndOpensOnceItAnswers) {
  services.Befriend(first, second);
  Fetch({"GET",
         services.Url("/prod/game/v1/startfriendgame?aiCount=0&aiLevel=5&client=ldg&accounts=" +
                      first.accountID),
         second.Headers()});
  DriveClient app = launchInLobby(installation, first);
  app.Click("Later");
  services.Stall("/prod/game/v1/playturn");
  app.Click("P2's Game");
  app.Click("Open game");
  app.Wait("Game not opened");
  app.Wait("The game service could not do that just now. Check your connection and try again.");
  EXPECT_THAT(app.OpenedUrls(), IsEmpty());

  services.Recover();
  app.Click("OK");
  app.Click("P2's Game");
  app.Click("Open game");
  app.WaitUntilGone("Open game");
  app.Advance(1);
  EXPECT_THAT(app.OpenedUrls(), ElementsAre(StartsWith("halcyon://")));
}

TEST_F(Lobby, ABoxLeadsToItsCreateDialogAndTheHostStartsEarly) {
  DriveClient host = LaunchSignedIn(first);
  host.Click("MyGames/cobalt");
  host.Click("Play");
  host.Wait("Your faction");
  host.Click("Header/Create");
  host.Wait("Waiting for a player");
}

TEST_F(Lobby, ABoxWhoseSignInWasCancelledOpensNoCreateDialogOnALaterVisit) {
  DriveClient app = Launch();
  app.Click("MyGames/cobalt");
  app.Click("Play");
  app.Wait("Sign in to the Lodge");
  app.Key("Escape");
  app.WaitUntilGone("Sign in to the Lodge");
  enterLobby(app, first);
  app.Advance(2);
  EXPECT_THAT(app.Texts(), Not(Contains("Create a match")));
}

TEST_F(Lobby, ABoxLeadsThroughTheSignInToItsCreateDialog) {
  DriveClient app = Launch();
  app.Click("MyGames/cobalt");
  app.Click("Play");
  SubmitCredentials(app, first.email, first.password);
  AcceptTerms(app);
  app.Wait("Your faction");
}

TEST_F(Lobby, AFriendMatchLeavesItsSetUpForTheLobbyAlsoAfterTheHostLookedForAnotherFriend) {
  services.Befriend(first, second);
  DriveClient host = launchInLobby(installation, first);
  host.Click("Row/Friends");
  host.Click("Play");
  host.Click("Empty seat");
  host.Wait("Choose a friend");
  host.Key("Escape");
  host.WaitUntilGone("Choose a friend");
  host.Click("Start match");
  for (int tries = 0; host.OpenedUrls().empty() && tries < 600; ++tries) {
    host.Advance(0.1);
  }
  ASSERT_THAT(host.OpenedUrls(), Not(IsEmpty()));
  host.WaitUntilGone("Start match");
  host.Wait("Open matches");
}

TEST_F(Lobby, ALineReachesBothPlayersInItsChannelOnly) {
  DriveClient writer = LaunchSignedIn(first);
  writer.Click("Chat");
  writer.Wait("Corsair Tides chat");
  // The channel of the highest priority comes first, and the others keep their order by name.
  const std::array<std::string, 4> firstNames{"Azimuth", "Cascade", "Corsair Tides", "Gobbet"};
  std::vector<std::string> channels;
  std::ranges::copy_if(writer.Texts(), std::back_inserter(channels),
                       [&](const std::string& text) { return std::ranges::count(firstNames, text) > 0; });
  EXPECT_THAT(channels, ElementsAre("Corsair Tides", "Azimuth", "Cascade", "Gobbet"));
  writer.Click("Cascade");
  writer.Fill("Row/ChatInput", "hi <b>all</b>");
  writer.Key("Enter");
  writer.Wait("P1+0001: hi <b>all</b>");
  EXPECT_EQ(sent("AddLobbyChat").at(0).at("message").at("game"), "cobalt");

  DriveClient reader = launchInLobby(otherInstallation, second);
  reader.Click("Table talk");
  reader.Click("Cascade");
  reader.Wait("P1+0001: hi <b>all</b>");
  reader.Fill("Row/ChatInput", "hello");
  reader.Click("Send");
  writer.Wait("P2+0002: hello");
  reader.Click("Halcyon");
  reader.WaitUntilGone("P1+0001: hi <b>all</b>");
  reader.Click("Games");
  reader.WaitUntilGone("Halcyon chat");
  reader.WaitUntilGone("Open matches");
}

TEST_F(Lobby, TableTalkClosesBackIntoTheLobbyAndTheBarsChatBackToTheShelves) {
  DriveClient app = launchInLobby(installation, first);
  for (const bool byButton : {true, false}) {
    app.Click("Table talk");
    app.Wait("Corsair Tides chat");
    if (byButton) {
      app.Click("Messages/Row/Close");
    } else {
      // As a player would, once the chat has come in.
      app.Advance(0.5);
      app.Key("Escape");
    }
    app.WaitUntilGone("Corsair Tides chat");
    app.Wait("Open matches");
  }

  app.Click("Chat");
  app.Wait("Corsair Tides chat");
  app.Advance(0.5);
  app.Key("Escape");
  app.WaitUntilGone("Corsair Tides chat");
  app.Wait("My games");
  EXPECT_THAT(app.Texts(), Not(Contains("Open matches")));
}

TEST_F(Lobby, AChatThatTheServerHoldsWithoutAnAnswerSaysSoAndComesRightOnTryingAgain) {
  constexpr const char* kChatFailed = "The chat could not be reached. Check your connection and try again.";
  DriveClient app = launchInLobby(installation, first);
  // The connection stays open, and nothing on it is answered.
  services.Stall("/lobby/");
  app.Click("Table talk");
  app.Wait(kChatFailed);
  EXPECT_THAT(app.Texts(), Not(Contains("It is quiet here. Say hello!")));

  services.Recover();
  app.Click("Try again");
  app.Wait("It is quiet here. Say hello!");
  EXPECT_THAT(app.Texts(), AllOf(Not(Contains(kChatFailed)), Not(Contains("Try again"))));
  app.Fill("Row/ChatInput", "back again");
  app.Key("Enter");
  app.Wait("P1+0001: back again");
}

TEST_F(Lobby, TilesCountTheOpenMatchesOfTheirTitleAndTheTitleFilterKeepsItsOwnRows) {
  DriveClient app = launchInLobby(installation, first);
  app.Wait("No open matches here. Create one, and others can join you.");
  // Before any title was chosen, the dialog offers the first.
  app.Click("Create match");
  app.Wait("Morrow duel for two");
  EXPECT_THAT(app.Texts(), AllOf(Contains("Azimuth"), Not(Contains("Cascade"))));
  app.Key("Escape");
  app.WaitUntilGone("Create a match");
  services.PushToSockets("/lobby/ProdLdg",
                         openMatches({{"cobalt", "Alder"}, {"harbor", "Rook"}, {"cobalt", "Moss"}}));
  app.Wait("Moss's Game");
  const std::vector<std::string> texts = app.Texts();
  EXPECT_EQ(std::ranges::count(texts, "2 waiting"), 1);
  EXPECT_EQ(std::ranges::count(texts, "1 waiting"), 1);

  app.Click("Row/TitleFilter");
  app.Click("Hollow Trick");
  app.WaitUntilGone("Alder's Game");
  app.WaitUntilGone("Moss's Game");
  app.Wait("Rook's Game");

  // Refreshing asks for the list again, and the filter in force holds for the list that comes.
  const std::size_t asked = sent("GetAllLobbyGames").size();
  app.Click("Refresh");
  awaitSent(app, "GetAllLobbyGames", asked + 1);
  app.WaitUntilGone("Rook's Game");
  services.PushToSockets("/lobby/ProdLdg", openMatches({{"cobalt", "Alder"}, {"harbor", "Rook"}}));
  app.Wait("Rook's Game");
  EXPECT_THAT(app.Texts(), Not(Contains("Alder's Game")));
}

TEST_F(Lobby, FiltersThatHideEveryOpenMatchSaySoWhereAnEmptyListSaysThereAreNone) {
  constexpr const char* kNone = "No open matches here. Create one, and others can join you.";
  constexpr const char* kNoneForFilters =
      "No open match fits these filters. Change them, or create a match of your own.";
  DriveClient app = launchInLobby(installation, first);
  services.PushToSockets("/lobby/ProdLdg", openMatches({{"cobalt", "Alder"}}));
  app.Wait("Alder's Game");

  app.Click("Friends only");
  app.Wait(kNoneForFilters);
  EXPECT_THAT(app.Texts(), Not(Contains(kNone)));

  // The services list no match of their own, so that nothing is left to filter.
  app.Click("Refresh");
  app.Wait(kNone);
  EXPECT_THAT(app.Texts(), Not(Contains(kNoneForFilters)));
}

TEST_F(Lobby, BackFromALiveRoomGivesUpTheSeatWhileACasualRoomKeepsItAndOnlyOnce) {
  DriveClient host = launchInLobby(installation, first);
  createForTwo(host, "Meridian", "Live", "pirate");
  host.Key("Escape");
  awaitSent(host, "LeaveLobbyGame", 1);
  host.Wait("No open matches here. Create one, and others can join you.");

  // The dialog keeps the seats of the last match, but not its password.
  host.Click("Meridian");
  host.Click("Type/Casual");
  host.Click("Header/Create");
  host.Wait("Waiting for a player");
  EXPECT_EQ(sent("CreateLobbyGame").at(1).value("password", ""), "");
  EXPECT_EQ(sent("CreateLobbyGame").at(1).at("numberOfPlayers"), 2);
  backToLobbyKeepingTheSeat(host);
  host.Advance(1);
  EXPECT_EQ(sent("LeaveLobbyGame").size(), 1U);

  host.Click("Meridian");
  host.Click("Type/Casual");
  host.Wait(
      "You already have a casual match waiting for players. Leave that one first, or make this one live.");
}

TEST_F(Lobby, TheRowOfAMatchThatThePlayerSitsInOpensItsRoomRatherThanJoiningIt) {
  DriveClient host = launchInLobby(installation, first);
  host.Click("Meridian");
  host.Click("Type/Casual");
  host.Click("Header/Create");
  host.Wait("Waiting for a player");
  backToLobbyKeepingTheSeat(host);

  DriveClient guest = launchInLobby(otherInstallation, second);
  guest.Click("Join");
  guest.Wait("Give up seat");
  backToLobbyKeepingTheSeat(guest);
  EXPECT_THAT(guest.Texts(), Not(Contains("Join")));
  guest.Click("Open");
  guest.Click("Give up seat");
  guest.WaitUntilGone("Your seat");
  guest.Wait("Join");

  host.Click("Open");
  host.Wait("Give up seat");
}

TEST_F(Lobby, EscapeClosesAnOpenListBeforeTheCreateDialog) {
  DriveClient host = launchInLobby(installation, first);
  host.Click("Cascade");
  host.Click("Live, 3 min a turn");
  host.Wait("Casual, 3 days");
  host.Key("Escape");
  host.WaitUntilGone("Casual, 3 days");
  host.Advance(1);
  EXPECT_THAT(host.Texts(), Contains("Create a match"));
}

TEST_F(Lobby, SigningOutLeavesTheLobby) {
  DriveClient app = launchInLobby(installation, first);
  app.Click("Row/Options");
  app.Click("Account");
  app.Click("Sign out");
  app.Click("Buttons/LogOut");
  app.WaitUntilGone("Open matches");
  app.WaitUntilGone("Create match");
  app.Wait("Sign in");
}

TEST_F(Lobby, ATitleWithFewerSeatsAndNoPasswordsSendsOnlyWhatItAllows) {
  DriveClient host = launchInLobby(installation, first);
  host.Click("Corsair Tides");
  host.Click("Computers/2");
  host.Fill("Password (optional)", "acorn");
  host.Click("Corsair Tides");
  host.Click("Halcyon");
  host.WaitUntilGone("Password (optional)");
  host.Click("Header/Create");
  host.Wait("Waiting for a player");

  const json created = sent("CreateLobbyGame").at(0);
  EXPECT_EQ(created.at("numberOfPlayers"), 2);
  EXPECT_EQ(created.at("numberOfAIPlayers"), 0);
  EXPECT_EQ(created.at("matchType"), "Casual");
  EXPECT_EQ(created.value("password", ""), "");
  EXPECT_EQ(created.at("game"), "willow");
}

TEST_F(Lobby, ACasualMatchWithOptionsIsContinuedInItsTitlesOwnApp) {
  DriveClient host = launchInLobby(installation, first);
  host.Click("Azimuth");
  host.Click("IsTwoPlayerMorrow/Switch");
  host.Click("Live, 3 min a turn");
  host.Click("Casual, 3 days");
  host.Click("Header/Create");
  host.Wait("Waiting for a player");
  backToLobbyKeepingTheSeat(host);

  DriveClient guest = launchInLobby(otherInstallation, second);
  joinAndLaunch(guest, host, "azimuth://");
  const json created = sent("CreateLobbyGame").at(0);
  EXPECT_EQ(created.at("numberOfPlayers"), 2);
  EXPECT_EQ(created.at("matchType"), "Casual");

  host.Click("Refresh");
  host.Click("Your turn");
  host.Click("Open game");
  EXPECT_EQ(awaitLaunch(host, "azimuth://", 1).at("rejoin"), true);
  EXPECT_THAT(services.Requests("/prod/game/v1/playturn").at(0).target, testing::EndsWith("&client=tundra"));
}

TEST_F(Lobby, AfterAVisitTheLobbyKeepsQuietAboutLosingTheServicesWhileThePlayerIsOnTheShelves) {
  DriveClient app = launchInLobby(installation, first);
  app.Click("Collection");
  app.WaitUntilGone("Open matches");
  app.Advance(1);
  services.Stop();
  app.Advance(5);
  EXPECT_THAT(app.Texts(), AllOf(Contains(first.username), Not(Contains(kCannotReach))));

  services.Start();
  // Then the player is signed in again, and the lobby connects anew.
  for (int step = 0; step < 300 && services.Requests("/prod/account/v2/userpassauth").empty(); ++step) {
    app.Advance(0.5);
  }
  app.Click("Lobby");
  app.Wait("Open matches");
  createForTwo(app, "Meridian", "Live");
}

TEST_F(Lobby, ALossWhileTheLobbyFadesOutIsLeftToTheShelves) {
  DriveClient app = launchInLobby(installation, first);
  app.Advance(1);
  services.ForgetRequests();
  // The lobby is on its way out for a few frames after the click, and time stands still until the next
  // command.
  app.Click("Collection");
  services.DropSockets("/lobby/");
  app.Advance(1);
  EXPECT_EQ(services.Requests("/prod/account/v2/userpassauth").size(), 0);
  EXPECT_THAT(app.Texts(), AllOf(Contains(first.username), Not(Contains("OK"))));
}

TEST_F(Lobby, LosingTheLobbyInItsRoomIsToldThere) {
  DriveClient app = launchInLobby(installation, first);
  createForTwo(app, "Meridian", "Live");
  services.Drop("/lobby/");
  services.DropSockets("/lobby/");
  app.Wait(kCannotReach);
  EXPECT_THAT(app.Texts(), Contains("Lobby out of reach"));
}

TEST_F(Lobby, LosingTheLobbyUnderTheRoomsChatClosesTheRoomWithTheNotice) {
  DriveClient app = launchInLobby(installation, first);
  createForTwo(app, "Meridian", "Live");
  app.Click("Chat");
  app.Wait("Meridian chat");
  services.Drop("/lobby/");
  services.DropSockets("/lobby/");
  app.Click("OK");
  app.Advance(2);
  EXPECT_THAT(app.Texts(), AllOf(Contains("Collection"), Not(Contains("Leave match")), Not(Contains("OK"))));
}

TEST_F(Lobby, LosingTheLobbyAloneSaysItCannotBeReachedToAPlayerWhoIsStillSignedIn) {
  DriveClient app = launchInLobby(installation, first);
  services.Drop("/lobby/");
  services.DropSockets("/lobby/");
  app.Wait(kCannotReach);
  // Long enough for the session's own attempt to sign in again and reopen.
  app.Advance(5);
  const std::vector<std::string> texts = app.Texts();
  // Nor is the player, who is still signed in, told of signing in again.
  EXPECT_THAT(texts, AllOf(Contains(kCannotReach), Not(Contains(HasSubstr("sign you in"))),
                           Contains(first.username)));
  EXPECT_EQ(std::ranges::count(texts, "OK"), 1);
}

TEST_F(Lobby, EachLossIsToldOnceWhereverItFallsBetweenTheLobbysChecks) {
  // The lobby looks at its connection four times a second, and the session at once: where the loss falls
  // between the lobby's looks decides which of the two notices it first.
  for (int step = 0; step < 8; ++step) {
    // The services go down as a whole in even steps, and only the lobby in odd ones; each step undoes the
    // last.
    const bool everything = step % 2 == 0;
    if (!everything) {
      services.Start();
    } else if (step > 0) {
      services.Recover();
    }
    const Installation where{services};
    DriveClient app = launchInLobby(where, first);
    app.Advance(0.03 * step);
    if (everything) {
      services.Stop();
    } else {
      services.Drop("/lobby/");
      services.DropSockets("/lobby/");
    }
    app.Wait("OK");
    app.Advance(3);
    EXPECT_EQ(std::ranges::count(app.Texts(), "OK"), 1) << step;
  }
}

TEST_F(Lobby, LosingTheServicesIsToldOnceAndTheLobbyWorksAgainAfterSigningIn) {
  DriveClient app = launchInLobby(installation, first);
  services.Stop();
  app.Click("OK");
  app.Advance(5);
  EXPECT_THAT(app.Texts(), Not(Contains("OK")));
  app.Click("Games");

  services.Start();
  app.Click("Lobby");
  // The form remembers the password.
  app.Click("Buttons/Login");
  app.Wait("Open matches");
  createForTwo(app, "Meridian", "Live");
}

}  // namespace
