/*
 * Checks a client WebSocket by the exact list of events it reports: listeners on open, error,
 * message and close append a word, a text or a code to one vector, which the tests compare. The
 * fixture's connect empties that list and builds a new socket, and the waiting helpers then run
 * frames until a state or condition is reached. HungPeer listens on a thread of its own and falls
 * silent, so its test has to wait in real time.
 */
#include "runtime/net/web_socket.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/websocket.hpp>

#include "runtime/device/files.h"
#include "runtime/net/network.h"
#include "support/runtime_test.h"
#include "support/test_peer.h"

namespace {

using namespace runtime;
using testing::ElementsAre;
using testing::IsEmpty;

/// A server that has stopped: it takes the connection and answers nothing more, either before the upgrade or
/// after it, when it does not even read, so that no ping is answered.
class HungPeer {
 public:
  explicit HungPeer(bool upgrades) {
    acceptor.async_accept([this, upgrades](boost::system::error_code error, tcp::socket connection) {
      if (error) return;
      if (!upgrades) {
        // Keeping the socket holds the connection open; dropped here, it would close and the
        // client would see an ending instead of silence.
        held.emplace(std::move(connection));
        return;
      }
      upgraded.emplace(std::move(connection));
      upgraded->async_accept([](boost::system::error_code) {});
    });
    thread = std::thread([this] { context.run(); });
  }
  ~HungPeer() {
    // Stopped before the join, because run would otherwise not return while an accept is still
    // pending.
    context.stop();
    thread.join();
  }

  std::string Url() const { return "ws://127.0.0.1:" + std::to_string(port) + "/"; }

 private:
  using tcp = boost::asio::ip::tcp;

  boost::asio::io_context context;
  tcp::acceptor acceptor{context, {boost::asio::ip::make_address("127.0.0.1"), 0}};
  // Port 0 above lets the system choose a free port, so the real number is read back here. The
  // acceptor must therefore be declared first.
  int port = acceptor.local_endpoint().port();
  std::optional<tcp::socket> held;
  std::optional<boost::beast::websocket::stream<tcp::socket>> upgraded;
  std::thread thread;
};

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
    // The token needs a name to last through the wait; a temporary would be gone before RunUntil
    // began.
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
  // Declared last and so destroyed first, while the list its listeners write to still exists.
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

  // The echo of "last" may or may not come in before the close, so just the first three events and
  // the final one are fixed.
  EXPECT_THAT(std::span(events).first(3), ElementsAre("open", "one", "twö"));
  EXPECT_EQ(events.back(), "1000");
  EXPECT_EQ(peer.Requests().at(0).target, "/echo?token=1");
  EXPECT_THAT(peer.Messages(), ElementsAre("one", "twö", "last"));
  EXPECT_THAT(peer.CloseCodes(), ElementsAre(1000));
}

TEST_F(WebSocketTest, AFailedConnectGivesAnErrorAndThenAnAbnormalClose) {
  // Each address fails in its own way, yet all must look alike: one error, then 1006, the code the
  // WebSocket standard keeps for a connection that ended without a close frame.
  for (const std::string& url :
       {"ws://" + kRefusingHost, peer.SocketUrl("/unknown"), peer.Url("/echo"), std::string("nonsense")}) {
    connect(url);
    await(WebSocketState::Closed);
    EXPECT_THAT(events, ElementsAre("error", "1006")) << url;
  }
}

/// A player is told within seconds, not a minute, that the server has stopped answering.
TEST_F(WebSocketTest, APeerThatStopsAnsweringIsGivenUpWithinSeconds) {
  for (const bool upgrades : {false, true}) {
    SCOPED_TRACE(upgrades ? "after the upgrade" : "before the upgrade");
    const HungPeer hung(upgrades);
    connect(hung.Url());
    const auto start = std::chrono::steady_clock::now();
    const auto waited = [&start] { return std::chrono::steady_clock::now() - start; };
    // Real time counts here, so the loop sleeps between frames. Its bound of 30 seconds makes a
    // socket that does not give up fail the test instead of hanging it.
    while (socket->State() != WebSocketState::Closed && waited() < std::chrono::seconds(30)) {
      RunFrames();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_LT(waited(), std::chrono::seconds(14));
    const std::vector<std::string> expected = upgrades ? std::vector<std::string>{"open", "error", "1006"}
                                                       : std::vector<std::string>{"error", "1006"};
    EXPECT_EQ(events, expected);
  }
}

TEST_F(WebSocketTest, ReportsHowThePeerEndedIt) {
  const std::pair<std::function<void()>, std::vector<std::string>> cases[] = {
      {[&] { peer.CloseSockets(1001); }, {"open", "1001"}},
      {[&] { peer.DropSockets(); }, {"open", "error", "1006"}},
      {[&] { peer.Push(std::string(WebSocket::kMaxMessageBytes + 1, 'x')); }, {"open", "error", "1009"}},
  };
  // A close frame from the peer gives no error. A lost connection does, and so does a message one
  // byte over the limit, which ends with 1009, too big.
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
  // Called on the same socket, not through connect, so the listeners and the events so far are
  // kept: 1000 for the closed attempt, without an open or an error.
  socket->Connect();
  await(WebSocketState::Open);
  EXPECT_THAT(events, ElementsAre("1000", "open"));
}

TEST_F(WebSocketTest, AListenerMayDestroyTheSocketWhichThenClosesQuietly) {
  open();
  // Runs after the listener that records the text, so "first" is noted before the socket is
  // destroyed from within its own event; "second" then finds no socket.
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
  // Both certificates are trusted now, so the impostor can be refused for its host name alone.
  ReplaceFile(folder.Path() / "trust.pem", right.certificate + elsewhere.certificate);
  Network::SetTrustFile(folder.Path() / "trust.pem");
  EXPECT_FALSE(opens(impostor));
  EXPECT_TRUE(opens(secure));
}

}  // namespace
