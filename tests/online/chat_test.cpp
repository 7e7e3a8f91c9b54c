/*
 * Exercises the lobby session, the chat of lobby and match, the chat panel and two presence
 * displays against a test service that records what it receives and can push lines, close sockets
 * or drop them. LobbySessionTest signs in as rook and collects the reasons for disconnects;
 * ChatTest adds the panel on top of it. GameChatTest opens no lobby socket: it hands messages
 * straight to the session and records what the match connection is given to send. In both chats a
 * sent line is listed only once the server's echo arrives.
 */
#include "online/screens/chat.h"

#include "online/chat/game_chat_provider.h"
#include "online/chat/lobby_chat_provider.h"
#include "online/games_test.h"
#include "online/presence/online_status.h"
#include "online/presence/server_version_text.h"
#include "online/social_test.h"
#include "runtime/ui/widgets/scrollbar.h"
#include "serialization/messages/lobby.h"
#include "serialization/messages/service.h"

namespace {

using amber::ChatMessageView, amber::ChatView, amber::GameChatProvider, amber::LobbyChatProvider;
using hfi::core::session::DisconnectReasons, hfi::core::session::SessionProvider;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::SizeIs;

constexpr const char* kLobbyPath = "/lobby/ProdLdg";

class LobbySessionTest : public SocialTest {
 protected:
  LobbySessionTest() {
    SignIn(rook);
    // The body runs after the members below are initialized, so rook is registered and the chat
    // provider exists before any session opens.
    session->AddListener<SessionProvider::Disconnected>(
        &*accounts, [this](const SessionProvider::Disconnected& end) { endings.push_back(end.reason); });
  }

  void Open() {
    session->InitializeWithClient("Ldg");
    // Counts the earlier requests first, so that a second opening waits for its own GetLobbyChat
    // and is not taken as finished because of an older one.
    const std::size_t before = Sent("GetLobbyChat").size();
    Await([&] { return session->Initialized() && Sent("GetLobbyChat").size() > before; });
  }

  /// The values of the messages of that name that the lobby has received.
  std::vector<services::Json> Sent(const std::string& name) const {
    std::vector<services::Json> values;
    for (const services::Request& request : services.Requests(kLobbyPath)) {
      // The request log of this path also holds entries that are not socket messages, such as the
      // opening itself; those have no frame to parse.
      if (request.method != "MESSAGE") continue;
      if (const auto frame = services::ParseJson(request.body); frame["name"] == name) {
        values.push_back(frame["value"]);
      }
    }
    return values;
  }

  void PushLine(std::int64_t timestamp, const std::string& text, const std::string& game = "cobalt") const {
    // The screen name contains a markup tag on purpose, so a view that interpreted names would be
    // caught.
    const services::Json line{
        {"timestamp", timestamp}, {"screenName", "<i>Wren+0002"}, {"message", text}, {"game", game}};
    services.PushToSockets(
        kLobbyPath, services::Json{{"name", "LobbyChatMessageAdded"}, {"value", {{"message", line}}}}.dump());
  }

  TestPlayer rook = services.Register("Rook");
  Ref<LobbyChatProvider> chat = SpawnService<LobbyChatProvider>();
  std::vector<DisconnectReasons> endings;
};

TEST_F(LobbySessionTest, ItRegistersOnEachOpeningAndReconnectsAfterACleanClose) {
  session->InitializeWithClient("Ldg");
  // Connecting has only begun here, and writing before the session is open must throw rather than
  // lose the message unnoticed.
  EXPECT_THROW(session->Write(std::make_shared<Networking::lobby::GetLobbyGames>()),
               InvalidOperationException);
  Await([this] { return !Sent("GetLobbyChat").empty(); });
  EXPECT_EQ(Sent("RegisterLobbyUser").at(0)["token"]["accountID"], rook.accountID);
  // The client name "Ldg" is sent in lower case.
  EXPECT_EQ(Sent("GetLobbyChat").at(0)["game"], "ldg");

  // A normal close is followed by a new registration without any call from the test. The explicit
  // Open afterwards makes the third.
  services.CloseSockets(kLobbyPath, runtime::WebSocketClose::kNormal);
  Await([this] { return Sent("GetLobbyChat").size() == 2; });
  Open();
  PushLine(1, "once");
  Await([this] { return chat->Version() > 0; });

  EXPECT_THAT(Sent("RegisterLobbyUser"), SizeIs(3));
  // The line is pushed to the sockets of the path. A count of 1 shows that no earlier socket still
  // delivers to the chat.
  EXPECT_EQ(chat->Messages().Count(), 1);
  EXPECT_THAT(endings, IsEmpty());
}

TEST_F(LobbySessionTest, ALostConnectionALostNetworkAndALogoutEachEndItOnce) {
  Open();
  services.DropSockets(kLobbyPath);
  Await([this] { return !session->Initialized(); });

  Open();
  // The socket itself is left alone here: the session has to notice the missing network within a
  // few frames and end with the same reason as a dropped socket.
  device->reachability = runtime::NetworkReachability::NotReachable;
  RunFrames(3);
  // The network must be back before the next Open, which would otherwise wait for a session that
  // cannot connect.
  device->reachability = runtime::NetworkReachability::ViaLocalAreaNetwork;

  Open();
  session->Logout();
  // The second logout finds no session left and must not report another end.
  session->Logout();
  EXPECT_THAT(endings,
              ElementsAre(DisconnectReasons::Error, DisconnectReasons::Error, DisconnectReasons::Logout));
}

TEST_F(LobbySessionTest, ASessionThatCannotOpenEndsAsALostOneDoes) {
  services.Drop(kLobbyPath);
  session->InitializeWithClient("Ldg");
  Await([this] { return !session->Connecting(); });
  EXPECT_THAT(endings, ElementsAre(DisconnectReasons::Error));

  // Only the session of a socket that it no longer has is given up without a word.
  services.Recover();
  session->InitializeWithClient("Ldg");
  // The second call replaces the first one's socket while it is still connecting. That abandoned
  // attempt is not reported, so the single ending from above remains.
  session->InitializeWithClient("Ldg");
  Await([this] { return session->Initialized(); });
  EXPECT_THAT(endings, SizeIs(1));
}

TEST_F(LobbySessionTest, JunkIsDroppedAndASuspendedQueueKeepsItsMessages) {
  Open();
  session->SuspendQueue();
  // The three pieces are no JSON at all, a name nobody handles and a known name without its
  // content. They come ahead of the good line, so its arrival shows that none of them blocks the
  // queue.
  for (const char* junk : {"{{", R"({"name":"Unheard"})", R"({"name":"LobbyChatMessageAdded","value":{}})"}) {
    services.PushToSockets(kLobbyPath, junk);
  }
  PushLine(5, "kept");
  RunSeconds(0.5);
  // Half a second is given for the line to arrive, so an empty list means that the queue held it
  // back. Resuming must then deliver it.
  EXPECT_TRUE(chat->Messages().IsEmpty());

  session->ResumeQueue();
  Await([this] { return chat->Messages().Count() == 1; });
}

/// The connection of a match, which only notes what it is sent.
class RecordingMatchHost : public Component, public online::IMatchHost {
 public:
  void Write(std::shared_ptr<WireObject> message) override { sent.push_back(std::move(message)); }

  // Picks out the messages of one type by dynamic cast and keeps the order in which they were
  // sent.
  template <class T>
  std::vector<std::shared_ptr<T>> Sent() const {
    std::vector<std::shared_ptr<T>> found;
    for (const auto& message : sent) {
      if (auto each = std::dynamic_pointer_cast<T>(message)) found.push_back(std::move(each));
    }
    return found;
  }

  std::vector<std::shared_ptr<WireObject>> sent;
};

class GameChatTest : public SocialTest {
 protected:
  using GameChatMessage = Tessel::game::messages::chat::GameChatMessage;

  GameChatTest() { SignIn(rook); }

  /// Hands the provider what the match's server says, as it comes off the wire.
  void Receive(std::shared_ptr<NetworkMessageEvent> message) {
    // Messages from a server are sanitized before they are handled; passing true here puts these
    // through the same step.
    session->DispatchOfflineMessage(std::move(message), /*sanitize=*/true);
  }

  static GameChatMessage Line(std::int64_t timestamp, const std::string& text) {
    return {.timestamp = timestamp, .screenName = "Wren+0002", .message = text};
  }

  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& line : chat->Messages())
      texts.push_back(line.Message);
    return texts;
  }

  TestPlayer rook = services.Register("Rook");
  Ref<GameChatProvider> chat = SpawnService<GameChatProvider>();
};

TEST_F(GameChatTest, ItOpensWithTheMatchAndListsOnlyWhatTheServerSends) {
  namespace messages = Tessel::game::messages::chat;
  RunFrames(3);
  // Without a match connection the provider stays closed. It opens by itself once a host is
  // spawned, and asks for the history exactly once.
  EXPECT_FALSE(chat->Initialized());
  auto& host = SpawnService<RecordingMatchHost>();
  RunFrames(2);
  ASSERT_TRUE(chat->Initialized());
  EXPECT_THAT(host.Sent<messages::GetGameChat>(), SizeIs(1));

  auto history = std::make_shared<messages::GameChatMessages>();
  history->messages = {Line(5, "five"), Line(9, "nine"), Line(7, "seven")};
  Receive(history);
  // Lines are kept in order of arrival, not sorted by stamp. The most recent stamp is still the
  // largest, 9, not that of the last line, 7.
  EXPECT_THAT(Texts(), ElementsAre("five", "nine", "seven"));
  EXPECT_EQ(chat->MostRecentTimestamp(), 9);
  EXPECT_EQ(chat->Version(), 3);

  EXPECT_TRUE(chat->AddChatMessage("hi"));
  const auto sent = host.Sent<messages::AddGameChat>();
  ASSERT_THAT(sent, SizeIs(1));
  // An outgoing line carries -1 in place of a stamp. It is not listed until the server returns it
  // with a real one, here 12.
  EXPECT_EQ(sent[0]->message->timestamp, -1);
  EXPECT_EQ(sent[0]->message->screenName, "Rook+0001");
  EXPECT_EQ(sent[0]->message->message, "hi");
  EXPECT_THAT(Texts(), SizeIs(3));

  auto echo = std::make_shared<messages::GameChatAdded>();
  echo->message = Line(12, "hi");
  Receive(echo);
  // An added-line message without content must change nothing. The version confirms it: 3 for the
  // history, 1 for the echo and 1 for the lobby line below make 5.
  Receive(std::make_shared<messages::GameChatAdded>());
  EXPECT_THAT(Texts(), ElementsAre("five", "nine", "seven", "hi"));
  EXPECT_EQ(chat->MostRecentTimestamp(), 12);

  // A line of the lobby's is no line of the match's, but the view still redraws.
  chat->ChatMessageAdded(Networking::lobby::ChatMessage{.timestamp = 20, .message = "lobby"});
  EXPECT_THAT(Texts(), SizeIs(4));
  EXPECT_EQ(chat->Version(), 5);
  EXPECT_EQ(chat->MostRecentTimestamp(), 12);
}

TEST_F(GameChatTest, AMatchPlayedOnThisDeviceAloneHasNoChat) {
  using hfi::core::match::MatchType;
  auto& match = SpawnService<IdleMatch>();
  auto& host = SpawnService<RecordingMatchHost>();
  for (const MatchType type :
       {MatchType::Tutorial, MatchType::Solo, MatchType::PassAndPlay, MatchType::PBM, MatchType::Friend}) {
    SCOPED_TRACE(static_cast<int>(type));
    match.type = type;
    // Each type gets a provider of its own, as one that has already opened could not show whether
    // the next type opens it.
    const auto& provider = Spawn<GameChatProvider>();
    RunFrames(2);
    const bool isOnline = type == MatchType::PBM || type == MatchType::Friend;
    EXPECT_EQ(provider.Initialized(), isOnline);
  }
  // The fixture's own provider started with the tutorial, so only the two online matches asked.
  EXPECT_THAT(host.Sent<Tessel::game::messages::chat::GetGameChat>(), SizeIs(2));
}

class ChatTest : public LobbySessionTest {
 protected:
  ChatTest() {
    Build([this](theme::Box canvas) { view = online::BuildChatPanel(canvas); });
    // The filter is given as "Cobalt", while lines are sent and matched under "cobalt". The panel
    // stays hidden until the lobby is open.
    view->SetGameFilter("Cobalt");
    EXPECT_FALSE(view->chatPanel->sceneObject().ActiveSelf());
    Open();
    RunFrames();
  }

  void Receive(std::int64_t timestamp, const std::string& text, const std::string& game = "cobalt") {
    const std::uint64_t before = chat->Version();
    PushLine(timestamp, text, game);
    // The version also rises for lines of another game, since the filter belongs to the view. That
    // lets this wait end for lines that will not be shown; the extra frames let the list lay
    // itself out.
    Await([&] { return chat->Version() > before; });
    RunFrames(8);
  }

  void Unfold() {
    Click(Shown(L::LT("chat.title")));
    RunTransition();
  }

  /// Types `text` into the field and presses Return, as a player sends a line; gives whether the send
  /// button was offered before the key.
  bool TypeAndSend(const std::string& text) {
    Click(view->messageInput);
    Type(text);
    // The button follows the text with a frame's delay, so its state is read after this and before
    // the key, which would empty the field.
    RunFrames();
    const bool offered = view->sendButton->IsInteractable();
    Press(KeyCode::Return);
    RunFrames(3);
    return offered;
  }

  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    // Reads the rows in the order of the children, which is the order shown. VisibleText leaves
    // out markup that has taken effect but keeps tags shown literally.
    for (const auto& row : view->messageParent->Children()) {
      lines.push_back(row->GetComponent<ChatMessageView>()->messageField->VisibleText());
    }
    return lines;
  }

  Ref<ChatView> view;
};

TEST_F(ChatTest, ALineShowsOnlyAfterItsEchoAndTypingGoesOn) {
  Unfold();
  EXPECT_FALSE(view->sendButton->IsInteractable());
  // Holds back the echo, so the time between sending and showing can be looked at.
  session->SuspendQueue();
  Click(view->messageInput);
  Type("hi");
  Press(KeyCode::Return);
  Await([this] { return !Sent("AddLobbyChat").empty(); });

  const services::Json line = Sent("AddLobbyChat")[0]["message"];
  EXPECT_EQ(line["timestamp"], -1);
  EXPECT_EQ(line["screenName"], "Rook+0001");
  EXPECT_EQ(line["game"], "cobalt");
  EXPECT_THAT(Lines(), IsEmpty());
  // Typed without another click: the field must have been emptied and must still have the focus
  // after Return.
  Type("more");
  EXPECT_EQ(view->messageInput->Text(), "more");

  session->ResumeQueue();
  Await([this] { return !Lines().empty(); });
  EXPECT_THAT(Lines(), ElementsAre("Rook+0001: hi\n"));
  // Text, unlike VisibleText, includes the markup, so the colour around the line can be checked
  // here.
  EXPECT_THAT(view->messageParent->GetComponentInChildren<ChatMessageView>()->messageField->Text(),
              testing::StartsWith("<color=#E0A63CFF>"));
}

TEST_F(ChatTest, ALineOfSpacesIsNotSent) {
  Unfold();
  EXPECT_FALSE(TypeAndSend("    "));
  EXPECT_THAT(Sent("AddLobbyChat"), IsEmpty());
}

// A failed sign-in clears the account while the lobby's chat stays up: a line cannot be sent then.
TEST_F(ChatTest, NoLineIsSentWithoutAnAccount) {
  Unfold();
  accounts->Clear();
  EXPECT_FALSE(TypeAndSend("hi"));
  EXPECT_THAT(Sent("AddLobbyChat"), IsEmpty());
}

// A line that finds no connection is not lost: it waits in the field.
TEST_F(ChatTest, ALineThatCannotBeSentStaysInTheField) {
  Unfold();
  // Takes the connection away from the provider while the panel stays open, so sending fails
  // although the text and the account are fine.
  chat->Init(nullptr);
  TypeAndSend("hi");
  EXPECT_EQ(view->messageInput->Text(), "hi");
  EXPECT_THAT(Sent("AddLobbyChat"), IsEmpty());
}

TEST_F(ChatTest, LinesOfTheChannelShowLiterallyByTheirStamps) {
  // The line with the largest possible stamp arrives first but must be shown last. Comparing
  // stamps by subtraction could overflow on such a value.
  Receive(std::numeric_limits<std::int64_t>::max(), "last");
  Receive(5, "<size=900>first");
  // Shares stamp 5 with the line before it, so the two must keep their order of arrival.
  Receive(5, "second");
  // Differs from the channel in its capital letter alone and must be left out: a line's game is
  // compared exactly, against the filter in lower case.
  Receive(6, "elsewhere", "Cobalt");

  EXPECT_THAT(Lines(), ElementsAre("<i>Wren+0002: <size=900>first\n", "<i>Wren+0002: second\n",
                                   "<i>Wren+0002: last\n"));
  // Initializing again empties the history and the rows, so only the line received afterwards is
  // left.
  chat->Init();
  Receive(7, "anew");
  EXPECT_THAT(Lines(), ElementsAre(HasSubstr("anew")));
}

TEST_F(ChatTest, UnreadLinesAreMarkedUntilThePanelOpensAlsoAcrossRuns) {
  Receive(9, "new");
  // An older line after a newer one must not pull the remembered stamp back from 9 to 7.
  Receive(7, "older");
  EXPECT_TRUE(view->chatPanel->GetBool("Notify"));
  Unfold();
  EXPECT_FALSE(view->chatPanel->GetBool("Notify"));
  // A newly spawned provider has received no lines, so the 9 must come from the preferences, as it
  // would in the next run.
  EXPECT_EQ(Spawn<LobbyChatProvider>().MostRecentTimestamp(), 9);

  // The stamp is stored as text. A value that is only partly a number counts as none and gives -1,
  // not 9.
  Prefs().RecentLobbyChatTimestamp.Set("9x");
  EXPECT_EQ(Spawn<LobbyChatProvider>().MostRecentTimestamp(), -1);
}

TEST_F(ChatTest, TheListFollowsNewLinesUnlessThePlayerHasScrolledBack) {
  Unfold();
  for (int stamp = 0; stamp < 12; ++stamp) {
    Receive(stamp, "line");
  }
  ASSERT_TRUE(view->scrollBar->sceneObject().ActiveSelf());
  // Position 0 is the bottom of the list and 1 the top. Twelve lines are enough to overflow the
  // panel, which the visible scrollbar confirms before the position says anything.
  EXPECT_NEAR(view->scrollRect->VerticalNormalizedPosition(), 0, 0.01);

  view->scrollRect->SetVerticalNormalizedPosition(1);
  RunFrames();
  // With the player at the top, a new line must not move the view back to the bottom.
  Receive(20, "line");
  EXPECT_NEAR(view->scrollRect->VerticalNormalizedPosition(), 1, 0.01);
}

TEST_F(ChatTest, ThePadReadsBackThroughTheHistoryFromTheFieldAndReturnsToIt) {
  Unfold();
  for (int stamp = 0; stamp < 30; ++stamp) {
    Receive(stamp, "line");
  }
  Press(KeyCode::PadNorth);
  view->messageInput->Select();
  const auto selected = [] { return runtime::EventSystem::Current()->SelectedObject(); };
  const auto scrolled = [this] { return view->scrollRect->VerticalNormalizedPosition(); };
  const Ref<SceneObject> history = view->scrollRect->sceneObject();

  Press(KeyCode::PadUp);
  ASSERT_EQ(selected(), history);
  // The first press only moves the focus from the field to the history; the view is still at the
  // bottom.
  EXPECT_NEAR(scrolled(), 0, 0.01);
  int pages = 0;
  // Counts the presses needed to reach the top. The limit of 10 ends the loop if scrolling does
  // not advance, and the checks below then fail instead of hanging.
  for (; scrolled() < 0.99F && pages < 10; ++pages) {
    Press(KeyCode::PadUp);
    EXPECT_EQ(selected(), history);
  }
  EXPECT_GT(pages, 1);
  EXPECT_NEAR(scrolled(), 1, 0.01);
  // The same number of presses leads back to the bottom with the focus still on the history. One
  // more press, with nothing left to scroll, returns to the field.
  for (int page = 0; page < pages; ++page) {
    Press(KeyCode::PadDown);
    EXPECT_EQ(selected(), history);
  }
  EXPECT_NEAR(scrolled(), 0, 0.01);
  Press(KeyCode::PadDown);
  EXPECT_EQ(selected(), &view->messageInput->sceneObject());
}

using PresenceTest = SocialTest;

TEST_F(PresenceTest, TheMonitorFollowsJoinsAndLeaves) {
  using Monitor = qiv::src::menus::PlayerOnlineStatusMonitor;
  auto& monitor = Spawn<Monitor>();
  const auto player = AccountID::New();
  int changes = 0;
  const Subscription counting = monitor.OnStatusChanged.Subscribe([&] { ++changes; });
  // Takes the message by value as auto, so joins and leaves share one helper although they are
  // different types; both have a playerAccountID to fill in.
  const auto statusAfter = [&](auto message) {
    message.playerAccountID = player;
    session->DispatchOfflineMessage(std::make_shared<decltype(message)>(message), false);
    return monitor.GetStatus(player);
  };

  EXPECT_EQ(monitor.GetStatus(player), Monitor::Status::Offline);
  EXPECT_EQ(statusAfter(Networking::service::GameSessionJoined()), Monitor::Status::Online);
  EXPECT_EQ(statusAfter(Networking::service::GameSessionJoined()), Monitor::Status::Online);
  EXPECT_EQ(statusAfter(Networking::service::GameSessionLeft()), Monitor::Status::Offline);
  // The repeated join raises the event as well, although the status stays Online, so three
  // messages give three changes.
  EXPECT_EQ(changes, 3);
}

TEST_F(PresenceTest, TheServerVersionShowsOnlyAfterASuccess) {
  const auto textAfter = [this](int status) {
    // Clears the log first, so the wait below ends with this round's request and not with the one
    // from the round before.
    services.ForgetRequests();
    services.Answer("/prod/game/v1/version?client=ldg", services::TextResponse("\"2.4\"", status), 1);
    Ref<runtime::Label> label;
    Build([&](theme::Box canvas) {
      // Starts with text in the label, so an empty result shows that it was cleared and not merely
      // never filled.
      const auto text = canvas.Text(theme::Literal("stale"));
      text.Add<qiv::src::menus::ServerVersionNumberText>().client = "ldg";
      label = text;
    });
    Await([this] { return !services.Requests("/prod/game").empty(); });
    // The result is ignored because the failing case is expected to use up the time without any
    // text. The label must already be empty by now, or "stale" would end the wait at once.
    std::ignore = RunUntil([&] { return !label->Text().empty(); }, 2);
    return label->VisibleText();
  };
  EXPECT_EQ(textAfter(200), "Version 2.4");
  // Status 300 is no error of the 400 or 500 range, but it is no success either, so the body must
  // not be shown even though it holds a version.
  EXPECT_EQ(textAfter(300), "");
}

}  // namespace
