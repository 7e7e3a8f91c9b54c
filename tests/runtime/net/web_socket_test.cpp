#include "runtime/net/web_socket.h"

#include "runtime/device/files.h"
#include "runtime/net/network.h"
#include "support/runtime_test.h"
#include "support/test_peer.h"

namespace {

using namespace runtime;
using testing::ElementsAre;
using testing::IsEmpty;

class WebSocketTest : public RuntimeTest {
 protected:
  WebSocketTest() {
    peer.AcceptSockets("/echo", [](services::Socket& client, const std::string& text) { client.Send(text); });
  }

  void connect(const std::string& url) {
    events.clear();
    socket.emplace(url);
    socket->OnOpen.AddListener(&listener, [this] { events.emplace_back("open"); });
    socket->OnError.AddListener(&listener, [this] { events.emplace_back("error"); });
    socket->OnMessage.AddListener(&listener, [this](const std::string& text) { events.push_back(text); });
    socket->OnClose.AddListener(&listener, [this](int code) { events.push_back(std::to_string(code)); });
    socket->Connect();
    EXPECT_EQ(socket->State(), WebSocketState::Connecting);
    EXPECT_THAT(events, IsEmpty());
  }

  void await(WebSocketState state) {
    ASSERT_TRUE(RunUntil([&] { return socket->State() == state; }, 120));
  }

  /// For what the peer starts, of which the runtime cannot know that it is under way.
  void awaitPeer(const std::function<bool()>& condition) {
    const Network::TrafficToken expected = Network::BeginTraffic();
    ASSERT_TRUE(RunUntil(condition));
  }

  void open() {
    connect(peer.SocketUrl("/echo?token=1"));
    await(WebSocketState::Open);
  }

  TestPeer peer;
  Object listener;
  std::vector<std::string> events;
  std::optional<WebSocket> socket;
};

TEST_F(WebSocketTest, SendsInOrderAndFlushesBeforeClosing) {
  open();
  socket->Send("one");
  socket->Send("twö");
  awaitPeer([&] { return events.size() == 3; });
  socket->Send("last");
  socket->Close();
  EXPECT_EQ(socket->State(), WebSocketState::Closing);
  EXPECT_THROW(socket->Send("late"), InvalidOperationException);
  await(WebSocketState::Closed);
  awaitPeer([&] { return !peer.CloseCodes().empty(); });

  EXPECT_THAT(std::span(events).first(3), ElementsAre("open", "one", "twö"));
  EXPECT_EQ(events.back(), "1000");
  EXPECT_EQ(peer.Requests().at(0).target, "/echo?token=1");
  EXPECT_THAT(peer.Messages(), ElementsAre("one", "twö", "last"));
  EXPECT_THAT(peer.CloseCodes(), ElementsAre(1000));
}

TEST_F(WebSocketTest, AFailedConnectGivesAnErrorAndThenAnAbnormalClose) {
  for (const std::string& url :
       {"ws://" + kRefusingHost, peer.SocketUrl("/unknown"), peer.Url("/echo"), std::string("nonsense")}) {
    connect(url);
    await(WebSocketState::Closed);
    EXPECT_THAT(events, ElementsAre("error", "1006")) << url;
  }
}

TEST_F(WebSocketTest, ReportsHowThePeerEndedIt) {
  const std::pair<std::function<void()>, std::vector<std::string>> cases[] = {
      {[&] { peer.CloseSockets(1001); }, {"open", "1001"}},
      {[&] { peer.DropSockets(); }, {"open", "error", "1006"}},
      {[&] { peer.Push(std::string(WebSocket::kMaxMessageBytes + 1, 'x')); }, {"open", "error", "1009"}},
  };
  for (const auto& [end, expected] : cases) {
    open();
    end();
    awaitPeer([&] { return socket->State() == WebSocketState::Closed; });
    RunFrames(3);
    EXPECT_EQ(events, expected);
  }
}

TEST_F(WebSocketTest, CanBeClosedWhileConnectingAndConnectedAgain) {
  connect(peer.SocketUrl("/echo"));
  socket->Close();
  await(WebSocketState::Closed);
  socket->Connect();
  await(WebSocketState::Open);
  EXPECT_THAT(events, ElementsAre("1000", "open"));
}

TEST_F(WebSocketTest, AListenerMayDestroyTheSocketWhichThenClosesQuietly) {
  open();
  socket->OnMessage.AddListener(&listener, [this] { socket.reset(); });
  peer.Push("first");
  peer.Push("second");
  awaitPeer([&] { return !peer.CloseCodes().empty(); });
  EXPECT_THAT(events, ElementsAre("open", "first"));
  EXPECT_THAT(peer.CloseCodes(), ElementsAre(1000));
}

TEST_F(WebSocketTest, AcceptsOnlyATrustedCertificateForTheRightHost) {
  const auto right = MakeTlsIdentity();
  const auto elsewhere = MakeTlsIdentity("DNS:example.test");
  TestPeer secure(right);
  TestPeer impostor(elsewhere);
  const auto opens = [this](TestPeer& server) {
    server.AcceptSockets("/");
    connect(server.SocketUrl());
    EXPECT_TRUE(RunUntil([this] { return !events.empty(); }));
    return socket->State() == WebSocketState::Open;
  };

  EXPECT_FALSE(opens(secure));
  ReplaceFile(folder.Path() / "trust.pem", right.certificate + elsewhere.certificate);
  Network::SetTrustFile(folder.Path() / "trust.pem");
  EXPECT_FALSE(opens(impostor));
  EXPECT_TRUE(opens(secure));
}

}  // namespace
