/*
 * Checks the test control for web sockets, which can stall messages and push to, close or cut
 * sockets by path. The server runs on its own thread in this process, while the client socket is
 * driven by the test through RunUntil. Orders go in over HTTP, and what the client then sees is
 * gathered in one list of events.
 */
#include <thread>

#include "runtime/net/network.h"
#include "runtime/net/web_socket.h"
#include "services/endpoints/endpoints.h"
#include "support/local_services.h"
#include "support/runtime_test.h"

namespace {

using runtime::WebSocketState;
using services::Json;
using testing::ElementsAre;

/// The test control over a socket service that answers {"n":1} with "1".
class SocketControlTest : public RuntimeTest {
 protected:
  SocketControlTest() {
    services::AddTestControl(server.Routes());
    server.Routes().WebSocket("/numbers", [](const std::shared_ptr<services::Socket>& client) {
      client->onMessage = [client](const std::string& text) {
        client->Send(services::ParseJson(text).at("n").dump());
      };
    });
    thread = std::thread([this] { server.Run(); });
    // Texts and close codes share one list, so a test can check their order relative to each
    // other.
    socket.OnMessage.AddListener(&listener, [this](const std::string& text) { events.push_back(text); });
    socket.OnClose.AddListener(&listener, [this](int code) { events.push_back(std::to_string(code)); });
  }
  ~SocketControlTest() override {
    // Run has to return before join can, and a thread that is still joinable when destroyed ends
    // the process.
    server.Stop();
    thread.join();
  }

  // A failed ASSERT leaves only this helper, so the test itself goes on after it.
  void order(const std::string& name, const Json& body) {
    const std::string url = "http://" + address + "/control/" + name;
    ASSERT_EQ(Fetch({.method = "POST", .target = url, .body = body.dump()}).status, 200);
  }

  void connect() {
    socket.Connect();
    ASSERT_TRUE(RunUntil([this] { return socket.State() == WebSocketState::Open; }));
  }

  void awaitEvents(std::size_t count) {
    const runtime::Network::TrafficToken expected = runtime::Network::BeginTraffic();
    ASSERT_TRUE(RunUntil([&] { return events.size() >= count; }));
  }

  // The order of these members matters: address is built from the server's port, and socket from
  // address.
  services::Server server{0};
  std::string address = "127.0.0.1:" + std::to_string(server.Port());
  std::thread thread;
  Object listener;
  std::vector<std::string> events;
  runtime::WebSocket socket{"ws://" + address + "/numbers"};
};

TEST_F(SocketControlTest, AStalledOrMalformedMessageIsLostAndTheSocketGoesOn) {
  connect();
  // The fault covers one message, so the first is lost. The second fails to parse and the third is
  // answered, which makes "2" the only event.
  order("faults", {{"path", "/numbers"}, {"action", "stall"}, {"times", 1}});
  for (const char* text : {R"({"n":1})", "not JSON", R"({"n":2})"}) {
    socket.Send(text);
  }
  awaitEvents(1);
  EXPECT_THAT(events, ElementsAre("2"));
}

TEST_F(SocketControlTest, PushesToClosesAndCutsOnlyTheSocketsOfAPath) {
  connect();
  // No socket is open on this path, so the order must add no event.
  order("sockets", {{"path", "/other"}});
  order("sockets", {{"path", "/numbers"}, {"send", "pushed"}});
  order("sockets", {{"path", "/numbers"}, {"close", 1001}});
  awaitEvents(2);
  connect();
  // With neither send nor close, the order cuts the connection without a closing handshake, which
  // the client reports as 1006.
  order("sockets", {{"path", "/numbers"}});
  awaitEvents(3);
  EXPECT_THAT(events, ElementsAre("pushed", "1001", "1006"));
}

}  // namespace
