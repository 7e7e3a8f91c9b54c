/*
 * Plays lobby scenarios with one or two driven clients against a common set of test services, and
 * checks both what the screens show and what reached the services. The fixture's two installations
 * keep the host and the guest apart, while the services carry a match made by one to the other. A
 * typical path is create, join, launch, and then back to the lobby. Checks that something is
 * absent come after a wait for something visible or a stretch of advanced time, since an absence
 * seen too early proves nothing.
 */
#include "journeys/lobby_journey.h"

namespace {

using testing::AllOf, testing::Contains, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty,
    testing::Not, testing::StartsWith;

TEST_F(Lobby, TwoPlayersCreateJoinAndBothLaunch) {
  DriveClient host = LaunchInLobby(installation, first);
  CreateForTwo(host, "Meridian", "Live");

  DriveClient guest = LaunchInLobby(otherInstallation, second);
  guest.Wait("1 waiting");
  guest.Wait("P1's Game");
  guest.Click("Join");

  const json hostPayload = AwaitLaunch(host, "meridian://");
  const json guestPayload = AwaitLaunch(guest, "meridian://");
  // Both apps have to be sent to one and the same session, while each payload carries the account
  // of its own player.
  EXPECT_EQ(hostPayload.at("session"), guestPayload.at("session"));
  EXPECT_EQ(hostPayload.at("platform_token").at("accountID"), first.accountID);
  EXPECT_EQ(guestPayload.at("platform_token").at("accountID"), second.accountID);
  EXPECT_EQ(hostPayload.at("rejoin"), false);

  // The at(0) throws if no such message was sent, so a missing request fails the test instead of
  // being read as an empty one.
  const json created = Sent("CreateLobbyGame").at(0);
  EXPECT_EQ(created.at("name"), "P1's Game");
  EXPECT_EQ(created.at("numberOfPlayers"), 2);
  EXPECT_EQ(created.at("matchType"), "Live");
  EXPECT_EQ(Sent("UpdateLobbyGamePlayerMetadata").at(0).at("metadata").at("playerSymbol"), "0");
  EXPECT_EQ(AwaitAnalyticsEvent(guest, "LDGAnalyticsLaunchOnlineGame").at("launchedGame"), "qiv");

  // After the launch both clients must be usable again: the filled match is off the list, the
  // notice is gone and the button answers. The log is read last, from Quit, and must not hold the
  // launch payload, which carries the player's platform token.
  for (DriveClient* app : {&host, &guest}) {
    app->Wait("No open matches here. Create one, and others can join you.");
    app->WaitUntilGone("The match is starting...");
    app->Click("Create match");
    EXPECT_THAT(app->Quit().log, Not(Contains(HasSubstr("payload="))));
  }
}

TEST_F(Lobby, ThePadLeadsDownFromTheTilesThroughTheFiltersToAMatchsJoin) {
  DriveClient host = LaunchInLobby(installation, first);
  CreateForTwo(host, "Meridian", "Live");

  DriveClient guest = LaunchInLobby(otherInstallation, second);
  guest.Wait("P1's Game");
  // The first press lands on a tile, the others lead down to a filter and to the match's Join.
  for (const char* key : {"PadDown", "PadDown", "PadDown", "PadSouth"}) {
    guest.Key(key);
    // Time moves on between the presses so that the focus can settle before the next key acts on
    // it.
    guest.Advance(0.5);
  }
  EXPECT_THAT(AwaitLaunch(guest, "meridian://").at("platform_token").at("accountID"), second.accountID);
}

TEST_F(Lobby, APasswordMatchIsJoinedContinuedAndResigned) {
  DriveClient host = LaunchInLobby(installation, first);
  // The word handed over here is what the guest types, and it is the wrong one: the match accepts
  // "acorn" further down.
  DriveClient guest = GuestAtTheHostsPassword(host, "walnut");
  guest.Key("Enter");
  guest.Wait("That is not the password for this match. Ask its host, and try again.");
  guest.Click("OK");
  // The refusal ends the attempt, so the guest starts again from the match's row and types the
  // password anew.
  guest.Click("Join");
  guest.Fill("Match password", "acorn");
  guest.Click("Join match");
  AwaitLaunch(guest, "meridian://");
  AwaitLaunch(host, "meridian://");

  // The refresh brings the filled match into the host's list of games to continue. The same game
  // reads "Your turn" for the host and "Waiting for P1" for the guest.
  host.Click("Refresh");
  host.Click("Your turn");
  host.Click("Open game");
  host.WaitUntilGone("Open game");
  // The host was already launched once above, so the 1 asks for the launch after that one. Its
  // payload says rejoin, where the launch from a room that has just filled says false.
  EXPECT_EQ(AwaitLaunch(host, "meridian://", 1).at("rejoin"), true);
  EXPECT_THAT(services.Requests("/prod/game/v1/playturn").at(0).target, testing::EndsWith("&client=qiv"));

  guest.Click("Waiting for P1");
  guest.Click("Resign");
  // A resignation cannot be taken back, so the question says so in its title and its button.
  guest.Wait("Give up this game");
  // The button is found by its path, because its wording is in the title as well.
  guest.Click("Buttons/ConfirmDanger");
  guest.WaitUntilGone("Waiting for P1");
  guest.WaitUntilGone("Open game");
  EXPECT_EQ(services.Requests("/prod/game/v1/resignfromgame").size(), 1U);
}

TEST_F(Lobby, AJoinThatTheLobbyNeverAnswersIsGivenUpAndLeftBehindItsRequest) {
  DriveClient host = LaunchInLobby(installation, first);
  DriveClient guest = GuestAtTheHostsPassword(host, "acorn");
  // The stall starts once the password dialog is filled in, so what goes unanswered is the join
  // and not the way to it.
  services.Stall("/lobby/");
  guest.Click("Join match");
  guest.Wait("One moment…");
  // Takes the client beyond the time it is willing to wait for the lobby's answer.
  guest.Advance(31);
  guest.Wait("The lobby did not answer, so you have not joined the match. Try again in a moment.");
  // A join that reached the lobby late is followed by the leave on the same connection.
  AwaitSent(guest, "LeaveLobbyGame", 1);
  // Giving up must not have sent the join a second time.
  EXPECT_EQ(Sent("JoinLobbyGame").size(), 1U);
  guest.Click("OK");

  services.Recover();
  // A second attempt from the row shows that the abandoned join left no state behind that blocks
  // the next.
  guest.Click("Join");
  guest.Fill("Match password", "acorn");
  guest.Click("Join match");
  AwaitLaunch(guest, "meridian://");
}

TEST_F(Lobby, TheContinueListFollowsAResignationWithoutARefresh) {
  DriveClient host = LaunchInLobby(installation, first);
  CreateForTwo(host, "Meridian", "Casual");
  BackToLobbyKeepingTheSeat(host);

  DriveClient guest = LaunchInLobby(otherInstallation, second);
  JoinAndLaunch(guest, host, "meridian://");
  // The game has to be in the host's list before the guest resigns, or there would be no entry to
  // change. From here on the host presses nothing, so "Finished" can only come from what the
  // services tell the client.
  host.Click("Refresh");
  host.Wait("Your turn");

  guest.Click("Waiting for P1");
  guest.Click("Resign");
  guest.Click("Buttons/ConfirmDanger");
  host.Wait("P2 has resigned from your game.");
  host.Wait("Finished");
  EXPECT_THAT(host.Texts(), Not(Contains("Your turn")));
}

// The host has left the room's screen but not the seat, and so must still be launched when the
// guest fills the match. The entry then moves from the open seats to the games to continue without
// a press of Refresh.
TEST_F(Lobby, AHostBackInTheLobbyFindsTheirCasualMatchToContinueOnceItFills) {
  DriveClient host = LaunchInLobby(installation, first);
  CreateForTwo(host, "Meridian", "Casual");
  BackToLobbyKeepingTheSeat(host);
  // Long enough for the first list of notifications, which also has the lobby fetch the player's games.
  host.Advance(30);

  DriveClient guest = LaunchInLobby(otherInstallation, second);
  guest.Click("Join");
  AwaitLaunch(host, "meridian://");
  host.Wait("Your turn");
  host.WaitUntilGone("Your seat");
}

// The guest has already been through one room that filled and launched. What the client remembers
// of that room must not keep it from sending the leave for the next one.
TEST_F(Lobby, AGuestWhoseLastRoomFilledLeavesTheNextWithThePad) {
  DriveClient host = LaunchInLobby(installation, first);
  CreateForTwo(host, "Meridian", "Casual");
  DriveClient guest = LaunchInLobby(otherInstallation, second);
  JoinAndLaunch(guest, host, "meridian://");

  host.Click("Azimuth");
  // The second match is made while the guest is back in the lobby, so its row reaches a list that
  // is already on screen.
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
  // The first room ended in a launch and not in a leave, so the one leave expected here belongs to
  // the second room.
  AwaitSent(guest, "LeaveLobbyGame", 1);
}

TEST_F(Lobby, AGameThatTheServiceDoesNotOpenSaysSoAndOpensOnceItAnswers) {
  services.Befriend(first, second);
  // The game is started directly at the service in the second player's name, before the first
  // player's app runs. It is therefore listed as "P2's Game", after the player who started it.
  Fetch({"GET",
         services.Url("/prod/game/v1/startfriendgame?aiCount=0&aiLevel=5&client=ldg&accounts=" +
                      first.accountID),
         second.Headers()});
  DriveClient app = LaunchInLobby(installation, first);
  // Puts aside the notice of the new game, which would otherwise stand in front of the list.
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
  // The extra second gives a late duplicate time to show up: ElementsAre with one matcher accepts
  // exactly one opened address, so the failed attempt must not be carried out afterwards as well.
  app.Advance(1);
  EXPECT_THAT(app.OpenedUrls(), ElementsAre(StartsWith("halcyon://")));
}

TEST_F(Lobby, GamesToContinueThatCannotBeFetchedSaySoAndComeBackOnTryingAgain) {
  constexpr const char* kGamesFailed =
      "Your games could not be fetched. Check your connection and try again.";
  services.Befriend(first, second);
  Fetch({"GET",
         services.Url("/prod/game/v1/startfriendgame?aiCount=0&aiLevel=5&client=ldg&accounts=" +
                      first.accountID),
         second.Headers()});
  // Set before the launch, so that the first fetch of the games already fails and there is no
  // older list to fall back on.
  services.Fail("/prod/game/v1/getgames");
  DriveClient app = LaunchInLobby(installation, first);
  app.Click("Later");
  app.Wait(kGamesFailed);

  services.Recover();
  app.Click("Try again");
  app.Wait("P2's Game");
  EXPECT_THAT(app.Texts(), Not(Contains(kGamesFailed)));

  // A refresh that fails once the games are listed tells it too, rather than showing the old list as new.
  services.Fail("/prod/game/v1/getgames");
  app.Advance(6);
  app.Click("Refresh");
  app.Wait(kGamesFailed);
  EXPECT_THAT(app.Texts(), Not(Contains("P2's Game")));
  services.Recover();
  app.Click("Refresh");
  app.Wait("P2's Game");
}

TEST_F(Lobby, ABoxLeadsToItsCreateDialogAndTheHostStartsEarly) {
  DriveClient host = LaunchSignedIn(first);
  host.Click("MyGames/cobalt");
  host.Click("Play");
  // Asking for a faction shows that the dialog is the one for the box's title: cobalt is the id
  // under which Cascade matches are sent.
  host.Wait("Your faction");
  host.Click("Header/Create");
  host.Wait("Waiting for a player");
}

// Pressing Play on a box without being signed in leaves a dialog to be opened after the sign-in.
// Cancelling the sign-in has to drop that intention, or it would come true on the unrelated visit
// below.
TEST_F(Lobby, ABoxWhoseSignInWasCancelledOpensNoCreateDialogOnALaterVisit) {
  DriveClient app = Launch();
  app.Click("MyGames/cobalt");
  app.Click("Play");
  app.Wait("Sign in to the Lodge");
  app.Key("Escape");
  app.WaitUntilGone("Sign in to the Lodge");
  EnterLobby(app, first);
  // The dialog would need a moment to open, so time passes before its absence is checked.
  app.Advance(2);
  EXPECT_THAT(app.Texts(), Not(Contains("Create a match")));
}

// The counterpart of the cancelled sign-in: when the player goes through with it, the chosen box
// must survive both the credentials and the terms.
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
  DriveClient host = LaunchInLobby(installation, first);
  host.Click("Row/Friends");
  host.Click("Play");
  host.Click("Empty seat");
  host.Wait("Choose a friend");
  // Escape closes the choice of a friend but not the set-up behind it, whose "Start match" is
  // pressed next.
  host.Key("Escape");
  host.WaitUntilGone("Choose a friend");
  host.Click("Start match");
  // Steps the app by 0.1 at a time, at most 600 times, so up to 60 seconds of its time, and stops
  // as soon as an address is opened. The ASSERT then ends the test if none was, since the checks
  // after it depend on the launch.
  for (int tries = 0; host.OpenedUrls().empty() && tries < 600; ++tries) {
    host.Advance(0.1);
  }
  ASSERT_THAT(host.OpenedUrls(), Not(IsEmpty()));
  host.WaitUntilGone("Start match");
  host.Wait("Open matches");
}

TEST_F(Lobby, AFriendMatchStartedFromTheLobbyJoinsTheGamesToContinueThere) {
  services.Befriend(first, second);
  DriveClient guest = LaunchInLobby(otherInstallation, second);
  DriveClient host = LaunchInLobby(installation, first);
  // Used in both directions, first by the host and then by the guest. It returns once the launch
  // has happened and the set-up has closed, so the caller can look at the lobby straight away.
  const auto startWithTheFriend = [](DriveClient& app) {
    app.Click("Row/Friends");
    app.Click("Play");
    app.Click("Start match");
    AwaitLaunch(app, "halcyon://");
    app.WaitUntilGone("Start match");
  };
  startWithTheFriend(host);
  guest.Click("Later");
  // A game is listed under the name of the player who started it, which is how the two games
  // between the same friends are told apart here.
  guest.Wait("P1's Game");

  // The guest's list already holds a game, and none of the services' notices tells it of the next.
  startWithTheFriend(guest);
  guest.Wait("P2's Game");
}

TEST_F(Lobby, TilesCountTheOpenMatchesOfTheirTitleAndTheTitleFilterKeepsItsOwnRows) {
  DriveClient app = LaunchInLobby(installation, first);
  app.Wait("No open matches here. Create one, and others can join you.");
  // Before any title was chosen, the dialog offers the first.
  app.Click("Create match");
  app.Wait("Morrow duel for two");
  EXPECT_THAT(app.Texts(), AllOf(Contains("Azimuth"), Not(Contains("Cascade"))));
  app.Key("Escape");
  app.WaitUntilGone("Create a match");
  // The list goes straight to the open sockets and is not kept by the services, so a later request
  // for the list will not bring these matches back.
  services.PushToSockets("/lobby/ProdLdg",
                         OpenMatches({{"cobalt", "Alder"}, {"harbor", "Rook"}, {"cobalt", "Moss"}}));
  app.Wait("Moss's Game");
  const std::vector<std::string> texts = app.Texts();
  // Alder and Moss wait on cobalt and Rook on harbor, so one tile reads "2 waiting" and another "1
  // waiting". Both counts are taken from one copy of the texts, and so from the same moment.
  EXPECT_EQ(std::ranges::count(texts, "2 waiting"), 1);
  EXPECT_EQ(std::ranges::count(texts, "1 waiting"), 1);

  app.Click("Row/TitleFilter");
  app.Click("Hollow Trick");
  app.WaitUntilGone("Alder's Game");
  app.WaitUntilGone("Moss's Game");
  app.Wait("Rook's Game");

  // Refreshing asks for the list again, and the filter in force holds for the list that comes.
  const std::size_t asked = Sent("GetAllLobbyGames").size();
  app.Click("Refresh");
  AwaitSent(app, "GetAllLobbyGames", asked + 1);
  // The services' own answer is an empty list, which removes the row. Waiting for that first
  // matters: a list pushed earlier could be overwritten by the answer.
  app.WaitUntilGone("Rook's Game");
  services.PushToSockets("/lobby/ProdLdg", OpenMatches({{"cobalt", "Alder"}, {"harbor", "Rook"}}));
  app.Wait("Rook's Game");
  EXPECT_THAT(app.Texts(), Not(Contains("Alder's Game")));
}

TEST_F(Lobby, ATileCountsEachOpenMatchOnceUntilItGoesAlsoOneWithoutARow) {
  DriveClient app = LaunchInLobby(installation, first);
  app.Wait("No open matches here. Create one, and others can join you.");
  const json list = json::parse(OpenMatches({{"cobalt", "Alder"}}));
  services.PushToSockets("/lobby/ProdLdg", list.dump());
  app.Wait("Alder's Game");

  const json alder = list["value"]["games"][0];
  // A copy of Alder's match under its own id, so that it counts as another match, with options
  // that keep it from getting a row. The tile still has to count it.
  json odd = alder;
  odd["GameId"] = "10000000-0000-4000-8000-000000000099";
  odd["GameOptions"] = {{"AIPlayerMetadata.1", "10;Ghost"}};
  const auto added = [](const json& game) {
    return json{{"name", "LobbyGameAdded"},
                {"value", {{"gameSession", game}, {"account", game["PlayersInGame"][0]}}}}
        .dump();
  };
  // A removal names the match by its id alone, so the tile's count has to be kept by id to find
  // what it should drop.
  const auto removed = [](const json& game) {
    return json{{"name", "LobbyGameRemoved"}, {"value", {{"gameID", game["GameId"]}}}}.dump();
  };
  // The server tells of a match that its list has brought already, as when the list crosses its making, and
  // of one that is not for this hub.
  services.PushToSockets("/lobby/ProdLdg", added(alder));
  services.PushToSockets("/lobby/ProdLdg", added(odd));
  // The list brought one match, its repeated announcement adds none and the odd one makes two.
  // Counting announcements instead of ids would reach three, and the further second gives that
  // mistake time to show.
  app.Wait("2 waiting");
  app.Advance(1);
  EXPECT_THAT(app.Texts(), AllOf(Contains("2 waiting"), Not(Contains("3 waiting"))));

  services.PushToSockets("/lobby/ProdLdg", removed(odd));
  services.PushToSockets("/lobby/ProdLdg", removed(alder));
  app.WaitUntilGone("Alder's Game");
  app.Advance(1);
  // With both ids gone the tile has nothing to count. A match that had been counted twice would
  // leave "1 waiting" behind.
  EXPECT_THAT(app.Texts(), AllOf(Not(Contains("1 waiting")), Not(Contains("2 waiting"))));
}

TEST_F(Lobby, FiltersThatHideEveryOpenMatchSaySoWhereAnEmptyListSaysThereAreNone) {
  constexpr const char* kNone = "No open matches here. Create one, and others can join you.";
  constexpr const char* kNoneForFilters =
      "No open match fits these filters. Change them, or create a match of your own.";
  DriveClient app = LaunchInLobby(installation, first);
  services.PushToSockets("/lobby/ProdLdg", OpenMatches({{"cobalt", "Alder"}}));
  app.Wait("Alder's Game");

  // Alder is nobody's friend here, so this filter hides the one open match while the list itself
  // still holds it.
  app.Click("Friends only");
  app.Wait(kNoneForFilters);
  EXPECT_THAT(app.Texts(), Not(Contains(kNone)));

  // The services list no match of their own, so that nothing is left to filter.
  app.Click("Refresh");
  // The filter is still on, so the choice between the two messages depends on whether the whole
  // list is empty and not on whether a filter is set.
  app.Wait(kNone);
  EXPECT_THAT(app.Texts(), Not(Contains(kNoneForFilters)));
}

TEST_F(Lobby, AnEmptyListThatIsAskedForAgainSaysThatItHasNoMatchesOnlyOnceTheServerAnswers) {
  constexpr const char* kNone = "No open matches here. Create one, and others can join you.";
  DriveClient app = LaunchInLobby(installation, first);
  app.Wait(kNone);
  // A list that the services sent before they stall still arrives, and rightly says that there are none.
  app.Advance(2);
  services.Stall("/lobby/");
  app.Click("Refresh");
  app.Advance(5);
  // The message was on screen before the refresh, so it must have been taken down while the new
  // request is unanswered.
  EXPECT_THAT(app.Texts(), Not(Contains(kNone)));

  services.Recover();
  app.Click("Refresh");
  app.Wait(kNone);
}

TEST_F(Lobby, BackFromALiveRoomGivesUpTheSeatWhileACasualRoomKeepsItAndOnlyOnce) {
  DriveClient host = LaunchInLobby(installation, first);
  CreateForTwo(host, "Meridian", "Live", "pirate");
  host.Key("Escape");
  AwaitSent(host, "LeaveLobbyGame", 1);
  host.Wait("No open matches here. Create one, and others can join you.");

  // The dialog keeps the seats of the last match, but not its password.
  host.Click("Meridian");
  host.Click("Type/Casual");
  host.Click("Header/Create");
  host.Wait("Waiting for a player");
  // The at(1) picks the second match created. Reading the password with a default accepts a
  // message that leaves the field out as well as one that sends it empty.
  EXPECT_EQ(Sent("CreateLobbyGame").at(1).value("password", ""), "");
  EXPECT_EQ(Sent("CreateLobbyGame").at(1).at("numberOfPlayers"), 2);
  BackToLobbyKeepingTheSeat(host);
  host.Advance(1);
  // The one leave is still that of the live room: going back from the casual room must not add
  // another, not even a moment later.
  EXPECT_EQ(Sent("LeaveLobbyGame").size(), 1U);

  host.Click("Meridian");
  host.Click("Type/Casual");
  // The kept seat has a price: while the first casual match waits for players, the dialog refuses
  // a second one and names the two ways out.
  host.Wait(
      "You already have a casual match waiting for players. Leave that one first, or make this one live.");
}

// The number of seats is left as the dialog offers it, because the match must not fill when the
// guest joins. A full match would launch, and there would be no row left to open.
TEST_F(Lobby, TheRowOfAMatchThatThePlayerSitsInOpensItsRoomRatherThanJoiningIt) {
  DriveClient host = LaunchInLobby(installation, first);
  host.Click("Meridian");
  host.Click("Type/Casual");
  host.Click("Header/Create");
  host.Wait("Waiting for a player");
  BackToLobbyKeepingTheSeat(host);

  DriveClient guest = LaunchInLobby(otherInstallation, second);
  guest.Click("Join");
  guest.Wait("Give up seat");
  BackToLobbyKeepingTheSeat(guest);
  // The guest's seat turns the row's "Join" into "Open", and giving the seat up turns it back.
  EXPECT_THAT(guest.Texts(), Not(Contains("Join")));
  guest.Click("Open");
  guest.Click("Give up seat");
  guest.WaitUntilGone("Your seat");
  guest.Wait("Join");

  host.Click("Open");
  host.Wait("Give up seat");
}

TEST_F(Lobby, EscapeClosesAnOpenListBeforeTheCreateDialog) {
  DriveClient host = LaunchInLobby(installation, first);
  host.Click("Cascade");
  host.Click("Live, 3 min a turn");
  // This entry shows only while the list is open, so it tells whether the list is open or closed.
  host.Wait("Casual, 3 days");
  host.Key("Escape");
  host.WaitUntilGone("Casual, 3 days");
  // Leaves time for the same Escape to close the dialog too, which it must not do.
  host.Advance(1);
  EXPECT_THAT(host.Texts(), Contains("Create a match"));
}

TEST_F(Lobby, SigningOutLeavesTheLobby) {
  DriveClient app = LaunchInLobby(installation, first);
  SignOut(app);
  app.WaitUntilGone("Open matches");
  app.WaitUntilGone("Create match");
  app.Wait("Sign in");
}

// Computers and a password are set for one title, and then the title is changed inside the dialog.
// Neither may be carried into the message for the new title: the two computers become 0 and the
// password is left out or empty.
TEST_F(Lobby, ATitleWithFewerSeatsAndNoPasswordsSendsOnlyWhatItAllows) {
  DriveClient host = LaunchInLobby(installation, first);
  host.Click("Corsair Tides");
  host.Click("Computers/2");
  host.Fill("Password (optional)", "acorn");
  host.Click("Corsair Tides");
  host.Click("Halcyon");
  // The field's disappearance shows that the change of title has taken effect before the match is
  // created.
  host.WaitUntilGone("Password (optional)");
  host.Click("Header/Create");
  host.Wait("Waiting for a player");

  const json created = Sent("CreateLobbyGame").at(0);
  EXPECT_EQ(created.at("numberOfPlayers"), 2);
  EXPECT_EQ(created.at("numberOfAIPlayers"), 0);
  EXPECT_EQ(created.at("matchType"), "Casual");
  EXPECT_EQ(created.value("password", ""), "");
  EXPECT_EQ(created.at("game"), "willow");
}

TEST_F(Lobby, AGuestChoosesAFactionThatIsNeitherTakenNorBannedAndJoinsWithIt) {
  DriveClient host = LaunchInLobby(installation, first);
  host.Click("Cascade");
  host.Click("Faction/Dropdown");
  host.Click("Pellucid");
  host.Click("BannedFactions/Row/Pick2");
  host.Click("Header/Create");
  host.Wait("Waiting for a player");

  DriveClient guest = LaunchInLobby(otherInstallation, second);
  guest.Click("Join");
  // A match without a password still stops at a dialog when its title lets the guest choose a
  // faction.
  guest.Wait("Your faction");
  // Without a password to type, the match can be joined at once.
  EXPECT_THAT(guest.Texts(), Not(Contains("Match password")));
  guest.Click("Any faction");
  guest.Wait("Second Pellucid");
  // Contains compares whole texts, so "Second Pellucid" does not count as "Pellucid". The host has
  // taken Pellucid and the ban removes Fennwick, while Ossory stays on offer.
  EXPECT_THAT(guest.Texts(), AllOf(Not(Contains("Pellucid")), Not(Contains("Fennwick")), Contains("Ossory")));
  guest.Click("Second Pellucid");
  guest.Click("Join match");
  AwaitLaunch(guest, "cascadeboardgame://");

  const json joined = Sent("JoinLobbyGame").at(0);
  // Compares the whole object, so the faction must be the only entry. It is sent without the space
  // of its caption.
  EXPECT_EQ(joined.at("metadata"), json({{"Faction", "SecondPellucid"}}));
  EXPECT_EQ(joined.at("game"), "cobalt");
  EXPECT_EQ(Sent("CreateLobbyGame").at(0).at("options").at("BannedFactions"), "2");
}

TEST_F(Lobby, ACasualMatchWithOptionsIsContinuedInItsTitlesOwnApp) {
  DriveClient host = LaunchInLobby(installation, first);
  host.Click("Azimuth");
  // No number of seats is pressed in this test, and the message is still expected to ask for two
  // players.
  host.Click("IsTwoPlayerMorrow/Switch");
  host.Click("Live, 3 min a turn");
  host.Click("Casual, 3 days");
  host.Click("Header/Create");
  host.Wait("Waiting for a player");
  BackToLobbyKeepingTheSeat(host);

  DriveClient guest = LaunchInLobby(otherInstallation, second);
  JoinAndLaunch(guest, host, "azimuth://");
  const json created = Sent("CreateLobbyGame").at(0);
  EXPECT_EQ(created.at("numberOfPlayers"), 2);
  EXPECT_EQ(created.at("matchType"), "Casual");

  host.Click("Refresh");
  host.Click("Your turn");
  host.Click("Open game");
  EXPECT_EQ(AwaitLaunch(host, "azimuth://", 1).at("rejoin"), true);
  // The title decides the client named here as well as the scheme of the address: Azimuth gives
  // tundra, where Meridian gives qiv.
  EXPECT_THAT(services.Requests("/prod/game/v1/playturn").at(0).target, testing::EndsWith("&client=tundra"));
}

}  // namespace
