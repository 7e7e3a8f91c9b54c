/*
 * Drives the lobby over real web sockets: the tests register accounts with a locally run service,
 * open sockets for them, send named JSON messages and check the answers. A listener parses what
 * arrives into a queue per client, and next takes one message at a time from the front. A test
 * therefore has to take a client's messages in the order the service sends them, and a message
 * that should not have been sent shows up as a wrong name in a later check.
 */
#include <deque>
#include <list>

#include "runtime/net/network.h"
#include "runtime/net/web_socket.h"
#include "support/local_services.h"
#include "support/runtime_test.h"

namespace {

using services::Json;

class LobbySocketTest : public RuntimeTest {
 protected:
  struct Client {
    explicit Client(const std::string& url) : socket(url) {}
    void Send(const std::string& name, const Json& value = Json::object()) {
      socket.Send(Json{{"name", name}, {"value", value}}.dump());
    }

    runtime::WebSocket socket;
    // Parsed messages in order of arrival, appended by the listener that open adds and removed by
    // next.
    std::deque<Json> received;
  };

  Client& open(const std::string& clientCode = "Ldg") {
    // The listener below keeps a reference to this element, and callers hold several at once, so a
    // client must not move when the next one is added.
    Client& client = clients.emplace_back(services.SocketUrl("/lobby/Prod" + clientCode));
    // The listener goes on before Connect, so a message sent as soon as the socket opens is not
    // missed.
    client.socket.OnMessage.AddListener(
        &listener, [&client](const std::string& text) { client.received.push_back(Json::parse(text)); });
    client.socket.Connect();
    await([&] { return client.socket.State() == runtime::WebSocketState::Open; });
    return client;
  }

  Client& enter(const TestPlayer& player, const std::string& clientCode = "Ldg") {
    Client& client = open(clientCode);
    client.Send("RegisterLobbyUser", {{"token", player.token}});
    next(client, "LobbyUserRegistered");
    return client;
  }

  void await(const std::function<bool()>& condition) {
    const runtime::Network::TrafficToken expected = runtime::Network::BeginTraffic();
    // Throwing ends the whole test from any depth of helper. An ASSERT would only leave this
    // function, and next would then read the front of an empty queue.
    if (!RunUntil(condition)) throw std::runtime_error("The lobby did not answer.");
  }

  /// The value of the client's next message, which must have that name.
  Json next(Client& client, const std::string& name) {
    await([&] { return !client.received.empty(); });
    const Json message = client.received.front();
    client.received.pop_front();
    // A wrong name is recorded as a failure but the message is consumed all the same, so later
    // checks may be off by one message.
    EXPECT_EQ(message.at("name"), name);
    return message.at("value");
  }

  /// Gives the id. All clients must follow the title.
  Json create(Client& creator, const Json& differences = Json::object()) {
    Json request{{"name", "A match"}, {"numberOfPlayers", 2}, {"matchType", "Live"}, {"game", "cobalt"}};
    // Keys in differences replace the defaults or are added to them: {"numberOfPlayers", 4}
    // overrides the 2, while "password" is new.
    request.update(differences);
    creator.Send("CreateLobbyGame", request);
    Json id;
    // The announcement is taken from each open client's queue, even if a test does not care about
    // it, or it would be in the way of that client's next check. A client that gets none makes the
    // wait throw.
    for (Client& client : clients) {
      id = next(client, "LobbyGameAdded").at("gameSession").at("GameId");
    }
    return id;
  }

  // The list has to be the client's next message, so this also proves that nothing else was
  // waiting for it.
  Json listOf(Client& client) {
    client.Send("GetAllLobbyGames");
    return next(client, "AllLobbyGameList").at("games");
  }

  LocalServices services;
  TestPlayer wren = services.Register("Wren");
  TestPlayer pike = services.Register("Pike");
  Object listener;
  std::list<Client> clients;
};

TEST_F(LobbySocketTest, AFullTableStartsForTheSeatedAndThenLeavesTheList) {
  Client& creator = enter(wren);
  Client& joiner = enter(pike);
  Client& onlooker = enter(services.Register("Moss"));
  // The AI player does not count towards the two: the game stays in the list with only its creator
  // seated and starts when pike joins.
  const Json id = create(creator, {{"password", "open sesame"}, {"numberOfAIPlayers", 1}});
  EXPECT_EQ(listOf(creator).at(0).at("AlreadyInGame"), true);
  EXPECT_EQ(listOf(joiner).at(0).at("AlreadyInGame"), false);
  EXPECT_THAT(listOf(joiner).dump(), testing::Not(testing::HasSubstr("sesame")));

  joiner.Send("JoinLobbyGame", {{"gameID", id}, {"password", "guess"}});
  EXPECT_EQ(next(joiner, "LobbyJoinFailed").at("message"), "lobby.error.wrongpassword");
  joiner.Send("JoinLobbyGame", {{"gameID", id}, {"password", "open sesame"}});

  // Both seated players see the same sequence: pike's join, the start, then the removal from the
  // list.
  for (Client* seated : {&creator, &joiner}) {
    EXPECT_EQ(next(*seated, "LobbyJoined").at("account").at("accountID"), pike.accountID);
    const std::string session = next(*seated, "LobbyGameStarted").at("gameSession").at("GameSessionId");
    EXPECT_TRUE(session.ends_with(id.get<std::string>()));
    next(*seated, "LobbyGameRemoved");
  }
  // The onlooker goes straight from the join to the removal. A LobbyGameStarted sent to it would
  // fail the second check by name.
  next(onlooker, "LobbyJoined");
  next(onlooker, "LobbyGameRemoved");
  onlooker.Send("JoinLobbyGame", {{"gameID", id}});
  EXPECT_EQ(next(onlooker, "LobbyJoinFailed").at("message"), "lobby.error.notfound");
}

TEST_F(LobbySocketTest, OnlyTheFirstPlayerStartsEarlyAndNotAlone) {
  Client& creator = enter(wren);
  Client& joiner = enter(pike);
  const Json game{{"gameID", create(creator, {{"numberOfPlayers", 4}})}};
  // Starting alone gets no answer, so the creator's next message is already the reply to the join.
  // Joining one's own game again leaves the count at 1, and that reply goes to the creator only,
  // as the joiner's queue shows below.
  creator.Send("StartLobbyGameEarly", game);
  creator.Send("JoinLobbyGame", game);
  EXPECT_EQ(next(creator, "LobbyJoined").at("gameSession").at("CurrentPlayerSessionCount"), 1);

  joiner.Send("JoinLobbyGame", game);
  next(joiner, "LobbyJoined");
  next(creator, "LobbyJoined");
  joiner.Send("StartLobbyGameEarly", game);
  // The early start and the list request travel over the same socket in order, so a game still
  // listed here means the joiner's start was ignored.
  EXPECT_EQ(listOf(joiner).size(), 1U);

  creator.Send("StartLobbyGameEarly", game);
  EXPECT_EQ(next(joiner, "LobbyGameStarted").at("gameSession").at("Game"), "cobalt");
}

TEST_F(LobbySocketTest, TheLastConnectionOfAnAccountTakesItsLiveSeatsWithIt) {
  Client& first = enter(wren);
  Client& second = enter(wren);
  Client& onlooker = enter(pike);
  const Json live = create(first);
  const Json casual = create(first, {{"matchType", "Casual"}});

  first.socket.Close();
  await([&] { return first.socket.State() == runtime::WebSocketState::Closed; });
  // The account still has its second socket, so closing the first costs it neither seat.
  EXPECT_EQ(listOf(onlooker).size(), 2U);
  second.socket.Close();
  EXPECT_EQ(next(onlooker, "LobbyLeft").at("gameID"), live);
  EXPECT_EQ(next(onlooker, "LobbyGameRemoved").at("gameID"), live);

  // The casual game kept wren's seat without any connection, so pike is the second of two players
  // and the game starts. Wren, being offline, learns of it from the notification inbox.
  onlooker.Send("JoinLobbyGame", {{"gameID", casual}});
  next(onlooker, "LobbyJoined");
  next(onlooker, "LobbyGameStarted");
  const auto inbox = Fetch({"GET", services.Url("/prod/notifications/v1/get?client=ldg"), wren.Headers()});
  EXPECT_THAT(inbox.body, testing::HasSubstr("PBMMatchFound"));
}

TEST_F(LobbySocketTest, AChatLineIsStampedWithItsRealAuthorAndKeptInItsChannel) {
  Client& author = enter(wren);
  // Both the timestamp and the screen name sent here are false. The stored line must carry wren's
  // name and a positive time instead.
  author.Send("AddLobbyChat",
              {{"message",
                {{"timestamp", -1}, {"screenName", pike.username}, {"message", "hi"}, {"game", "cobalt"}}}});
  const Json line = next(author, "LobbyChatMessageAdded").at("message");
  EXPECT_EQ(line.at("screenName"), wren.username);
  EXPECT_GT(line.at("timestamp"), 0);

  // The restart shows that chat outlives the process, and that pike's token, issued before it, is
  // still accepted.
  services.Stop();
  services.Start();
  Client& reader = enter(pike);
  reader.Send("GetLobbyChat", {{"game", "cobalt"}});
  EXPECT_EQ(next(reader, "LobbyChatMessages").at("messages"), Json::array({line}));
  reader.Send("GetLobbyChat", {{"game", "harbor"}});
  EXPECT_THAT(next(reader, "LobbyChatMessages").at("messages"), testing::IsEmpty());
}

TEST_F(LobbySocketTest, StrangersAndJunkChangeNothing) {
  Client& player = enter(pike);
  Client& stranger = open();
  // The token keeps wren's other fields but claims pike's account.
  Json forged = wren.token;
  forged["accountID"] = pike.accountID;
  // Sent before registering, this must have no effect. A game made by it would be announced to
  // player, whose next expected message is LobbyJoinFailed.
  stranger.Send("CreateLobbyGame", {{"numberOfPlayers", 2}, {"matchType", "Live"}});
  stranger.Send("RegisterLobbyUser", {{"token", forged}});
  await([&] { return stranger.socket.State() == runtime::WebSocketState::Closed; });
  EXPECT_THAT(stranger.received, testing::IsEmpty());

  player.socket.Send("not JSON");
  player.Send("CreateLobbyGame", {{"numberOfPlayers", "two"}});
  player.Send("CreateLobbyGame", {{"numberOfPlayers", 99}, {"matchType", "Live"}});
  // The three bad messages draw a single LobbyJoinFailed between them, since listOf would trip
  // over a second one. The socket stays usable throughout.
  next(player, "LobbyJoinFailed");
  EXPECT_THAT(listOf(player), testing::IsEmpty());
}

}  // namespace
