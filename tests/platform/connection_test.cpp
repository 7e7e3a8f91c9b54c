#include "platform/messages/outgoing.h"
#include "platform/socket/hfi_web_socket.h"
#include "platform_test.h"
#include "runtime/net/network.h"
#include "serialization/json/json.h"
#include "support/signed_in.h"

namespace {

using namespace hfi::core::platform::websocket;
using ::platform::websocket::HFIWebSocket;
using testing::ElementsAre, testing::HasSubstr;

constexpr const char* kOneFriend =
    R"({"c":"Roster","v":{"entries":[{"accountId":"a","username":"Ann+0001"}]}})";

class ConnectionTest : public PlatformTest {
 protected:
  ConnectionTest() {
    PlatformProvider::SetToken(MadeUpToken());
    peer.AcceptSockets("/socket", [](services::Socket& socket, const std::string& text) {
      if (text.starts_with(R"({"c":"Authenticate")")) {
        socket.Send(R"({"v":{},"c":"Authenticated"})");
      }
    });
  }

  void connect() {
    provider->Connect(url, "ldg");
    Await([&] { return provider->Authenticated(); });
  }

  /// How long the network stays quiet, once it is.
  double secondsToNextAttempt() {
    Await(std::not_fn(runtime::Network::IsTrafficInFlight));
    const double start = Time::UnscaledNow();
    EXPECT_TRUE(RunUntil(runtime::Network::IsTrafficInFlight, 100));
    return Time::UnscaledNow() - start;
  }

  void expectNoFurtherAttempt() {
    Await([&] { return !provider->Connected(); });
    Await([&] { return !runtime::Network::IsTrafficInFlight(); });
    EXPECT_FALSE(RunUntil([&] { return runtime::Network::IsTrafficInFlight(); }, 70));
  }

  TestPeer peer;
  std::string url = peer.SocketUrl("/socket");
};

TEST_F(ConnectionTest, ALostSocketIsTriedSixTimesQuicklyAndThenEveryMinute) {
  LocalServices services;
  UseTokenOf(services.Register("Ann"));
  url = services.SocketUrl("/platform/ProdLdg");
  connect();
  Await([&] { return provider->MaxRosterLimit() > 0 && !runtime::Network::IsTrafficInFlight(); });
  services.Stop();
  Await([&] { return !provider->Connected(); });
  for (const double seconds : {10, 10, 10, 10, 10, 10, 60, 60}) {
    EXPECT_NEAR(secondsToNextAttempt(), seconds, 1);
  }
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Unable to connect to platform provider after 60 seconds"));

  services.Start();
  Await([&] { return provider->Authenticated(); });
}

TEST_F(ConnectionTest, ReconnectingWaitsOutASignInThatHasDroppedTheTokenAndLeavesItsNewOneAlone) {
  LocalServices services;
  UseTokenOf(services.Register("Ann"));
  const TestPlayer bob = services.Register("Bob");
  url = services.SocketUrl("/platform/ProdLdg");
  connect();
  services.DropSockets("/platform/");
  Await([&] { return !provider->Connected(); });

  // A sign-in starts by dropping the token, and stores the new one once the account service has answered.
  PlatformProvider::ClearToken();
  (void)RunUntil([&] { return provider->Connected(); }, 12);
  UseTokenOf(bob);
  RunSeconds(1);
  ASSERT_TRUE(PlatformProvider::Token());
  EXPECT_EQ(PlatformProvider::Token()->accountID, bob.accountID);
  Await([&] { return provider->Authenticated(); });
}

TEST_F(ConnectionTest, ReconnectingWaitsForTheNetwork) {
  connect();
  device->reachability = runtime::NetworkReachability::NotReachable;
  peer.DropSockets();
  expectNoFurtherAttempt();
  device->reachability = runtime::NetworkReachability::ViaLocalAreaNetwork;
  Await([&] { return provider->Authenticated(); });
}

TEST_F(ConnectionTest, NoAttemptFollowsADeliberateClose) {
  connect();
  peer.CloseSockets(1000);
  expectNoFurtherAttempt();

  connect();
  provider->Disconnect(/*clearToken=*/false);
  expectNoFurtherAttempt();

  provider->Connect("ws://" + kRefusingHost, "ldg");
  provider->Disconnect(/*clearToken=*/true);
  expectNoFurtherAttempt();

  provider->Connect(url, "ldg");
  EXPECT_THAT(log.TakeErrors(), ElementsAre("You must have a valid token before connecting!"));
}

TEST_F(ConnectionTest, JunkAndLateErrorsLeaveTheConnectionWorking) {
  connect();
  for (const std::string& junk : std::vector<std::string>{
           "", "null", "{", "[1]", std::string(100'000, '['), R"({"c":"Dance","v":{}})",
           R"({"c":"Roster","v":7})", R"({"c":"RosterEntry","v":{"accountId":"b","created":"soon"}})",
           R"({"c":"Profile","v":{"roster":null}})", R"({"c":"Pong"})",
           R"({"c":"ServerError","v":{"msg":"no"}})"}) {
    peer.Push(junk);
  }
  std::vector<std::size_t> sizes;
  const Subscription watch =
      provider->Friends().OnUpdated.Subscribe([&] { sizes.push_back(provider->Friends().All().size()); });
  peer.Push(kOneFriend);
  Await([&] { return provider->Friends().GetEntryByID("a") != nullptr; });
  EXPECT_THAT(sizes, ElementsAre(0, 1));
  EXPECT_TRUE(provider->Authenticated());
  EXPECT_TRUE(PlatformProvider::Token());
}

TEST_F(ConnectionTest, AnErrorJustBeforeALossKeepsTheTokenAndAHugeFrameOnlyCostsTheConnection) {
  connect();
  peer.Push(R"({"c":"ServerError","v":{"msg":"going down"}})");
  peer.CloseSockets(1011);
  Await([&] { return !provider->Connected(); });
  Await([&] { return provider->Authenticated(); });

  peer.Push(std::string(runtime::WebSocket::kMaxMessageBytes + 1, 'x'));
  Await([&] { return !provider->Connected(); });
  Await([&] { return provider->Authenticated(); });
}

TEST_F(ConnectionTest, AListenerMayThrowOrConnectAgain) {
  connect();
  Subscription listener =
      provider->Blocked().OnUpdated.Subscribe([] { throw InvalidOperationException("faulty"); });
  peer.Push(R"({"c":"BlockedAccounts","v":{}})");
  peer.Push(kOneFriend);
  Await([&] { return provider->Friends().GetEntryByID("a") != nullptr; });
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("faulty")));
  listener.Reset();

  provider->AddHandler<incoming::Pong>(&*provider, [&] { provider->Connect(url, "ldg"); });
  peer.Push(R"({"c":"Pong","v":{}})");
  Await([&] { return provider->Friends().All().empty(); });
  Await([&] { return provider->Authenticated(); });
  Await([&] { return !peer.CloseCodes().empty(); });
  EXPECT_THAT(peer.CloseCodes(), ElementsAre(1000));
}

TEST_F(ConnectionTest, ThePlatformSocketSendsOnlyWhatItsStateAllows) {
  PlatformWebSocket socket(url, "ldg", true);
  socket.Write(outgoing::Ping());
  socket.Connect(MadeUpToken());
  socket.Write(outgoing::Ping());
  Await([&] { return socket.Connected(); });
  socket.Write(outgoing::GetRoster());
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre(HasSubstr("is disconnected"), HasSubstr("requires authentication")));

  Start(socket.Dispatcher()->DispatchMessages());
  Await([&] { return socket.State() == PlatformWebSocket::SocketState::Authenticated; });
  socket.Write(outgoing::RemoveInvitation("Ann+0001", "a"));
  Await([&] { return peer.Messages().size() == 3; });
  EXPECT_THAT(peer.Messages(),
              ElementsAre(HasSubstr(R"({"c":"Ping","v":{"time":1)"), HasSubstr("Authenticate"),
                          R"({"c":"RemoveInvitation","v":{"username":"Ann+0001","account_id":"a"}})"));
}

TEST_F(ConnectionTest, ThePlatformSocketTellsWhetherItsConnectionEndedCleanly) {
  struct Listener : Object {
    void Opened() { heard.emplace_back("opened"); }
    void Closed(const SocketDisconnected& closed) { heard.emplace_back(closed.clean ? "clean" : "lost"); }
    std::vector<std::string> heard;
  } listener;
  PlatformWebSocket socket(url, "ldg", false);
  socket.Dispatcher()->AddHandler<SocketConnected>(&listener, &Listener::Opened);
  socket.Dispatcher()->AddHandler<SocketDisconnected>(&listener, &Listener::Closed);
  Start(socket.Dispatcher()->DispatchMessages());

  // Given up while it was still connecting, it never presents the token.
  socket.Connect(MadeUpToken());
  socket.Disconnect();
  EXPECT_EQ(socket.State(), PlatformWebSocket::SocketState::Closing);
  Await([&] { return socket.State() == PlatformWebSocket::SocketState::Disconnected; });
  RunFrames();
  EXPECT_THAT(listener.heard, ElementsAre("clean"));

  socket.Connect(MadeUpToken());
  Await([&] { return socket.State() == PlatformWebSocket::SocketState::Authenticated; });
  peer.DropSockets();
  Await([&] { return socket.State() == PlatformWebSocket::SocketState::Disconnected; });
  RunFrames();
  EXPECT_THAT(listener.heard, ElementsAre("clean", "opened", "lost"));
  EXPECT_THAT(peer.Messages(), ElementsAre(HasSubstr("Authenticate")));
}

TEST_F(ConnectionTest, TheLobbySocketKeepsItsOrderAndListenersAcrossAReconnect) {
  HFIWebSocket socket(url);
  std::vector<std::string> events;
  const Subscription opens = socket.OnOpen.Subscribe([&] { events.emplace_back("open"); });
  const Subscription frames =
      socket.OnMessage.Subscribe([&](HFIWebSocket&, const std::string& text) { events.push_back(text); });
  const Subscription closes = socket.OnClose.Subscribe([&](HFIWebSocket& sender, int code) {
    events.push_back(std::to_string(code));
    if (code == runtime::WebSocketClose::kAbnormal) {
      sender.Write("meanwhile");
      sender.Reconnect();
    }
  });

  socket.Write("first");
  socket.Write(std::shared_ptr<runtime::WireObject>());
  socket.Write(std::make_shared<Tessel::json::Envelope>("Second"));
  socket.Connect();
  Await([&] { return peer.Messages().size() == 2; });
  peer.DropSockets();
  Await([&] { return peer.Messages().size() == 3; });
  peer.Push("hello");
  Await([&] { return events.size() == 4; });

  socket.Dispose();
  EXPECT_FALSE(socket.IsConnected());
  EXPECT_THROW(socket.Write("late"), InvalidOperationException);
  EXPECT_THROW(socket.Reconnect(), InvalidOperationException);
  Await([&] { return events.size() == 5; });
  EXPECT_THAT(events, ElementsAre("open", "1006", "open", "hello", "1000"));
  EXPECT_THAT(peer.Messages(), ElementsAre("first", R"({"name":"Second","value":null})", "meanwhile"));
}

}  // namespace
