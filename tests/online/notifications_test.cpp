/*
 * Follows notifications from the local service through the shared Notifications model to what
 * handles them: the popup, the lobby, a match scene or the invitation responder. Tests queue
 * notices with services.Notify, Load requests them, and the popup works through the model's list.
 * An entry leaves that list once it is handled, so its length shows how far the work has come.
 * Begin builds the screens and then loads, so whatever is to be waiting at the start is queued
 * before it.
 */
#include "online/games_test.h"
#include "online/notifications/qiv_notifications.h"
#include "online/notifications/responders.h"
#include "online/screens/games.h"

namespace {

using namespace qiv::src::notifications;
using boardgames::menus::NotificationPopupDialog, boardgames::notifications::NotificationPopupData;
using services::Json;
using testing::ElementsAre, testing::IsEmpty, testing::SizeIs;

class NotificationPopups : public GamesTest {
 protected:
  // The members below are initialised before this body runs, so the lobby and the model exist by
  // now. The model is pointed at the local service before any test loads from it.
  NotificationPopups() {
    online::AddGameServices(lobby->sceneObject());
    model->SetSource(std::make_shared<platformCore::notifications::PlatformNotificationsSource>(
        services.Url("/prod/notifications/v1/"), nullptr, "ldg"));
  }

  void Begin() {
    Build([](theme::Box canvas) {
      online::BuildContinueGameMenu(canvas, "ldg");
      online::BuildNotifications(canvas, "ldg");
    });
    Load();
  }

  void Load() {
    model->Request();
    Await([this] { return model->Initialized(); });
  }

  // Both conditions are needed: the list can be empty while the last popup is still fading, and
  // the popup can be hidden between two entries while the next one is being checked.
  void AwaitAllHandled() {
    Await(
        [this] { return model->All().empty() && !Finder::FindOrThrow<NotificationPopupDialog>().Visible(); });
  }

  // Wren's name is padded with blanks on purpose. The popup has to recognise it as her own all the
  // same and name Pike alone, as in "your game with Pike".
  static Json Notice(const std::string& game, int turn = 2, Json options = Json::object()) {
    const Json players{{{"username", " Wren "}}, {{"username", "Pike"}}};
    return {{"gameID", game},
            {"players", players},
            {"playerSlots", players},
            {"gameOptions", options},
            {"turnNumber", turn}};
  }

  /// One of which Wren has not been notified.
  std::string Game() const { return StartGame(wren, pike); }

  Ref<RecordingLobby> lobby = SpawnService<RecordingLobby>();
  Ref<Notifications> model = Finder::FindOrThrow<Notifications>();
};

TEST_F(NotificationPopups, EachTurnIsShownOnceAndAnActionablePopupDoesNotSilenceTheNext) {
  const std::string game = Game();
  services.Notify(wren, "PBMTurnReady", Notice(game));
  services.Notify(wren, "PBMTurnReady", Notice(game));
  Begin();
  AwaitText("It is your turn in your game with Pike.");
  EXPECT_TRUE(Shown("Your turn"));
  ClickText("Later");
  AwaitAllHandled();
  // Each of the two notices was checked with the service, yet a single click on Later settled
  // both, so the repeated turn brought up no second popup.
  EXPECT_THAT(services.Requests("/prod/game/v1/isplayerstillactiveingame?gameID=" + game + "&client=ldg"),
              SizeIs(2));

  // No Load follows, so the notice of this game has to reach the popup without the test asking for
  // it.
  StartGame(pike, wren);
  AwaitText("Pike has started a game with you, and you move first.");
  Press(KeyCode::Escape);
  AwaitAllHandled();
}

TEST_F(NotificationPopups, APopupGoesWhileTheNextTurnIsBeingChecked) {
  services.Notify(wren, "PBMTurnReady", Notice(Game()));
  services.Notify(wren, "PBMTurnReady", Notice(Game()));
  Begin();
  AwaitText("It is your turn in your game with Pike.");
  // The first notice has passed its check by the time its popup is up, so the stall catches the
  // check of the second.
  services.Stall("/prod/game/v1/isplayerstillactiveingame");
  ClickText("Later");
  RunTransition();
  // Its buttons would act on a turn that it does not show.
  EXPECT_FALSE(Finder::FindOrThrow<NotificationPopupDialog>().Visible());
}

TEST_F(NotificationPopups, WhatNeedsNoPopupDoesNotHoldUpTheRest) {
  const std::string game = Game();
  // Four notices that lead to no popup stand ahead of the one that does: a game unknown to the
  // service, an ended game, a ping and an unknown type. The last notice carries an option that is
  // no truth value and must be shown nevertheless.
  services.Notify(wren, "PBMTurnReady", Notice(GameID::New().ToString()));
  services.Notify(wren, "PBMGameEnded", {{"gameID", game}});
  services.Notify(wren, "PingMsg", Json::object());
  services.Notify(wren, "NoSuchMessage", Json::object());
  services.Notify(wren, "PBMTurnReady", Notice(game, 1, {{"FriendGame", "perhaps"}}));
  Begin();
  AwaitText("It is your turn in your game with Pike.");
  EXPECT_THAT(model->All(), SizeIs(1));
  log.TakeErrors();
}

TEST_F(NotificationPopups, AWaitingTurnSupersedesItsMatchAndGoesToTheGame) {
  auto& match = SpawnService<IdleMatch>();
  const std::string game = Game();
  // The match and the turn belong to one game, so the turn is shown and the match is dropped with
  // it. Of three notices, the one for the created game is left.
  services.Notify(wren, "PBMMatchFound", Notice(game));
  services.Notify(wren, "PBMTurnReady", Notice(game));
  const std::string created = Game();
  services.Notify(wren, "PBMMatchFound", Notice(created, 0, {{"gameType", "FriendChallenge"}}));
  Begin();
  AwaitText("Your turn");
  ClickText("Go to game");
  Await([&] { return !match.calls.empty(); });
  EXPECT_THAT(match.calls, ElementsAre("rejoin " + game));
  AwaitText("Match created");
  EXPECT_THAT(model->All(), SizeIs(1));

  // The next popup's way to its game is open again.
  TakeNotice<ErrorDialog>();
  ClickText("Go to game");
  Await([&] { return match.calls.size() == 2; });
  EXPECT_EQ(match.calls.back(), "rejoin " + created);
}

TEST_F(NotificationPopups, GoingToAGameFromItsTurnLetsItsMatchBeAnnouncedAgain) {
  auto& match = SpawnService<IdleMatch>();
  const std::string game = Game();
  services.Notify(wren, "PBMMatchFound", Notice(game, 0));
  Begin();
  ClickText("Later");
  AwaitAllHandled();

  services.Notify(wren, "PBMTurnReady", Notice(game));
  Load();
  ClickText("Go to game");
  Await([&] { return !match.calls.empty(); });
  TakeNotice<ErrorDialog>();
  AwaitAllHandled();

  // A match already seen would be dropped without a word.
  const std::uint64_t before = model->Version();
  services.Notify(wren, "PBMMatchFound", Notice(game, 0));
  Load();
  // The list was empty before the load, so the changed version proves that the new notice has come
  // in. Waiting for either outcome lets a dropped match fail the expectation below instead of the
  // wait.
  Await([&] { return model->Version() != before && (Shown("Match found") || model->All().empty()); });
  EXPECT_TRUE(Shown("Match found"));
}

TEST_F(NotificationPopups, TheLobbyMayTakeAMessageButNotAResignation) {
  lobby->takesMessages = true;
  const std::string game = Game();
  // The match and the turn are taken by the lobby while it is the top dialog. The resignation
  // comes from the game service itself and is the one that needs a popup.
  services.Notify(wren, "PBMMatchFound", Notice(Game()));
  services.Notify(wren, "PBMTurnReady", Notice(Game()));
  AskGameService(pike, "resignfromgame?gameID=" + game);
  DialogRenderer::SetTop(lobby);
  Begin();
  AwaitText("Pike has resigned from your game.");
  EXPECT_FALSE(Shown("Go to game"));
  ClickText("OK");
  AwaitAllHandled();
  EXPECT_EQ(DialogRenderer::Top(), Ref<DialogRenderer>(lobby));
}

TEST_F(NotificationPopups, APopupOnItsOwnMovesToTheGameOnceAndThenStaysAway) {
  auto& match = SpawnService<IdleMatch>();
  Ref<NotificationPopupDialog> popup;
  Build([&](theme::Box canvas) { popup = online::BuildNotificationPopup(canvas); });
  // Of the five names, the player's own is left out and the text stops after three others, so D is
  // missing. Markup in a name is shown as it was typed.
  const NotificationPopupData data("playonline.yourTurn", "multiplayer.yourTurn",
                                   {"<b>A", "Wren", "B", "C", "D"}, match.id, true);
  popup->Show(data);
  AwaitText("It is your turn in your game with <b>A, B and C.");
  // The popup is still fading when the button is clicked, and this second request must not reach
  // the match.
  popup->GoToGame();
  ClickText("Go to game");
  RunTransition();
  EXPECT_THAT(match.calls, SizeIs(1));
  popup->Show(data);
  RunTransition();
  EXPECT_FALSE(popup->Visible());
}

TEST_F(NotificationPopups, AMatchSceneAcknowledgesOnlyWhatIsAboutItsOwnGame) {
  const std::string own = SpawnService<IdleMatch>().id.ToString();
  services.Notify(wren, "PBMTurnReady", Notice(own));
  services.Notify(wren, "PBMGameEnded", {{"gameID", own}});
  // Notify returns the ID of the notice, which tells the remaining one from the two about the
  // match's own game.
  const std::string other = services.Notify(wren, "PBMTurnReady", Notice(Game()));
  Spawn<PBMNotifications>();
  Load();
  RunFrames(2);
  ASSERT_THAT(model->All(), SizeIs(1));
  EXPECT_EQ(model->All()[0]->notificationID.ToString(), other);
}

TEST_F(NotificationPopups, TheInvitationResponderCountsOnlyReceivedOnesWhileEnabled) {
  auto& responder = Spawn<lib::tessel::boardgames::src::notifications::FriendInvitationResponder>();
  std::vector<bool> reports;
  const Subscription listening =
      responder.OnReceivedInvitesChanged.Subscribe([&](bool any) { reports.push_back(any); });
  const TestPlayer moss = services.Register("Moss");
  provider->AddFriend(moss.username);
  Await([this] { return !provider->Invitations().All().empty(); });
  // With no report at all the index wraps to a huge number and at() throws, so a missing report
  // cannot pass for a false one.
  EXPECT_FALSE(reports.at(reports.size() - 1));

  // The same invitation counts as sent for Wren and as received for Moss, so the report turns true
  // once she is the one signed in.
  SignIn(moss);
  Await([&] { return reports.back(); });
  responder.SetEnabled(false);
  // Reports are cleared after the responder is disabled, so whatever is in the list at the end
  // came while it was off.
  reports.clear();
  provider->Invitations().Clear();
  EXPECT_THAT(reports, IsEmpty());
}

}  // namespace
