/*
 * Tests the friend list and the dialogs around it, from adding and removing friends to setting up
 * a match with them. The fixture signs Rook in, builds the screens on one canvas and shows the
 * list. A test then changes the rosters, either straight in `provider` or by way of `services`,
 * and reads the outcome from the shown rows, the notices and the recorded requests. Entries put
 * straight into `provider` are unknown to the service, so tests that need its real answer register
 * a player first.
 */
#include "online/screens/friends.h"

#include <set>

#include "engine/app/clipboard.h"
#include "online/friends/create_friend_game.h"
#include "online/screens/account.h"
#include "online/social_test.h"
#include "runtime/device/screen.h"
#include "runtime/ui/events/event_system.h"
#include "shell/menus/menu_widgets.h"

namespace {

using namespace qiv::src::menus::friendList;
using testing::ElementsAre, testing::EndsWith, testing::HasSubstr, testing::IsEmpty;

// Picks out the roster requests to stall, wait for and count. The requests for mail and for a
// match have paths of their own further down.
constexpr const char* kPlatformPath = "/platform";

// `rook` is registered by its member initialiser, which runs before the constructor's body, so
// SignIn already has a player. `list` is filled in only while Build runs.
class FriendsTest : public SocialTest {
 protected:
  FriendsTest() {
    SignIn(rook);
    Connect();
    // The dialogs have to be built here along with the list, because the tests look them up or
    // push them by type.
    Build([this](theme::Box canvas) {
      online::BuildLoginForm(canvas, "ldg");
      list = online::BuildFriendList(canvas, "ldg");
      online::BuildAddFriend(canvas);
      online::BuildRemoveFriend(canvas);
      online::BuildInviteToGame(canvas, "ldg");
      online::BuildCreateFriendGame(canvas, "ldg");
      online::BuildFriendSelect(canvas);
      online::AddInvitationsBadge(canvas);
    });
    RunToEnd(list->Show());
    RunTransition();
  }

  /// Known to the app only.
  RosterEntry AddFriend(const std::string& name, bool online = false, bool playsThisGame = true) {
    RosterEntry entry;
    entry.accountID = AccountID::New().ToString();
    // Gives the name the shape of a full screen name: "Alder" becomes "Alder+0042", of which a row
    // shows only "Alder".
    entry.username = name + "+0042";
    entry.online = online;
    entry.playsThisGame = playsThisGame;
    provider->Friends().AddFriend(entry);
    return entry;
  }

  void AddInvitation(const std::string& name, bool isSent) {
    // The direction lies in which side holds Rook's id. For one received from Moss, `to` is Rook,
    // `from` is a fresh id and `fromUsername` is "Moss+0042"; for one sent, the sides swap.
    InvitationEntry entry;
    (isSent ? entry.from : entry.to) = rook.accountID;
    (isSent ? entry.to : entry.from) = AccountID::New().ToString();
    (isSent ? entry.toUsername : entry.fromUsername) = name + "+0042";
    provider->Invitations().AddInvitation(entry);
  }

  /// A list of two rows: an invitation received from Moss, and the friend Alder.
  void ListAnInvitationAndAFriend() {
    AddInvitation("Moss", /*isSent=*/false);
    AddFriend("Alder");
    // The callers measure rectangles on the screen, which mean something only once the new rows
    // have been laid out.
    RunFrames(4);
  }

  // The index is the place among the list's children, so it follows the order shown. Taking the
  // base renderer lets the helper serve both the friend list and the picker of the match dialog.
  static FriendListMenuItem& Row(const FriendListRenderer& renderer, int index) {
    return *renderer.friendsList->Children().at(index)->GetComponent<FriendListMenuItem>();
  }

  // Reads the labels and not the data, so a shortened name comes back with its dots and a tag that
  // was taken as markup would be missing.
  static std::vector<std::string> Names(const FriendListRenderer& renderer) {
    std::vector<std::string> names;
    for (int index = 0; index < renderer.friendsList->ChildCount(); ++index) {
      names.push_back(Row(renderer, index).nameLabel->VisibleText());
    }
    return names;
  }

  /// In units, between the two buttons that `row` shows side by side.
  static float GapBetweenButtons(const Component& row) {
    // With any other number of buttons the test fails, and the 0 returned lies below kClearGap as
    // well.
    const auto buttons = row.GetComponentsInChildren<runtime::Button>();
    if (buttons.size() != 2) {
      ADD_FAILURE() << buttons.size() << " buttons";
      return 0;
    }
    // Measures from the right edge of the first button to the left edge of the second, then turns
    // pixels into units: on a screen 2560 wide, 40 pixels make 20 units. Overlapping buttons give
    // a negative gap.
    const Rect left = buttons[0]->rectTransform().ScreenRect();
    return (buttons[1]->rectTransform().ScreenRect().x - (left.x + left.width)) /
           (runtime::Screen::Size().x / 1280);
  }

  /// The ring of the keys lies four units outside its control: it needs twice that to stand clear.
  static constexpr float kClearGap = 16;

  TestPlayer rook = services.Register("Rook");
  Ref<FriendListMenu> list;
};

TEST_F(FriendsTest, RowsFollowTheListsAndShowNamesLiterally) {
  // The badge starts out inactive, so the search has to include inactive objects to find it.
  const auto badge = runtime::FindComponentsOfType<InvitationsCount>(Inactive::Include).at(0);
  EXPECT_FALSE(badge->sceneObject().ActiveSelf());
  AddFriend("Alder");
  // Were the label to read names as markup, "<b>" would vanish from the visible text. This friend
  // is also added after Alder but is online, which has to put the row first.
  AddFriend("<b>Wren", /*online=*/true);
  AddInvitation("<i>Moss", /*isSent=*/false);
  // Two invitations of the player's own, that differ only in whom they are for.
  AddInvitation("Pike", /*isSent=*/true);
  AddInvitation("Tansy", /*isSent=*/true);
  EXPECT_THAT(Names(*list), ElementsAre("Waiting for Pike to accept", "Waiting for Tansy to accept",
                                        "<i>Moss invites you", "<b>Wren", "Alder"));
  EXPECT_TRUE(badge->sceneObject().ActiveSelf());
  // Of the three invitations only the one received counts; the two that Rook sent do not.
  EXPECT_EQ(badge->count->Text(), "1");

  list->displaySentInvitesFirst = false;
  provider->Friends().Clear();
  // With the flag off the received invitation moves to the top, while Pike still comes before
  // Tansy.
  EXPECT_THAT(Names(*list), ElementsAre("<i>Moss invites you", "Waiting for Pike to accept",
                                        "Waiting for Tansy to accept"));
  provider->ClearUserData();
  EXPECT_THAT(Names(*list), IsEmpty());

  Click(Shown(L::LT("friends.copy")));
  EXPECT_EQ(Clipboard::GetText(), "Rook+0001");
  EXPECT_EQ(list->copyCaption->VisibleText(), L::LT("friends.copied"));
  // The caption says "copied" only for a while, and has to be back to its first wording within
  // this time.
  RunSeconds(2.5);
  EXPECT_EQ(list->copyCaption->VisibleText(), L::LT("friends.copy"));
}

TEST_F(FriendsTest, ADraggedListComesToRestOnAWholeRow) {
  // Fourteen rows, so that the content can be dragged by more than two of them.
  for (const char* name : {"Alder", "Birch", "Cedar", "Dogwood", "Elm", "Fir", "Gorse", "Hazel", "Ivy",
                           "Juniper", "Larch", "Maple", "Oak", "Pine"}) {
    AddFriend(name);
  }
  RunFrames(4);
  const runtime::RectTransform& content = *runtime::RectTransform::Of(*list->friendsList);
  const auto snap = list->GetComponentInChildren<qiv::src::menus::ScrollRectElementSnap>();
  ASSERT_TRUE(snap);
  const auto placeOf = [&](int index) {
    return runtime::RectTransform::Of(Row(*list, index).sceneObject())->AnchoredPosition().y;
  };
  // Positions fall from one row to the next, so the first less the second gives a positive step.
  const float rowStep = placeOf(0) - placeOf(1);
  EXPECT_EQ(snap->stepSize, rowStep) << "the rows are not as far apart as the snap steps";

  const Rect viewport = runtime::RectTransform::Of(*content.sceneObject().Parent())->ScreenRect();
  const Vector2 middle = viewport.Center();
  const float unit = runtime::Screen::Size().y / 720;
  // Up by two and a third rows, and let go without a fling.
  Drag(middle, middle + Vector2(0, 2.33F * rowStep * unit), 20);
  // The drag leaves the content 2.33 rows up. The snap gets a second to bring it back to the
  // nearest whole row, 2, within a hundredth of a row.
  RunSeconds(1);
  const float rows = content.AnchoredPosition().y / rowStep;
  EXPECT_NEAR(rows, 2, 0.01F);
}

TEST_F(FriendsTest, ALongNameGivesWayToTheWordsAroundItUnlessItsRowIsReused) {
  AddInvitation(std::string(60, 'W'), /*isSent=*/false);
  RunFrames(4);
  EXPECT_THAT(Names(*list), ElementsAre(EndsWith("W... invites you")));
  // The dots stand inside the sentence: the name was shortened until the whole text fitted, and
  // the label did not cut off the end.
  EXPECT_FALSE(Row(*list, 0).nameLabel->IsTruncated());

  AddFriend(std::string(60, 'M'));
  // One row is left, now for a friend, with no words around the name. All sixty letters must show,
  // so the shortening done for the invitation may not linger on a reused row.
  provider->Invitations().Clear();
  RunFrames(4);
  EXPECT_THAT(Names(*list), ElementsAre(std::string(60, 'M')));
}

TEST_F(FriendsTest, TheButtonsOfARowStandClearOfEachOthersFocusRing) {
  ListAnInvitationAndAFriend();
  for (int index = 0; index < list->friendsList->ChildCount(); ++index) {
    EXPECT_GE(GapBetweenButtons(Row(*list, index)), kClearGap) << Names(*list).at(index);
  }
}

TEST_F(FriendsTest, TheRingOnARowsLastButtonStaysInsideTheRow) {
  // The ring of the keys lies four units outside its control, and keeps as far again from the row's edge.
  constexpr float kRingReach = 4;
  ListAnInvitationAndAFriend();
  const float unit = runtime::Screen::Size().x / 1280;
  for (int index = 0; index < list->friendsList->ChildCount(); ++index) {
    const FriendListMenuItem& item = Row(*list, index);
    const Rect row = runtime::RectTransform::Of(item.sceneObject())->ScreenRect();
    const Rect last = item.GetComponentsInChildren<runtime::Button>().back()->rectTransform().ScreenRect();
    // The margins to the right edge and to the two horizontal edges, in units. Both of the latter
    // are taken because a button off centre could keep one and miss the other; each must reach 2 *
    // 4 = 8.
    const float clearances[] = {(row.x + row.width - (last.x + last.width)) / unit,
                                (row.y + row.height - (last.y + last.height)) / unit,
                                (last.y - row.y) / unit};
    for (const float clearance : clearances)
      EXPECT_GE(clearance, 2 * kRingReach) << Names(*list).at(index);
  }
}

TEST_F(FriendsTest, TheIconButtonsOfARowSayWhatTheyDoWhileThePointerRestsOnThem) {
  ListAnInvitationAndAFriend();
  // Each pair holds a button's object name and its hint, in row order: "Decline" is sought on the
  // invitation at index 0, "Remove" on the friend at index 1.
  const std::pair<const char*, const char*> cases[] = {{"Decline", "Decline"}, {"Remove", "Remove"}};
  for (int index = 0; index < 2; ++index) {
    const auto& [button, hint] = cases[index];
    const auto buttons = Row(*list, index).GetComponentsInChildren<runtime::Button>();
    const auto pressed =
        std::ranges::find(buttons, button, [](const auto& each) { return each->sceneObject().Name(); });
    ASSERT_NE(pressed, buttons.end()) << button;
    // Were the hint already on screen, finding it after the hover would prove nothing.
    EXPECT_FALSE(Shown(hint));

    Hover(*pressed);
    RunSeconds(0.7);
    EXPECT_TRUE(Shown(hint)) << button;
    // Takes the pointer off the button, so that the hint has gone before the next row is tried.
    Hover(Vector2(1, 1));
    RunSeconds(0.2);
  }
}

TEST_F(FriendsTest, ASilentServiceEndsEachRequestWithItsMessage) {
  AddInvitation("Moss", /*isSent=*/false);
  AddFriend("Wren");
  services.Stall(kPlatformPath);
  // Earlier requests are forgotten first, so that the wait is for the one that `request` sends.
  // The skip of 11 seconds then goes past the moment at which an unanswered request is given up.
  const auto messageOf = [this](const std::function<void()>& request) {
    services.ForgetRequests();
    request();
    SkipAfterRequest(kPlatformPath, 11);
    return TakeNotice<ErrorDialog>();
  };

  EXPECT_EQ(messageOf([this] { Row(*list, 0).AcceptInvite(); }),
            L::LT("dialogmessages.acceptfriend.failure"));
  EXPECT_EQ(messageOf([this] { Row(*list, 0).DeclineInvite(); }),
            L::LT("dialogmessages.declinefriend.failure"));
  EXPECT_EQ(messageOf([] {
              CommandUtil::Execute(Make<boardgames::menus::SendFriendInvitationUIFlow>(AccountID::New()));
            }),
            L::LT("dialogmessages.addfriend.invitefailure"));
  // On a row this only opens the confirmation. The request leaves from the confirmation's own
  // RemoveFriend, so that second call is the one to be timed.
  Row(*list, 1).RemoveFriend();
  RunTransition();
  EXPECT_EQ(messageOf([] { Finder::FindOrThrow<RemoveFriendConfirmation>().RemoveFriend(); }),
            L::LT("dialogmessages.removefriend.failure"));
  // A removal, acceptance or refusal that failed may not take its row away.
  EXPECT_EQ(Names(*list).size(), 2);
}

TEST_F(FriendsTest, NeitherThePlayerNorAFriendIsInvitedButAnyoneElseIs) {
  AddFriend("Wren");
  auto& dialog = DialogRenderer::Push<AddFriendDialog>();
  RunTransition();
  const auto answerTo = [&](const std::string& invitee) {
    dialog.emailOrScreenname->SetText(invitee);
    RunFrames();
    Click(dialog.addFriend);
    return TakeNotice<OkDialog>();
  };
  // From here to the count below, nothing may reach the service: the friend and the player's own
  // two names have to be recognised from what the app already knows.
  services.ForgetRequests();
  EXPECT_EQ(answerTo("Wren+0042"), L::LT("friends.add.already", "Wren"));
  EXPECT_EQ(answerTo(rook.username), L::LT("friends.add.yourself"));
  EXPECT_EQ(answerTo(rook.email), L::LT("friends.add.yourself"));
  EXPECT_TRUE(dialog.Visible());
  EXPECT_THAT(services.Requests(kPlatformPath), IsEmpty());

  // The notice stands over the dialog while it goes, and is read at leisure.
  dialog.emailOrScreenname->SetText(services.Register("Moss").username);
  RunFrames();
  Click(dialog.addFriend);
  Await([&] { return !dialog.Visible(); });
  RunTransition();
  EXPECT_EQ(TakeNotice<OkDialog>(), L::LT("friends.invitationSent"));

  // Opened again, it is whole and ready for the next name.
  DialogRenderer::Push<AddFriendDialog>();
  RunTransition();
  // The comparison with the first push's `dialog` holds only because the second push shows the
  // same object again.
  EXPECT_EQ(runtime::EventSystem::Current()->SelectedObject().Get(),
            &dialog.emailOrScreenname->sceneObject());
}

TEST_F(FriendsTest, WithdrawingAnInvitationLeadsBackToTheList) {
  // Goes to the service with a registered player, so that there is an invitation for it to
  // withdraw later. The row appears only after its answer, hence the wait.
  provider->AddFriend(services.Register("Wren").username);
  Await([this] { return !Names(*list).empty(); });
  Row(*list, 0).RemoveFriend();
  RunTransition();
  Click(Shown(L::LT("friends.remove.confirm")));

  Await([this] { return Names(*list).empty() && list->Visible(); });
}

TEST_F(FriendsTest, AnInvitationByEmailTellsTheServicesReason) {
  const std::string path = "/prod/account/v2/sendinvitationemail";
  const std::string wren = services.Register("Wren").accountID;
  list->InviteToGame(wren);
  EXPECT_EQ(TakeNotice<OkDialog>(), L::LT("dialogmessages.invitefriend.success"));
  list->InviteToGame("nobody");
  EXPECT_EQ(TakeNotice<ErrorDialog>(), L::LT("account.error.recipient"));
  // A refusal with no reason in its body falls back on the general message. The final 1 limits it
  // to one request, so the confirmation's invitation below succeeds again.
  services.Answer(path, services::TextResponse("", 400), 1);
  list->InviteToGame(wren);
  EXPECT_EQ(TakeNotice<ErrorDialog>(), L::LT("dialogmessages.invitefriend.failure"));

  auto& confirmation = Finder::FindOrThrow<InviteToGameConfirmation>();
  confirmation.ForAccount(wren).InviteToGame();
  EXPECT_EQ(TakeNotice<OkDialog>(), L::LT("dialogmessages.invitetogame.success"));
  services.Answer(path, services::TextResponse("account.error.notSignedIn", 403), 1);
  // The confirmation still holds the account given by ForAccount. This time the refusal's body is
  // a message key, and its text is what the notice shows.
  confirmation.InviteToGame();
  EXPECT_EQ(TakeNotice<ErrorDialog>(), L::LT("account.error.notSignedIn"));
  log.TakeErrors();
}

TEST_F(FriendsTest, AMatchIsAskedForWithTheFriendsInTheSlots) {
  const RosterEntry alder = AddFriend("Alder");
  AddFriend("Moss", false, /*playsThisGame=*/false);
  const RosterEntry wren = AddFriend("Wren");
  auto& setUp = Finder::FindOrThrow<CreateFriendGame>();
  auto& picker = Finder::FindOrThrow<FriendSelectMenu>();
  Row(*list, 0).CreateGameWithFriend();
  Await([&] { return setUp.Visible(); });

  setUp.Event_SelectFriend(2);
  RunTransition();
  // Alder already has a seat and Moss does not play this game, which leaves Wren alone to choose.
  ASSERT_THAT(Names(picker), ElementsAre("Wren"));
  Click(Row(picker, 0));
  RunTransition();
  EXPECT_TRUE(Shown("Wren"));
  std::set<float> seatEnds;
  for (const auto& slot : setUp.GetComponentsInChildren<CreateFriendGameSlot>()) {
    // The gap can be taken only where a slot shows exactly two buttons, as this one does once Wren
    // is seated.
    if (slot->slotNumber == 2) EXPECT_GE(GapBetweenButtons(*slot), kClearGap) << "The cross beside a seat";
    const Rect seat = slot->GetComponentInChildren<runtime::Button>()->rectTransform().ScreenRect();
    // Rounded to whole pixels, equal ends fall together in the set, so a size of one means that
    // the seats line up.
    seatEnds.insert(std::round(seat.x + seat.width));
  }
  EXPECT_EQ(seatEnds.size(), 1U) << "A seat taken and an empty one end in one line.";

  setUp.Event_SelectFriend(0);
  RunTransition();
  // Opened for the seat that Alder holds, the picker marks the row of its present holder.
  EXPECT_TRUE(Row(picker, 0).animator->GetBool("Highlighted"));
  provider->Friends().UpdateFriends({alder});
  EXPECT_THAT(Names(picker), ElementsAre("Alder")) << "The hidden ones are friends no more.";
  Press(KeyCode::Escape);
  RunTransition();
  EXPECT_EQ(DialogRenderer::Top(), &setUp) << "The match's launch leaves from the dialog on top.";

  const std::string path = "/prod/game/v1/startfriendgame";
  services.Fail(path);
  Click(setUp.createGameButton);
  EXPECT_EQ(TakeNotice<ErrorDialog>(), L::LT("dialogmessages.continuegame.failure"));
  const services::Request request = services.Requests(path).at(0);
  // Seats are read in order and the empty one between is skipped. Wren is still named although no
  // longer among the friends: a seat keeps its player when the roster changes.
  EXPECT_EQ(request.Query("accounts"), alder.accountID + ", " + wren.accountID);
  EXPECT_EQ(request.Query("names"), "Alder, Wren");
  EXPECT_THAT(request.target, HasSubstr("aiCount=0&aiLevel=5"));
  // Given up on, the request may still have started the match, and is not told as one that failed.
  services.Recover();
  services.ForgetRequests();
  services.Stall(path);
  Click(setUp.createGameButton);
  // Waits far longer than the 11 seconds used for roster requests, until this request too is given
  // up.
  SkipAfterRequest(path, 31);
  EXPECT_EQ(TakeNotice<ErrorDialog>(), L::LT("dialogmessages.friendmatch.unanswered"));
  services.Recover();
  // A request that a service away refused has started nothing.
  services.Stop();
  Click(setUp.createGameButton);
  EXPECT_EQ(TakeNotice<ErrorDialog>(), L::LT("dialogmessages.continuegame.failure"));
  services.Start();
  log.TakeErrors();

  setUp.Event_RemoveFriend(0);
  setUp.Event_RemoveFriend(2);
  EXPECT_FALSE(setUp.createGameButton->IsInteractable());
  // An index beyond the slots has to end in a logged error and nothing worse.
  setUp.Event_RemoveFriend(3);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("invalid index 3")));
}

}  // namespace
