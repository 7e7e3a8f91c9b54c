#include "journeys/lobby_journey.h"

namespace {

using testing::AllOf, testing::Contains, testing::HasSubstr, testing::Not;

constexpr const char* kCannotReach = "The server cannot be reached. Check your connection and try again.";

TEST_F(Lobby, AfterAVisitTheLobbyKeepsQuietAboutLosingTheServicesWhileThePlayerIsOnTheShelves) {
  DriveClient app = LaunchInLobby(installation, first);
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
  CreateForTwo(app, "Meridian", "Live");
}

TEST_F(Lobby, ALossWhileTheLobbyFadesOutIsLeftToTheShelves) {
  DriveClient app = LaunchInLobby(installation, first);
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
  DriveClient app = LaunchInLobby(installation, first);
  CreateForTwo(app, "Meridian", "Live");
  LoseTheLobby();
  app.Wait(kCannotReach);
  EXPECT_THAT(app.Texts(), Contains("Lobby out of reach"));
}

TEST_F(Lobby, LosingTheLobbyUnderTheRoomsChatClosesTheRoomWithTheNotice) {
  DriveClient app = LaunchInLobby(installation, first);
  CreateForTwo(app, "Meridian", "Live");
  app.Click("Chat");
  app.Wait("Meridian chat");
  LoseTheLobby();
  app.Click("OK");
  app.Advance(2);
  EXPECT_THAT(app.Texts(), AllOf(Contains("Collection"), Not(Contains("Leave match")), Not(Contains("OK"))));
}

TEST_F(Lobby, LosingTheLobbyAloneSaysItCannotBeReachedToAPlayerWhoIsStillSignedIn) {
  DriveClient app = LaunchInLobby(installation, first);
  LoseTheLobby();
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
    DriveClient app = LaunchInLobby(where, first);
    app.Advance(0.03 * step);
    if (everything) {
      services.Stop();
    } else {
      LoseTheLobby();
    }
    app.Wait("OK");
    app.Advance(3);
    EXPECT_EQ(std::ranges::count(app.Texts(), "OK"), 1) << step;
  }
}

TEST_F(Lobby, LosingTheServicesIsToldOnceAndTheLobbyWorksAgainAfterSigningIn) {
  DriveClient app = LaunchInLobby(installation, first);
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
  CreateForTwo(app, "Meridian", "Live");
}

}  // namespace
