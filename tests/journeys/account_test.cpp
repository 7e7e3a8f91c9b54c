#include <gmock/gmock.h>

#include "runtime/device/files.h"
#include "support/journey.h"
#include "support/sign_in_steps.h"

namespace {

using testing::AllOf, testing::Contains, testing::EndsWith, testing::HasSubstr, testing::Not, testing::SizeIs;

constexpr const char* kTokenPath = "/prod/account/v2/userpassauth";
constexpr const char* kMarketingPath = "/prod/account/v2/setmarketingoptout";
constexpr const char* kFriendsSwitch = "Row/Friends";
constexpr const char* kCannotReach = "The server cannot be reached. Check your connection and try again.";

class Account : public Journey {
 protected:
  void ExpectInNoFile(const std::string& secret) const {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(installation.DataFolder())) {
      if (entry.is_regular_file()) {
        EXPECT_EQ(runtime::ReadFile(entry.path()).find(secret), std::string::npos) << entry.path();
      }
    }
  }

  /// The lobby's session opens after the sign-in, and asks for the chat.
  bool LobbySessionIsOpen() const {
    return std::ranges::any_of(services.Requests("/lobby/"), [](const services::Request& request) {
      return request.body.find("\"GetLobbyChat\"") != std::string::npos;
    });
  }

  /// Opens the lobby, where the player is still signed in rather than asked to sign in.
  static void ExpectSignedInInLobby(DriveClient& app, const TestPlayer& player) {
    app.Click("Lobby");
    app.Wait("Open matches");
    EXPECT_THAT(app.Texts(), AllOf(Contains(player.username), Not(Contains("Sign in to the Lodge"))));
  }

  static void Invite(DriveClient& app, const std::string& invitee) {
    app.Fill("Content/Invitee", invitee);
    app.Click("Send invitation");
  }

  /// From the shelves, with the keys alone once the address is in.
  static void CreateAccount(DriveClient& app, const std::string& email, const std::string& screenName,
                            const std::string& password) {
    app.Click("Sign in");
    app.Click("New account");
    app.Fill("Email/Field", email);
    app.Key("Tab");
    app.Type(screenName);
    app.Key("Enter");
    app.Type(password);
    app.Key("Enter");
    app.Type(password);
    app.Key("Enter");
  }
};

TEST_F(Account, ANewPlayerRegistersAcceptsTheTermsAndStaysSignedIn) {
  const std::string password = "Abcdefg1";
  {
    DriveClient app = Launch();
    CreateAccount(app, "rook@example.test", "Rook", password);
    app.Wait("Your account is ready");
    app.Click("OK");
    app.Click("Send me news and offers by e-mail");
    AcceptTerms(app);
    app.Wait("Rook+0001");
    EXPECT_THAT(app.Texts(), Not(Contains("Sign in")));
    EXPECT_EQ(AwaitAnalyticsEvent(app, "AccountLogin")["screenName_id"], "0001");
    for (int step = 0; step < 100 && services.Requests(kMarketingPath).empty(); ++step) {
      app.Advance(0.1);
    }
    EXPECT_THAT(app.Quit().log, Not(Contains(HasSubstr(password))));
  }
  const auto choices = services.Requests(kMarketingPath);
  ASSERT_THAT(choices, SizeIs(1));
  EXPECT_THAT(choices[0].target, EndsWith("&receiveMarketingEmails=False"));
  ExpectInNoFile(password);

  services.ForgetRequests();
  DriveClient app = Launch();
  app.Wait("Rook+0001");
  app.Click(kFriendsSwitch);
  app.Wait("No friends here yet");
  EXPECT_THAT(services.Requests(kTokenPath), SizeIs(1));
}

TEST_F(Account, NeitherTheLogNorTheDataFolderHoldsThePasswordOrTheSignatureOfTheToken) {
  const TestPlayer rook = services.Register("Rook");
  std::vector<std::string> log;
  {
    DriveClient app = LaunchSignedIn(rook);
    app.Wait(rook.username);
    app.Click("MyApps/zephyr");
    app.Click("Open");
    app.WaitUntilGone("Collection");
    log = app.Quit().log;
  }
  // The token that the app was given, as it sent it back.
  std::string signature;
  for (const services::Request& request : services.Requests()) {
    const nlohmann::json token = nlohmann::json::parse(request.Header("hfi_platform_token").value_or("null"));
    if (token.is_object() && token.contains("signature")) signature = token.at("signature");
  }
  ASSERT_FALSE(signature.empty());

  for (const std::string& secret : {rook.password, signature}) {
    EXPECT_THAT(log, Not(Contains(HasSubstr(secret))));
    ExpectInNoFile(secret);
  }
}

TEST_F(Account, AWrongPasswordOpensNothingAndLeavesTheFormForAnotherTry) {
  const TestPlayer rook = services.Register("Rook");
  DriveClient app = Launch();
  app.Click("Lobby");
  SubmitCredentials(app, rook.email, "Wrong-pass-1");
  app.Wait("do not match an account");
  app.Click("OK");
  EXPECT_THAT(app.Texts(), Not(Contains("Open matches")));

  app.Fill("Password/Field", rook.password);
  app.Key("Enter");
  AcceptTerms(app);
  app.Wait("Open matches");
}

TEST_F(Account, TheBackKeyLeavesTheFormWhereItIsWhileTheBusySignStandsOverIt) {
  services.Stall("/prod/account/v2/createaccount");
  DriveClient app = Launch();
  CreateAccount(app, "kite@example.test", "Kite", "Abcdefg1");
  app.Wait("One moment…");
  app.Advance(2);
  app.Key("Escape");
  app.Advance(1);
  // The form is there for the answer, which would otherwise come to the shelves.
  EXPECT_THAT(app.Texts(), AllOf(Contains("One moment…"), Contains("Join the Lodge")));
}

TEST_F(Account, ASignInOvertakenWhileTheServicesHoldItGoesNoFurtherWithoutItsToken) {
  const TestPlayer rook = services.Register("Rook");
  {
    DriveClient app = LaunchSignedIn(rook);
    // The accepted terms are kept a moment after they close.
    app.Advance(3);
    app.Quit();
  }
  // The sign-in by itself at the start has its token, and waits on the challenges until their time is up.
  services.Stall("/prod/challenge/v1/progress", 1);
  DriveClient app = Launch();
  app.Click("Row/Options");
  app.Click("Account");
  app.Click("Switch account");
  SubmitCredentials(app, rook.email, "Wrong-pass-1");
  app.Wait("do not match an account");
  app.Click("OK");
  // The refused sign-in has taken the token and the account: the first one, once it goes on, neither
  // connects nor keeps the player's settings without them, which it would log as errors.
  app.Advance(40);
  EXPECT_THAT(app.Texts(), Not(Contains(rook.username)));
}

TEST_F(Account, CancellingTheFormOrDecliningTheTermsLeavesTheHubAsItWas) {
  const TestPlayer rook = services.Register("Rook");
  DriveClient app = Launch();
  app.Click(kFriendsSwitch);
  app.Wait("Sign in to the Lodge");
  app.Key("Escape");
  app.WaitUntilGone("Sign in to the Lodge");

  app.Click(kFriendsSwitch);
  SubmitCredentials(app, rook.email, rook.password);
  app.Wait("I accept the terms of use");
  app.Key("Escape");
  app.WaitUntilGone("Terms of use");
  app.WaitUntilGone(rook.username);

  app.Click(kFriendsSwitch);
  app.Wait("Sign in to the Lodge");
  EXPECT_THAT(app.Texts(), Not(Contains(rook.email)));
}

TEST_F(Account, PlayersTakeTurnsOnOneDeviceAndEachAcceptsTheTermsOnce) {
  const TestPlayer rook = services.Register("Rook");
  const TestPlayer wren = services.Register("Wren");
  DriveClient app = Launch();
  SignIn(app, rook);

  app.Click("Row/Options");
  app.Click("Account");
  app.Click("Switch account");
  SubmitCredentials(app, wren.email, wren.password);
  AcceptTerms(app);
  app.Wait(wren.username);

  SignOut(app);
  app.Click("Sign in");
  SubmitCredentials(app, rook.email, rook.password);
  app.Click(kFriendsSwitch);
  app.Wait("Friends can find you as");
  EXPECT_THAT(app.Texts(), Contains(rook.username));
}

TEST_F(Account, LosingTheServicesOnTheShelvesKeepsThePlayerAndSignsInAgainOnceTheyAreBack) {
  const TestPlayer rook = services.Register("Rook");
  DriveClient app = LaunchSignedIn(rook);
  for (int step = 0; step < 300 && !LobbySessionIsOpen(); ++step) {
    app.Advance(0.1);
  }
  ASSERT_TRUE(LobbySessionIsOpen());
  services.Stop();
  app.Advance(5);
  // The lobby's list was never opened: its lost connection is not the player's concern until it is.
  EXPECT_THAT(app.Texts(),
              AllOf(Contains(rook.username), Not(Contains("Sign in")), Not(Contains(kCannotReach))));

  services.Start();
  // The platform's socket tries again every ten seconds.
  for (int step = 0; step < 300 && services.Requests(kTokenPath).empty(); ++step) {
    app.Advance(0.1);
  }
  ASSERT_THAT(services.Requests(kTokenPath), SizeIs(1));
  ExpectSignedInInLobby(app, rook);
}

TEST_F(Account, ASignInThatTheServicesDidNotAnswerIsTriedAgainOnceTheyAreBack) {
  const TestPlayer rook = services.Register("Rook");
  DriveClient app = LaunchSignedIn(rook);
  app.Click("Lobby");
  app.Wait("Open matches");
  // The lost session signs in again at once, which the services cannot answer, and then tells the loss.
  services.Stop();
  app.Click("OK");
  EXPECT_EQ(installation.Preference("rememberLogin"), 1);

  services.Start();
  for (int step = 0; step < 300 && services.Requests(kTokenPath).empty(); ++step) {
    app.Advance(0.5);
  }
  ASSERT_THAT(services.Requests(kTokenPath), SizeIs(1));
  ExpectSignedInInLobby(app, rook);
}

TEST_F(Account, ASessionThatTheLobbyCouldNotOpenAtTheSignInOpensOnceItAnswers) {
  const TestPlayer rook = services.Register("Rook");
  services.Drop("/lobby/");
  DriveClient app = LaunchSignedIn(rook);
  // The lobby's list and its session each try to open once the terms are accepted.
  for (int step = 0; step < 100 && services.Requests("/lobby/").size() < 2; ++step) {
    app.Advance(0.1);
  }
  app.Advance(1);
  services.Recover();
  for (int step = 0; step < 300 && !LobbySessionIsOpen(); ++step) {
    app.Advance(0.1);
  }
  ASSERT_TRUE(LobbySessionIsOpen());
  ExpectSignedInInLobby(app, rook);
}

TEST_F(Account, AStartDuringAnOutageKeepsThePlayerWhereARefusalSignsThemOut) {
  const TestPlayer rook = services.Register("Rook");
  {
    DriveClient app = LaunchSignedIn(rook);
    // The accepted terms are kept a moment after they close.
    app.Advance(3);
    app.Quit();
  }
  services.ForgetRequests();
  services.Stop();
  {
    DriveClient app = Launch();
    app.AllowError("");
    app.Advance(5);
    EXPECT_THAT(app.Texts(), AllOf(Contains(rook.username), Not(Contains("Sign in"))));
    EXPECT_EQ(installation.Preference("rememberLogin"), 1);

    services.Start();
    // Nothing watches the services without a token: the shelves try again each minute.
    for (int step = 0; step < 900 && services.Requests(kTokenPath).empty(); ++step) {
      app.Advance(0.1);
    }
    ASSERT_THAT(services.Requests(kTokenPath), SizeIs(1));
    ExpectSignedInInLobby(app, rook);
  }

  services.Answer(kTokenPath,
                  services::JsonResponse({{"error", 403}, {"message", "Invalid username/password"}}, 403));
  DriveClient app = Launch();
  for (int step = 0; step < 100 && installation.Preference("rememberLogin") != 0; ++step) {
    app.Advance(0.1);
  }
  EXPECT_EQ(installation.Preference("rememberLogin"), 0);
  app.Advance(1);
  EXPECT_THAT(app.Texts(), AllOf(Contains("Sign in"), Not(Contains(rook.username))));
}

TEST_F(Account, SigningOutLeavesTheChat) {
  const TestPlayer rook = services.Register("Rook");
  DriveClient app = LaunchSignedIn(rook);
  app.Click("Chat");
  app.Wait("Corsair Tides chat");
  SignOut(app);
  app.WaitUntilGone("Corsair Tides chat");
  app.WaitUntilGone("Write a message");
  app.Wait("My games");

  app.Click("Chat");
  app.Wait("Sign in to the Lodge");
}

/// The notice's scrim darkens the side panel that it answers, which lies on a canvas of the shelf's.
TEST_F(Account, TheNoticeOfASentInvitationDimsTheFriendsPanel) {
  const TestPlayer rook = services.Register("Rook");
  const TestPlayer wren = services.Register("Wren");
  DriveClient app = LaunchSignedIn(rook);
  app.Click(kFriendsSwitch);
  app.Wait("Friends can find you as");
  app.Advance(1);
  const auto brightness = [](const runtime::TexturePtr& shot) {
    const runtime::Pixel pixel = shot->At(shot->Width() - 40, shot->Height() / 3);
    return pixel.r + pixel.g + pixel.b;
  };
  const runtime::TexturePtr before = app.Shot();

  app.Click("Add friend");
  Invite(app, wren.username);
  app.Wait("Your invitation is on its way.");
  app.Advance(1);
  EXPECT_LT(brightness(app.Shot()), brightness(before) / 2);
  app.Click("OK");
}

TEST_F(Account, FriendsThatTheServerDoesNotSendAreNotToldAsNoneAndShowOnceItAnswers) {
  constexpr const char* kFriendsFailed = "Your friends could not be fetched.";
  const TestPlayer rook = services.Register("Rook");
  const TestPlayer wren = services.Register("Wren");
  services.Befriend(rook, wren);
  DriveClient app = Launch();
  // The socket is never answered, and is given up before the sign-in, which waits for it, has ended: the list
  // is no longer on its way when the panel opens.
  services.Stall("/platform/");
  SignIn(app, rook);
  app.Click(kFriendsSwitch);
  app.Wait(kFriendsFailed);
  EXPECT_THAT(app.Texts(), Not(Contains(HasSubstr("No friends here yet"))));

  services.Recover();
  app.Wait("Wren");
  EXPECT_THAT(app.Texts(), Not(Contains(HasSubstr(kFriendsFailed))));
}

TEST_F(Account, TwoPlayersBecomeFriendsAndPart) {
  const TestPlayer rook = services.Register("Rook");
  const TestPlayer wren = services.Register("Wren");
  const Installation wrensDevice(services);
  DriveClient rooksApp = Launch();
  DriveClient wrensApp = wrensDevice.Launch({"--device", "phone"});
  wrensApp.UseTouch(true);
  SignIn(rooksApp, rook);
  SignIn(wrensApp, wren);

  rooksApp.Click(kFriendsSwitch);
  rooksApp.Click("Add friend");
  Invite(rooksApp, "Nobody+9999");
  rooksApp.Wait("We found nobody by that name");
  // The dialog that keeps the name steps aside while the notice stands over it.
  EXPECT_THAT(rooksApp.Texts(), Not(Contains("Add a friend")));
  rooksApp.Click("OK");
  Invite(rooksApp, wren.username);
  rooksApp.Wait("Your invitation is on its way.");
  rooksApp.Click("OK");
  rooksApp.Wait("Waiting for Wren to accept");
  rooksApp.Click("Row/Remove");
  rooksApp.Wait("Withdraw your invitation?");
  rooksApp.Wait("Wren+0002 will no longer find your invitation");
  rooksApp.Click("Keep");

  wrensApp.Wait("Friends/Invitations");
  wrensApp.Click(kFriendsSwitch);
  wrensApp.Wait("Rook invites you");
  wrensApp.Click("Accept");
  wrensApp.Wait("Online");
  wrensApp.WaitUntilGone("Friends/Invitations");
  rooksApp.Wait("Online");
  EXPECT_THAT(rooksApp.Texts(), Not(Contains("Waiting for Wren to accept")));

  rooksApp.Click("Play");
  rooksApp.Wait("Start match");
  rooksApp.Click("Cancel");
  rooksApp.Click("Row/Remove");
  rooksApp.Wait("Remove from friends?");
  rooksApp.Wait("Wren+0002 will leave your list");
  rooksApp.Click("Remove");
  rooksApp.Wait("No friends here yet");
  wrensApp.Wait("No friends here yet");

  rooksApp.Advance(0.5);
  rooksApp.Key("Escape");
  rooksApp.WaitUntilGone("Add friend");
  rooksApp.Click(kFriendsSwitch);
  rooksApp.Wait("Add friend");
}

}  // namespace
