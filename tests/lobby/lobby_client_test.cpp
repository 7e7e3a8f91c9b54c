/*
 * Plays the online lobby of one title against the local services: the list of matches, the
 * password prompt, the join and create dialogs and the waiting room. Messages go both ways over
 * one lobby socket. Push sends to the client what the service would announce, and Sent counts what
 * the client has written, so most tests push a message or press a button, wait for a row, a dialog
 * or a count, and then compare. Stall keeps the local service from answering when a test wants to
 * answer by itself or not at all.
 */
#include "foundation/commands/wait_commands.h"
#include "lobby/client/ranked_game_select.h"
#include "lobby/configs/game_configuration_provider.h"
#include "lobby/create/lodge_create_game_menu.h"
#include "lobby/create/match_setup_dialogs.h"
#include "lobby/rows/lodge_online_game_menu_item.h"
#include "lobby/screens/create_game.h"
#include "lobby/screens/game_lobby.h"
#include "lobby/screens/lobby_dialogs.h"
#include "lobby/screens/match_rows.h"
#include "lobby/screens/match_setup.h"
#include "lobby/screens/waiting_room.h"
#include "online/catalog/catalog.h"
#include "online/games_test.h"
#include "online/screens/menus.h"
#include "platform/socket/hfi_web_socket.h"
#include "runtime/animation/animator.h"
#include "runtime/scene/templates.h"
#include "runtime/ui/label.h"
#include "runtime/ui/widgets/button.h"
#include "runtime/ui/widgets/dropdown.h"
#include "runtime/ui/widgets/input_field.h"
#include "serialization/json/json.h"
#include "shell/status/spinner.h"
#include "storage/settings/prefs.h"
#include "theme/parts/control_look.h"

namespace {

using namespace Networking::lobby::responses;
using boardgames::menus::GamePasswordPromptDialog, boardgames::menus::WaitingForPlayersDialog;
using boardgames::menus::OnlineMatchSetupDialog, boardgames::menus::PlayerSlot;
using hfi::core::commands::Wait;
using ldg::ui::menus::LodgeGameDetailsDialog;
using qiv::src::menus::QivSpinner, qiv::src::menus::WithSpinner;
using qiv::src::menus::RankedGameSelect;
using Row = RankedGameSelect::Row;
using Seat = Tessel::messages::AccountIDUsernameMetadata;
using nlohmann::json;
using testing::ElementsAre;

const std::string kLobbySocket = "/lobby/Prodcobalt";

Seat SeatOf(const TestPlayer& player) { return {AccountID(player.accountID), player.username, {}}; }
// Every call makes a new account, so a test in which the same person joins and leaves has to keep
// the seat in a variable.
Seat Stranger(const std::string& name) { return {AccountID::New(), name, {}}; }

// The first player is taken as the creator, so the list must not be empty. A test that wants a
// match without players clears the list afterwards.
HFIPendingGameMetadata MatchOf(std::vector<Seat> players, int seats) {
  HFIPendingGameMetadata match{.gameID = GameID::New(),
                               .creatorID = players.front().accountID,
                               .maximumPlayerSessionCount = seats,
                               .name = "A match",
                               .currentPlayerSessionCount = static_cast<int>(players.size()),
                               .matchType = "Live",
                               .game = "cobalt"};
  // Moved only here, since the creator and the player count above are read from the same list.
  match.playersInGame = std::move(players);
  return match;
}

LobbyGameAdded Adding(const HFIPendingGameMetadata& match) {
  LobbyGameAdded added;
  added.gameSession = match;
  added.account = match.playersInGame->front();
  return added;
}

// Works on a copy, so the caller's match stays as it was. Two joins made from one match therefore
// each list just their own newcomer, and do not add up.
LobbyJoined Joining(HFIPendingGameMetadata match, const Seat& joiner) {
  match.playersInGame->push_back(joiner);
  ++match.currentPlayerSessionCount;
  LobbyJoined joined;
  joined.gameSession = std::move(match);
  joined.account = joiner;
  return joined;
}

// Carries the ids of the match and the leaver but no player count, so whoever receives it has to
// work out the new count.
LobbyLeft Leaving(const HFIPendingGameMetadata& match, const Seat& leaver) {
  LobbyLeft left;
  left.gameID = match.gameID;
  left.account = Tessel::messages::AccountIDUsername{leaver.accountID, leaver.username};
  return left;
}

/// Wren in the lobby of one title, with a waiting room and a join dialog, against the local services.
class LobbyClientTest : public GamesTest {
 protected:
  // The providers of saves and configurations are spawned by the member initialisers and so exist
  // before this body runs. The client and the room can be looked up only after Build has made
  // their screens.
  LobbyClientTest() {
    saves->Init();
    online::AddGameServices(saves->sceneObject());
    Build([](theme::Box canvas) {
      online::BuildGameSelectMenu(canvas);
      lobby::BuildGameLobby(canvas, "cobalt");
      lobby::BuildWaitingRoom(canvas);
      lobby::BuildPasswordPrompt(canvas);
      lobby::BuildJoinDialog(canvas);
    });
    client = Finder::FindOrThrow<RankedGameSelect>();
    room = Finder::FindOrThrow<WaitingForPlayersDialog>();
  }

  void OpenLobby() {
    RunToEnd(client->Show());
    // Waits for a count of exactly 1, so this works for the first opening in a test. A test that
    // shows the lobby again calls Show itself and waits for 2.
    Await([this] { return Sent("GetLobbyGames") == 1; });
    RunSeconds(1);
  }

  /// A match of Pike's behind a password, by default with two seats free, listed and ready to be joined.
  HFIPendingGameMetadata OfferLockedMatch(int seats = 3) {
    HFIPendingGameMetadata match = MatchOf({SeatOf(pike)}, seats);
    match.hasPassword = true;
    Push(Adding(match));
    Await([&] { return RowOf(match) && RowOf(match)->joinButton->IsInteractable(); });
    RunTransition();
    return match;
  }

  /// Join on its row, which asks for its password.
  GamePasswordPromptDialog& OpenPasswordPrompt(const HFIPendingGameMetadata& match) {
    auto& prompt = Finder::FindOrThrow<GamePasswordPromptDialog>();
    Click(RowOf(match)->joinButton);
    Await([&] { return prompt.Visible(); });
    RunTransition();
    return prompt;
  }

  /// The create dialog, built once the catalog has given the title its configuration. No catalog is served
  /// here, so the built-in list of titles stands in, with the one error that says so.
  ldg::ui::menus::LodgeCreateGameMenu& ShowCreateDialog(const std::string& title) {
    Assemble([] { ldg::catalog::BuildCatalogProviders(SceneObject::Create("Catalog")); });
    auto& catalog = Finder::FindOrThrow<ldg::catalog::CatalogProvider>();
    catalog.Request();
    Await([&] { return catalog.Initialized() && configurations->Get(title); });
    EXPECT_EQ(log.TakeErrors().size(), 1U);
    Build([](theme::Box canvas) { lobby::BuildCreateGameMenu(canvas); });
    return Finder::FindOrThrow<ldg::ui::menus::LodgeCreateGameMenu>();
  }

  /// The hub's row of a game of Cascade to continue, with these options.
  Ref<ldg::ui::menus::LodgeOnlineGameMenuItem> HubRowOf(StringMap options) {
    const auto row = Instantiate(runtime::TemplateOf(lobby::BuildHubContinueRow), client->gameEntryList)
                         .GetComponent<ldg::ui::menus::LodgeOnlineGameMenuItem>();
    saves::SaveMetaData game;
    game.gameID = GameID::New();
    game.game = "cobalt";
    game.options = std::move(options);
    row->Configure(game, "cobalt", nullptr, nullptr);
    return row;
  }

  /// As the lobby service would tell every open lobby of the title.
  template <class Message>
  void Push(const Message& message) const {
    services.PushToSockets(kLobbySocket, Tessel::json::JSON::ToJSON(message));
  }

  int Sent(const std::string& name) const {
    int count = 0;
    for (const auto& request : services.Requests(kLobbySocket)) {
      // The log also holds entries that are no messages. The method is compared first, so that
      // only the body of a message is parsed as JSON.
      count += request.method == "MESSAGE" && json::parse(request.body).at("name") == name;
    }
    return count;
  }

  // Inactive rows are searched too, because the row of a full match is hidden and not removed.
  // Null therefore means that the match has no row at all.
  Ref<Row> RowOf(const HFIPendingGameMetadata& match) const {
    for (const Ref<Row>& row : client->gameEntryList->GetComponentsInChildren<Row>(Inactive::Include)) {
      if (row->GameSession()->gameID == match.gameID) return row;
    }
    return nullptr;
  }

  /// The names in the room's seats, as far as they are drawn.
  std::vector<std::string> SeatNames() const {
    std::vector<std::string> names;
    for (const auto& slot : room->uiSlots) {
      if (slot.animator->GetBool("HasPlayer")) names.push_back(slot.nameText->Text());
    }
    return names;
  }

  static bool IsBlocked() {
    // Reads the flag of the animator and not what is drawn, so the answer does not depend on how
    // far a fade has come.
    return Finder::FindOrThrow<QivSpinner>().AnimatorOf(QivSpinner::Type::Blocking)->GetBool("Visible");
  }

  Ref<saves::SaveMetaDataProvider> saves = SpawnService<saves::SaveMetaDataProvider>();
  Ref<ldg::data::configs::GameConfigurationProvider> configurations =
      SpawnService<ldg::data::configs::GameConfigurationProvider>();
  Ref<RankedGameSelect> client;
  Ref<WaitingForPlayersDialog> room;
};

TEST_F(LobbyClientTest, ARowKeepsItsSeatCountThroughJoinsAndLeaves) {
  OpenLobby();
  const Seat rook = Stranger("Rook");
  const HFIPendingGameMetadata match = MatchOf({SeatOf(pike)}, 2);
  Push(Adding(match));
  Await([&] { return RowOf(match) && RowOf(match)->playersText->Text() == "1/2"; });

  Push(Joining(match, rook));
  // With 2 of 2 seats taken nobody can join, so the row is hidden but goes on counting.
  Await([&] { return !RowOf(match)->sceneObject().ActiveSelf(); });
  EXPECT_EQ(RowOf(match)->GameSession()->currentPlayerSessionCount, 2);

  // The second leave is of somebody who no longer sits there.
  Push(Leaving(match, rook));
  Push(Leaving(match, rook));
  // Pushed after both leaves, so once its row is there they have been handled. Waiting for "1/2"
  // alone could end after the first leave and miss a second one that brings the count to 0.
  const HFIPendingGameMetadata marker = MatchOf({SeatOf(pike)}, 3);
  Push(Adding(marker));
  Await([&] { return static_cast<bool>(RowOf(marker)); });

  const Ref<Row> row = RowOf(match);
  EXPECT_TRUE(row->sceneObject().ActiveSelf());
  EXPECT_EQ(row->playersText->Text(), "1/2");
  EXPECT_EQ(row->GameSession()->currentPlayerSessionCount, 1);
  EXPECT_EQ(row->GameSession()->playersInGame->size(), 1U);
  EXPECT_TRUE(row->joinButton->IsInteractable());
}

TEST_F(LobbyClientTest,
       AListPutsThePlayersOwnMatchesFirstSkipsThoseWithoutPlayersOrTitleAndKeepsEarlierRows) {
  OpenLobby();
  const HFIPendingGameMetadata strangers = MatchOf({SeatOf(pike)}, 2);
  HFIPendingGameMetadata own = MatchOf({SeatOf(pike), SeatOf(wren)}, 3);
  own.alreadyInGame = true;
  HFIPendingGameMetadata empty = MatchOf({SeatOf(pike)}, 2);
  empty.playersInGame->clear();
  HFIPendingGameMetadata untitled = MatchOf({SeatOf(pike)}, 2);
  untitled.game = "";
  LobbyGameList list;
  // The player's own match stands behind the strangers' one here, so finding it first below shows
  // that the rows were sorted.
  list.games = {strangers, empty, own, untitled};
  Push(list);
  Await([&] { return static_cast<bool>(RowOf(strangers)); });

  const auto rows = client->gameEntryList->GetComponentsInChildren<Row>(Inactive::Include);
  ASSERT_EQ(rows.size(), 2U);
  EXPECT_EQ(rows[0]->GameSession()->gameID, own.gameID);
  EXPECT_EQ(rows[1]->GameSession()->gameID, strangers.gameID);
  // Just the match without players is reported. The one without a title is skipped without an
  // error.
  EXPECT_THAT(
      log.TakeErrors(),
      ElementsAre(testing::HasSubstr("Lobby Game List skipping online game entry with zero players. GameID " +
                                     empty.gameID->ToString())));
  EXPECT_FALSE(client->noAvailableGames->ActiveSelf());

  // A later list adds its games and leaves the rows of those that it lacks.
  const HFIPendingGameMetadata later = MatchOf({SeatOf(pike)}, 4);
  list.games = {later};
  Push(list);
  Await([&] { return static_cast<bool>(RowOf(later)); });
  EXPECT_TRUE(RowOf(strangers) && RowOf(own));
}

TEST_F(LobbyClientTest, ACleanCloseIsFollowedByOneNewRegistrationAndALostConnectionByTheError) {
  OpenLobby();
  EXPECT_EQ(Sent("RegisterLobbyUser"), 1);
  // 1000 is the WebSocket code for a normal close. The client connects again, registers and asks
  // for the list once more.
  services.CloseSockets(kLobbySocket, 1000);
  Await([this] { return Sent("RegisterLobbyUser") == 2 && Sent("GetLobbyGames") == 2; });

  // This time the connection ends without a close. The player is told, and two seconds later there
  // is still no third registration.
  services.DropSockets(kLobbySocket);
  EXPECT_EQ(TakeNotice<ErrorDialog>(), L::LT("rankedselect.errors.connectfailed"));
  RunSeconds(2);
  EXPECT_EQ(Sent("RegisterLobbyUser"), 2);
}

TEST_F(LobbyClientTest, TheRoomReplaysSeatChangesInTheOrderInWhichTheyCame) {
  const Seat rook = Stranger("Rook");
  const HFIPendingGameMetadata match = MatchOf({SeatOf(wren), SeatOf(pike)}, 4);
  room->Init(match, nullptr);
  room->HandleLobbyJoined(Joining(match, Stranger("Gone")));
  // Whatever came for an earlier opening of the room is forgotten.
  room->Init(match, nullptr);
  // The room is not shown yet, so these changes have to be kept until Show. In order they give
  // Wren and Pike, then Rook in, Rook out, Pike out and Pike in again. If Pike's leave were
  // applied after the join, the seat would end up empty.
  room->HandleLobbyJoined(Joining(match, rook));
  room->HandleLobbyLeft(Leaving(match, rook));
  room->HandleLobbyLeft(Leaving(match, SeatOf(pike)));
  room->HandleLobbyJoined(Joining(match, SeatOf(pike)));
  RunToEnd(room->Show());
  EXPECT_THAT(SeatNames(), ElementsAre(wren.username, pike.username));
}

TEST_F(LobbyClientTest, SeatsBeyondTheRoomsLastAreKeptAndMoveUpWhenOneIsFreed) {
  std::vector<Seat> players;
  for (int seat = 0; seat < 8; ++seat) {
    players.push_back(Stranger("Seat" + std::to_string(seat)));
  }
  const HFIPendingGameMetadata match = MatchOf(players, 10);
  room->Init(match, nullptr);
  RunToEnd(room->Show());
  ASSERT_EQ(room->uiSlots.size(), 6U);
  // Eight players sit in the match and the room draws six, so Seat6 and Seat7 are known but not
  // shown.
  EXPECT_EQ(SeatNames().back(), "Seat5");

  room->HandleLobbyLeft(Leaving(match, players[1]));
  // This message still lists Seat1, since it is made from the match as it was at first. The room
  // must add only the one who joined. Seven players were left after the leave, so Seat6 has moved
  // into the last drawn seat and Seat8 is not drawn.
  room->HandleLobbyJoined(Joining(match, Stranger("Seat8")));
  EXPECT_THAT(SeatNames(), ElementsAre("Seat0", "Seat2", "Seat3", "Seat4", "Seat5", "Seat6"));
}

TEST_F(LobbyClientTest, TheRoomIsNamedAfterTheNextPlayerOnceItsHostHasLeft) {
  const Seat rook = Stranger("Rook");
  const HFIPendingGameMetadata match = MatchOf({SeatOf(pike), SeatOf(wren), rook}, 4);
  room->Init(match, nullptr);
  RunToEnd(room->Show());
  EXPECT_EQ(room->GameTitle->Text(), L::LT("playonline.availablegames.game", pike.username));

  // A guest who leaves does not change the name. Only the leave of the host passes it on to the
  // next in the list.
  room->HandleLobbyLeft(Leaving(match, rook));
  EXPECT_EQ(room->GameTitle->Text(), L::LT("playonline.availablegames.game", pike.username));
  room->HandleLobbyLeft(Leaving(match, SeatOf(pike)));
  EXPECT_EQ(room->GameTitle->Text(), L::LT("playonline.availablegames.game", wren.username));
  EXPECT_THAT(SeatNames(), ElementsAre(wren.username));
}

TEST_F(LobbyClientTest, ALobbyServiceThatTakesTheConnectionAndNeverAnswersIsToldWithinSeconds) {
  services.Stall(kLobbySocket);
  const auto start = std::chrono::steady_clock::now();
  RunToEnd(client->Show());
  EXPECT_EQ(TakeNotice<ErrorDialog>(), L::LT("rankedselect.errors.connectfailed"));
  // Measured in real time, so the client needs a time limit of its own: the connection stands, and
  // no error from the socket would end the wait.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));
}

TEST_F(LobbyClientTest, APasswordJoinStopsBlockingTheScreenWhenTheConnectionIsLost) {
  OpenLobby();
  GamePasswordPromptDialog& prompt = OpenPasswordPrompt(OfferLockedMatch(2));

  // Nothing will answer the join.
  services.Stall(kLobbySocket);
  prompt.Password->SetText("acorn");
  prompt.Ok();
  Await([this] { return Sent("JoinLobbyGame") == 1; });
  // The sign goes up with the join and would normally come down with its answer. The loss of the
  // connection has to take it down instead, or the player could press nothing any more.
  EXPECT_TRUE(IsBlocked());
  services.DropSockets(kLobbySocket);
  EXPECT_EQ(TakeNotice<ErrorDialog>(), L::LT("rankedselect.errors.connectfailed"));
  EXPECT_FALSE(IsBlocked());
}

TEST_F(LobbyClientTest, APasswordJoinSharesTheBlockingSignWithOtherWork) {
  OpenLobby();
  GamePasswordPromptDialog& prompt = OpenPasswordPrompt(OfferLockedMatch(2));
  services.Stall(kLobbySocket);
  Start(WithSpinner(Make<Wait>(1), QivSpinner::Type::Blocking));
  prompt.Password->SetText("acorn");
  prompt.Ok();
  Await([this] { return Sent("JoinLobbyGame") == 1; });

  // Work that ends first leaves the sign up over the join that still waits for its answer...
  RunSeconds(2);
  // The wait of one second has ended by now, so only the join holds the sign.
  EXPECT_TRUE(IsBlocked());
  // ...and the join's answer leaves it up over work that is still running.
  const RoutineHandle later = Start(WithSpinner(Make<Wait>(60), QivSpinner::Type::Blocking));
  LobbyJoinFailed refusal;
  refusal.message = "lobby.error.wrongpassword";
  Push(refusal);
  EXPECT_EQ(TakeNotice<ErrorDialog>(), L::LT("lobby.error.wrongpassword"));
  // The refusal gives up the join's hold on the sign, and the wait of 60 seconds keeps its own.
  EXPECT_TRUE(IsBlocked());
  // Stopping the routine has to release its hold as well, although it did not run to its end.
  // Otherwise the sign would stay up.
  later.Stop();
  EXPECT_FALSE(IsBlocked());
}

TEST_F(LobbyClientTest, APasswordPromptLiesOverTheLobbyAndTheRoomLeadsBackToTheLobby) {
  OpenLobby();
  // A seat stays free, or the room would wait for the start.
  const HFIPendingGameMetadata match = OfferLockedMatch();
  GamePasswordPromptDialog& prompt = OpenPasswordPrompt(match);
  EXPECT_TRUE(client->Visible());
  prompt.GoBack();
  RunTransition();
  EXPECT_FALSE(prompt.Visible());
  EXPECT_TRUE(client->Visible());
  // Closing the prompt is no answer to it, so no join may have been sent.
  EXPECT_EQ(Sent("JoinLobbyGame"), 0);

  OpenPasswordPrompt(match);
  EXPECT_TRUE(client->Visible());
  // The join is answered below, as the service would.
  services.Stall(kLobbySocket);
  prompt.Password->SetText("acorn");
  prompt.Ok();
  Await([this] { return Sent("JoinLobbyGame") == 1; });
  // The service announces a join to everybody in the lobby. This one names the player's own
  // account, which is what leads her into the room.
  Push(Joining(match, SeatOf(wren)));
  Await([this] { return room->Visible(); });
  RunTransition();
  EXPECT_FALSE(prompt.Visible());

  // The prompt was opened on the way here, but leaving the room must skip it and show the lobby.
  room->GoBack();
  Await([this] { return client->Visible() && !room->Visible(); });
  RunTransition();
  EXPECT_FALSE(prompt.Visible());
}

TEST_F(LobbyClientTest, TheRoomOfANewMatchSeatsWhoeverJoinsAfterAPasswordPromptWasClosed) {
  Build([](theme::Box canvas) { lobby::BuildCreateGameMenu(canvas); });
  OpenLobby();
  OpenPasswordPrompt(OfferLockedMatch()).GoBack();
  RunTransition();

  // As the service answers a match that the player has created.
  const HFIPendingGameMetadata own = MatchOf({SeatOf(wren)}, 3);
  Push(Adding(own));
  Await([this] { return room->Visible(); });
  RunTransition();
  // Taken while the player sits alone and the start button is still hidden, to compare with the
  // place after it has appeared.
  const float leaveAt = room->Back->rectTransform().ScreenRect().x;
  Push(Joining(own, Stranger("Rook")));
  // The row of the lobby and the seats of the room follow the same message, so the new count on
  // the row tells that the join has arrived.
  Await([&] { return RowOf(own)->playersText->Text() == "2/3"; });
  EXPECT_THAT(SeatNames(), ElementsAre(wren.username, "Rook"));
  EXPECT_TRUE(room->StartGameEarly->sceneObject().ActiveSelf());
  // Start now comes in beside the way out, which stays where a press meant for it lands.
  Settle();
  EXPECT_EQ(room->Back->rectTransform().ScreenRect().x, leaveAt);
}

TEST_F(LobbyClientTest, ShownAgainOnItsConnectionTheLobbyAsksAnewWithoutASpinnerBelowItsRows) {
  client->resetSocketOnShow = true;
  OpenLobby();
  const HFIPendingGameMetadata match = MatchOf({SeatOf(pike)}, 2);
  Push(Adding(match));
  Await([&] { return static_cast<bool>(RowOf(match)); });

  // As the lobby comes back from another app, which leaves its connection open.
  bool spun = false;
  // Once set, spun stays set. The spinner is sampled after Show, at every check of the wait and in
  // each of 30 further frames, so that even a short flash is noticed.
  const auto watch = [&] { spun |= client->activeGamesSpinnerAnimator->GetBool("Visible"); };
  RunToEnd(client->Show());
  watch();
  Await([&] {
    watch();
    return Sent("GetLobbyGames") == 2;
  });
  for (int frame = 0; frame < 30; ++frame) {
    RunFrames();
    watch();
  }
  EXPECT_FALSE(spun);
  EXPECT_TRUE(RowOf(match)->sceneObject().ActiveSelf());
}

TEST_F(LobbyClientTest, TheJoinDialogKeepsItsMatchWhenSomebodyJoinsAnother) {
  auto& dialog = Finder::FindOrThrow<LodgeGameDetailsDialog>();
  const HFIPendingGameMetadata open = MatchOf({SeatOf(pike)}, 2);
  HFIPendingGameMetadata locked = MatchOf({Stranger("Rook")}, 4);
  locked.hasPassword = true;
  dialog.Init(open, nullptr, nullptr);
  // The message is about another match, one with a password. If the dialog took it over, the empty
  // password field would keep the button below locked.
  dialog.HandleLobbyJoined(Joining(locked, Stranger("Moss")));
  // Joining the open match needs no password.
  dialog.Event_VerifyConfirmButton();
  EXPECT_TRUE(dialog.confirmButton->IsInteractable());
}

TEST_F(LobbyClientTest, AHubRowNamesNobodyForAGameWithoutPlayersAndCountsNoUnreadableComputers) {
  Assemble([] { ldg::catalog::BuildCatalogProviders(SceneObject::Create("Catalog")); });
  // "two" is no number, so no computers are counted, and the creator is an account that no player
  // of this game belongs to.
  const auto row = HubRowOf(StringMap{{"AIPlayers", "two"}, {"CreatorID", AccountID::New().ToString()}});
  EXPECT_EQ(row->gameName->Text(), "");
  EXPECT_FALSE(row->AIPlayerCount->sceneObject().ActiveSelf());
  EXPECT_EQ(row->playersText->Text(), "0/0");
}

TEST_F(LobbyClientTest, AHubRowShowsTheComputersSkillOnlyWhenTheMatchHasComputerPlayers) {
  Assemble([] { ldg::catalog::BuildCatalogProviders(SceneObject::Create("Catalog")); });
  // The icons are made by the configuration of the title, so it has to be there before the row is
  // filled.
  Await([this] { return configurations->Get("cobalt") != nullptr; });
  // The difficulty is set in both rounds. Only the number of computers decides whether it is
  // shown.
  for (const auto& [computers, shown] : {std::pair{"0", false}, std::pair{"1", true}}) {
    const auto row = HubRowOf(StringMap{{"AIPlayers", computers}, {"AIDifficulty", "1"}});
    EXPECT_EQ(row->matchOptionsIcons->Text().find("CascadeMediumAI") != std::string::npos, shown)
        << computers;
    // In the words of the create dialog.
    if (shown) EXPECT_THAT(row->AIPlayerCount->Text(), testing::HasSubstr(L::LT("creategame.computers")));
  }
}

TEST_F(LobbyClientTest, TheCreateDialogExplainsOnlyTheSettingsThatATitleLeavesToChoose) {
  auto& menu = ShowCreateDialog("willow");
  // Halcyon has two seats, no computer players and one pace; Corsair Tides leaves all three open.
  for (const auto& [title, explained] : {std::pair{"willow", false}, std::pair{"pomelo", true}}) {
    menu.SetActiveClient(title);
    RunToEnd(menu.Show());
    for (const Ref<SceneObject>& note : {menu.humansNote, menu.computersNote, menu.typeNote}) {
      EXPECT_EQ(note->ActiveSelf(), explained) << title << " " << note->Name();
    }
  }
}

// A desktop's screen gives the title's picture its shape; a tablet's taller one leaves it so, and no narrow
// strip cut out of the art.
TEST_F(LobbyClientTest, OnATabletTheCreateDialogsPictureKeepsTheShapeThatADesktopGivesIt) {
  // The size is set before the dialog is built, so that the layout is made for a screen of 4 to 3
  // from the start.
  device->display.width = 2048;
  device->display.height = 1536;
  auto& menu = ShowCreateDialog("pomelo");
  RunToEnd(menu.Show());
  const Rect picture = runtime::RectTransform::Of(menu.header->sceneObject())->ScreenRect();
  // The expected shape is 272 to 508, about 0.535 wide for a height of 1, with 0.01 of room for
  // rounding.
  EXPECT_NEAR(picture.width / picture.height, 272.0F / 508, 0.01F);
}

TEST_F(LobbyClientTest, TheCreateDialogSaysSoOfATitleWithoutAConfigurationRatherThanStandingEmpty) {
  auto& menu = ShowCreateDialog("willow");
  RunToEnd(menu.Show());
  EXPECT_FALSE(menu.unknownTitleNotice->ActiveSelf());

  // As a title of the catalog that has no configuration here.
  menu.Event_OnGameChanged(menu.gameDropdown->OptionCount());
  EXPECT_TRUE(menu.unknownTitleNotice->ActiveSelf());
  EXPECT_FALSE(menu.CreateGameButton->IsInteractable());
  EXPECT_FALSE(menu.standardSetupParent->ActiveSelf());

  menu.Event_OnGameChanged(0);
  EXPECT_FALSE(menu.unknownTitleNotice->ActiveSelf());
  EXPECT_TRUE(menu.CreateGameButton->IsInteractable());
}

TEST_F(LobbyClientTest, TheCreateDialogShowsASettingWithOneChoiceAsAFixedValue) {
  auto& menu = ShowCreateDialog("willow");
  const auto surface = [](const Ref<runtime::Button>& button) {
    return button->GetComponent<runtime::Image>()->GetColor();
  };
  const auto looksFixed = [&](const Ref<runtime::Button>& button) {
    const auto& look = *button->GetComponent<theme::ControlLook>();
    // A control that is marked as fixed must also have a fully transparent surface, and one that
    // is not marked must have a visible one. The two are set apart from each other and could
    // drift.
    EXPECT_EQ(look.Fixed(), surface(button).a == 0) << button->sceneObject().Name();
    return look.Fixed();
  };
  // Halcyon leaves nothing to choose; Corsair Tides shows its choices, the chosen one in brass, until the
  // next title again has one of them alone.
  for (const auto& [title, fixed] :
       {std::pair{"willow", true}, std::pair{"pomelo", false}, std::pair{"willow", true}}) {
    menu.SetActiveClient(title);
    RunToEnd(menu.Show());
    for (const Ref<runtime::Button>& lone : {menu.TwoPlayersButton, menu.ZeroAIPlayersButton}) {
      EXPECT_EQ(looksFixed(lone), fixed) << title;
    }
    const Ref<runtime::Button>& pace =
        menu.CasualButton->Interactable() ? menu.LiveButton : menu.CasualButton;
    EXPECT_EQ(looksFixed(pace), fixed) << title;
    // The create button acts and is no setting, so it must keep its surface whichever title is
    // shown.
    EXPECT_FALSE(looksFixed(menu.CreateGameButton));
    if (!fixed) {
      const Ref<runtime::Button>& other = pace == menu.LiveButton ? menu.CasualButton : menu.LiveButton;
      EXPECT_NE(surface(pace), surface(other)) << title;
    }
  }
}

TEST_F(LobbyClientTest, TheKeysCrossTheCreateDialogToTheNearestControlsThatWay) {
  auto& menu = ShowCreateDialog("pomelo");
  // Corsair Tides sets its seats with the counts, Cascade with a column of choices of its own.
  for (const char* title : {"pomelo", "cobalt"}) {
    menu.SetActiveClient(title);
    RunToEnd(menu.Show());
    RunTransition();
    Press(KeyCode::PadNorth);
    const auto settings = menu.GetComponentsInChildren<runtime::Selectable>();
    // Finds the control of the settings whose upper edge is highest, y growing upwards. Controls
    // outside the setup in use, and those that cannot be used, count as -1 and so lose to any
    // usable one on the screen.
    const auto top = std::ranges::max_element(settings, {}, [&](const Ref<runtime::Selectable>& control) {
      // The title is a plain character pointer, so it is made a string to compare the text and not
      // the address. Each title fills a different parent, and only the one in use counts.
      const bool inSetup = control->sceneObject().IsChildOf(
          title == std::string("pomelo") ? *menu.standardSetupParent : *menu.customSetupParent);
      return inSetup && control->IsUsable() ? control->rectTransform().ScreenRect().Max().y : -1.0F;
    });
    ASSERT_NE(top, settings.end());
    (*top)->Select();
    Press(KeyCode::PadUp);
    EXPECT_EQ(runtime::EventSystem::Current()->SelectedObject(), &menu.CreateGameButton->sceneObject())
        << title << " " << (*top)->sceneObject().Path();

    // Across the page, between the choice of title and the settings, rather than nowhere or to the foot.
    (*top)->Select();
    Press(KeyCode::PadLeft);
    EXPECT_EQ(runtime::EventSystem::Current()->SelectedObject(), &menu.gameDropdown->sceneObject())
        << title << " " << runtime::EventSystem::Current()->SelectedObject()->Path();
    Press(KeyCode::PadRight);
    const Ref<SceneObject> setting = runtime::EventSystem::Current()->SelectedObject();
    // Any setting level with the top one or above it will do: its upper edge must not lie below
    // the lower edge of the top control.
    EXPECT_TRUE(setting &&
                setting->GetComponent<runtime::Selectable>()->rectTransform().ScreenRect().Max().y >=
                    (*top)->rectTransform().ScreenRect().Min().y)
        << title << " " << (setting ? setting->Path() : "");
  }
}

TEST_F(LobbyClientTest, TheSeatButtonsKeepATableToFourSeatsAndTheTitleIsChosenByItsCodeInAnyCase) {
  using Menu = ldg::ui::menus::LodgeCreateGameMenu;
  auto& menu = ShowCreateDialog("pomelo");
  menu.SetActiveClient("POMELO");
  RunToEnd(menu.Show());
  EXPECT_EQ(menu.gameDropdown->Options().at(menu.gameDropdown->Value()), "Corsair Tides");

  // A group's chosen count is its button that cannot be pressed again.
  const auto chosen = [](const std::vector<Ref<runtime::Button>>& group) {
    std::vector<int> counts;
    for (const Ref<runtime::Button>& button : group) {
      if (!button->IsInteractable()) counts.push_back(std::stoi(button->sceneObject().Name()));
    }
    return counts;
  };
  // Inside this test the name hides the Press function of the fixture, which presses a key.
  struct Press {
    void (Menu::*button)();
    int humans;
    int computers;
  };
  // The rounds build on each other. The group pressed last gets its count and the other gives way
  // to keep the sum at four or less: from 2 + 2, three humans leave one computer. Lowering a count
  // does not raise the other, so two humans after 4 + 0 give 2 + 0.
  for (const Press& press : {Press{&Menu::SetOneAIPlayers, 3, 1}, Press{&Menu::SetTwoAIPlayers, 2, 2},
                             Press{&Menu::SetThreePlayers, 3, 1}, Press{&Menu::SetFourPlayers, 4, 0},
                             Press{&Menu::SetTwoAIPlayers, 2, 2}, Press{&Menu::SetFourPlayers, 4, 0},
                             Press{&Menu::SetTwoPlayers, 2, 0}, Press{&Menu::SetTwoAIPlayers, 2, 2},
                             Press{&Menu::SetZeroAIPlayers, 2, 0}}) {
    (menu.*press.button)();
    EXPECT_THAT(chosen({menu.TwoPlayersButton, menu.ThreePlayersButton, menu.FourPlayersButton}),
                ElementsAre(press.humans));
    EXPECT_THAT(chosen({menu.ZeroAIPlayersButton, menu.OneAIPlayersButton, menu.TwoAIPlayersButton}),
                ElementsAre(press.computers));
  }

  menu.SetActiveClient("unheard-of");
  RunToEnd(menu.Show());
  // A code that is not in the list falls back to the first title.
  EXPECT_EQ(menu.gameDropdown->Value(), 0);
}

TEST_F(LobbyClientTest, TheRoomSeatsThePlayersThenTheOpenSeatsThenTheComputersAndHidesTheRest) {
  HFIPendingGameMetadata match = MatchOf({SeatOf(wren)}, 4);
  // The computer comes on top of the four seats, so five of the six slots are used: one player,
  // three open seats and the computer. The sixth is hidden.
  match.aiPlayerCount = 1;
  room->Init(match, nullptr);
  RunToEnd(room->Show());
  ASSERT_EQ(room->uiSlots.size(), 6U);
  std::vector<std::string> seats;
  for (const auto& slot : room->uiSlots) {
    const runtime::Animator& look = *slot.animator;
    // A hidden slot is recognised first, whatever its other flags say, and a computer before a
    // player.
    seats.push_back(!look.GetBool("Visible")    ? "hidden"
                    : look.GetBool("HasAI")     ? "ai " + slot.nameText->Text()
                    : look.GetBool("HasPlayer") ? slot.nameText->Text()
                                                : "open " + slot.nameText->Text());
  }
  const std::string open = "open " + L::LT("playonline.waitingForPlayers");
  EXPECT_THAT(seats, ElementsAre(wren.username, open, open, open, "ai " + L::LT("lobby.aiplayer"), "hidden"));
}

TEST_F(LobbyClientTest, OnlyTheHostStartsAMatchOnceASecondPlayerSitsAndOnlyOnce) {
  auto& menu = ShowCreateDialog("pomelo");
  OpenLobby();
  // The room writes on the connection that the lobby has handed to the create dialog.
  client->CreateGame();
  Await([&] { return menu.Visible(); });
  const HFIPendingGameMetadata own = MatchOf({SeatOf(wren)}, 3);
  Push(Adding(own));
  Await([this] { return room->Visible(); });
  RunTransition();
  EXPECT_FALSE(room->StartGameEarly->sceneObject().ActiveSelf());
  // The player is still alone, so this start must send nothing. That shows below, where the count
  // of starts is 1 and not 2.
  room->StartGame();

  Push(Joining(own, Stranger("Rook")));
  Await([this] { return room->StartGameEarly->sceneObject().ActiveSelf(); });
  room->StartGame();
  room->StartGame();
  Await([this] { return Sent("StartLobbyGameEarly") == 1; });
  EXPECT_FALSE(room->StartGameEarly->sceneObject().ActiveSelf());
  EXPECT_FALSE(room->Back->sceneObject().ActiveSelf());
  EXPECT_EQ(room->Description->Text(), L::LT("playonline.startGameEarly"));
  // Locked, the room cannot be left either.
  room->GoBack();
  RunSeconds(1);
  EXPECT_TRUE(room->Visible());
  // One sum for both messages: the single start was sent, no second one followed, and the attempt
  // to go back sent no leave.
  EXPECT_EQ(Sent("StartLobbyGameEarly") + Sent("LeaveLobbyGame"), 1);

  // A guest never sees the button.
  const HFIPendingGameMetadata others = MatchOf({SeatOf(pike), Stranger("Rook")}, 3);
  room->Init(others, nullptr);
  RunToEnd(room->Show());
  // Pike is the creator here and Wren only joins, so even with a full table the button stays
  // hidden for her.
  room->HandleLobbyJoined(Joining(others, SeatOf(wren)));
  EXPECT_FALSE(room->StartGameEarly->sceneObject().ActiveSelf());
}

TEST_F(LobbyClientTest, AStartThatTheConnectionFailsUnlocksTheRoomButNothingMoreIsWrittenUntilItOpensAnew) {
  // The room gets a connection made by the test, so that its error can be raised by hand at the
  // right moment.
  const auto socket = std::make_shared<platform::websocket::HFIWebSocket>(Prefs().LobbyURL.Get() + "cobalt");
  socket->Connect();
  Await([&] { return socket->IsConnected(); });
  const HFIPendingGameMetadata own = MatchOf({SeatOf(wren), Stranger("Rook")}, 3);
  room->Init(own, socket);
  RunToEnd(room->Show());
  // Two of three seats are taken, so slot 2 is the open one. It is hidden at the start and has to
  // come back when the start fails.
  const auto& openSeat = *room->uiSlots.at(2).animator;

  room->StartGame();
  Await([this] { return Sent("StartLobbyGameEarly") == 1; });
  EXPECT_FALSE(room->Back->sceneObject().ActiveSelf());
  EXPECT_FALSE(openSeat.GetBool("Visible")) << "A seat that nobody took before the start";

  // Calls the handlers of the error directly. The connection underneath is not closed by this, so
  // the silence that follows is the room's own doing.
  socket->OnError.Invoke(*socket, "The connection failed.");
  EXPECT_TRUE(room->Back->sceneObject().ActiveSelf());
  EXPECT_TRUE(room->StartGameEarly->sceneObject().ActiveSelf());
  EXPECT_TRUE(openSeat.GetBool("Visible"));
  room->StartGame();
  // The room may be left after the error, but it closes without writing a leave, just as the start
  // before it wrote nothing.
  room->LeaveButton();
  RunSeconds(1);
  EXPECT_FALSE(room->Visible());
  EXPECT_EQ(Sent("StartLobbyGameEarly"), 1);
  EXPECT_EQ(Sent("LeaveLobbyGame"), 0);

  // Opening the room anew lifts the ban on writing, even on the same connection, and a second
  // start goes out.
  room->Init(own, socket);
  RunToEnd(room->Show());
  room->StartGame();
  Await([this] { return Sent("StartLobbyGameEarly") == 2; });
  socket->Dispose();
}

TEST_F(LobbyClientTest, TheCreateDialogSendsNothingForOptionsThatItsTitleRefusesAndOneRequestForTwoPresses) {
  using namespace ldg::data::configs;
  auto& menu = ShowCreateDialog("cobalt");
  menu.SetActiveClient("cobalt");
  OpenLobby();
  client->CreateGame();
  Await([&] { return menu.Visible(); });
  RunTransition();
  // BaseOption hands out the very objects that the dialog reads, so a value changed through this
  // list is the one that CreateGame checks and sends.
  const ConfigValues values = [&] {
    ConfigValues all;
    for (const auto& option : configurations->Get("cobalt")->AllCreateOptions()) {
      all.push_back(option->BaseOption());
    }
    return all;
  }();
  auto& faction = dynamic_cast<StringCustomChoiceConfigValue&>(*FindByKey(values, "Faction"));
  auto& banned = dynamic_cast<StringMultiChoiceConfigValue&>(*FindByKey(values, "BannedFactions"));
  faction.Value = "factionnames.skarnholt";
  // Position 1 of the bans is the faction chosen in the line above, which the title refuses.
  banned.Value = {banned.Options.at(1)};

  menu.CreateGame();
  EXPECT_EQ(TakeNotice<ErrorDialog>(), L::LT("game.creation.error.ban"));
  // A refusal must leave the button usable, or the player could not try again with other options.
  EXPECT_TRUE(menu.CreateGameButton->IsInteractable());

  banned.Value.clear();
  menu.CreateGame();
  menu.CreateGame();
  // The services' answer leads on to the room.
  Await([this] { return room->Visible(); });
  // The first press sends the request and the second adds none. The refused attempt before them
  // has sent nothing either.
  EXPECT_EQ(Sent("CreateLobbyGame"), 1);
}

TEST_F(LobbyClientTest, OnlyACasualMatchThatThePlayerMadeAndStillSitsInIsTheirOwn) {
  OpenLobby();
  const auto matchOf = [](const TestPlayer& creator, const TestPlayer& seated, const std::string& type) {
    HFIPendingGameMetadata match = MatchOf({SeatOf(seated)}, 2);
    match.creatorID = AccountID(creator.accountID);
    match.matchType = type;
    return match;
  };
  // The first match meets all the conditions. The second fails only by its pace and the third only
  // by the seat, while in the fourth the player is neither creator nor seated.
  const struct {
    HFIPendingGameMetadata match;
    bool own;
  } cases[] = {
      {matchOf(wren, wren, "Casual"), true},
      {matchOf(wren, wren, "Live"), false},
      {matchOf(wren, pike, "Casual"), false},
      {matchOf(pike, pike, "Casual"), false},
  };
  LobbyGameList list;
  // The list of games is optional and starts out empty, so it has to be created before anything is
  // pushed into it.
  list.games.emplace();
  for (const auto& listed : cases)
    list.games->push_back(listed.match);
  Push(list);
  for (const auto& [match, own] : cases) {
    Await([&] { return static_cast<bool>(RowOf(match)); });
    EXPECT_EQ(RowOf(match)->IsCasualGameCreatedByAccount(AccountID(wren.accountID)), own) << *match.matchType;
  }
}

TEST_F(LobbyClientTest, TheSeatBySeatSetUpSendsOneRequestOfItsSeatsAndNoSecondCasualMatchOfThePlayers) {
  Build([](theme::Box canvas) {
    lobby::BuildCreateGameMenu(canvas);
    lobby::BuildOnlineMatchSetup(canvas.Object());
  });
  OpenLobby();
  auto& setup = Finder::FindOrThrow<OnlineMatchSetupDialog>();
  const auto socket = std::make_shared<platform::websocket::HFIWebSocket>(Prefs().LobbyURL.Get() + "cobalt");
  socket->Connect();
  Await([&] { return socket->ReadyToPing(); });
  setup.SetSocket(socket);
  RunToEnd(setup.Show());

  // Nothing answers, so the first request is still pending at the second press.
  services.Stall(kLobbySocket);
  // One seat becomes a computer and one is left empty. The seats that are not touched here make up
  // the two players that the request names below.
  for (const int seat : {1, 2}) {
    setup.slots[seat].Dropdown->SetValue(
        static_cast<int>(seat == 1 ? PlayerSlot::Type::AI : PlayerSlot::Type::Empty));
  }
  setup.password->SetText("acorn");
  setup.CreateGame();
  setup.CreateGame();
  Await([this] { return Sent("CreateLobbyGame") == 1; });
  RunSeconds(1);
  // The second press came while the first request was still pending, and a second later nothing
  // more has been sent.
  EXPECT_EQ(Sent("CreateLobbyGame"), 1);
  for (const auto& request : services.Requests(kLobbySocket)) {
    if (request.method != "MESSAGE") continue;
    const json message = json::parse(request.body);
    if (message.at("name") != "CreateLobbyGame") continue;
    const json& value = message.at("value");
    EXPECT_EQ(value.at("numberOfPlayers"), 2);
    EXPECT_EQ(value.at("numberOfAIPlayers"), 1);
    EXPECT_EQ(value.at("matchType"), "Live");
    EXPECT_EQ(value.at("password"), "acorn");
  }
  socket->Dispose();

  // The player's own casual match, as the service lists it.
  HFIPendingGameMetadata own = MatchOf({SeatOf(wren)}, 2);
  own.matchType = "Casual";
  Push(Adding(own));
  Await([&] { return static_cast<bool>(RowOf(own)); });
  RunTransition();
  RunToEnd(setup.Show());
  // Choice 1 is the casual pace. The row that was just added is already a casual match of the
  // player's, so the dialog refuses before it writes anything, and the count below stays at 1.
  setup.gameTypeDropdown->SetValue(1);
  setup.CreateGame();
  EXPECT_EQ(TakeNotice<ErrorDialog>(), L::LT("playonline.casual.error.alreadycreatedone"));
  EXPECT_EQ(Sent("CreateLobbyGame"), 1);
}

TEST_F(LobbyClientTest, APasswordPromptOutlastsTheRemovalOfAnotherMatchAndGivesUpWithItsOwn) {
  OpenLobby();
  const HFIPendingGameMetadata other = OfferLockedMatch();
  const HFIPendingGameMetadata match = OfferLockedMatch();
  GamePasswordPromptDialog& prompt = OpenPasswordPrompt(match);
  const auto removing = [](const HFIPendingGameMetadata& removed) {
    LobbyGameRemoved message;
    message.gameID = removed.gameID;
    return message;
  };

  Push(removing(other));
  // A removed match loses its row altogether, unlike a full one, whose row is just hidden.
  Await([&] { return !RowOf(other); });
  EXPECT_TRUE(prompt.Visible());
  prompt.Password->SetText("acorn");
  prompt.Event_VerifyConfirmButton();
  // The button still accepts the password, so the prompt has kept its own match and did not react
  // to the id of the other.
  EXPECT_TRUE(prompt.confirmButton->IsInteractable());

  Push(removing(match));
  EXPECT_EQ(TakeNotice<ErrorDialog>(), L::LT("multiplayer.matchremoved"));
  Await([&] { return !prompt.Visible() && client->Visible(); });
  // Nothing is sent for a match that has gone, even when the prompt's answer comes late.
  prompt.Ok();
  RunSeconds(1);
  EXPECT_EQ(Sent("JoinLobbyGame"), 0);
  // The late answer must not put up the blocking sign either, since no reply would come to take it
  // down.
  EXPECT_FALSE(IsBlocked());
}

}  // namespace
