/*
 * Runs one or two apps against the same local services to check the lobby's chat: which channel a
 * line reaches, where closing the chat leads, and how a stalled connection is told and mended. The
 * tests tell the screens apart by their texts, such as "Open matches" for the lobby.
 */
#include <array>

#include "journeys/lobby_journey.h"

namespace {

using testing::AllOf, testing::Contains, testing::ElementsAre, testing::Not;

TEST_F(Lobby, ALineReachesBothPlayersInItsChannelOnly) {
  DriveClient writer = LaunchSignedIn(first);
  writer.Click("Chat");
  writer.Wait("Corsair Tides chat");
  // The channel of the highest priority comes first, and the others keep their order by name.
  const std::array<std::string, 4> firstNames{"Azimuth", "Cascade", "Corsair Tides", "Gobbet"};
  std::vector<std::string> channels;
  // Keeps the order in which the screen gives its texts, so the comparison below checks the order
  // of the channels and that each is listed once.
  std::ranges::copy_if(writer.Texts(), std::back_inserter(channels),
                       [&](const std::string& text) { return std::ranges::count(firstNames, text) > 0; });
  EXPECT_THAT(channels, ElementsAre("Corsair Tides", "Azimuth", "Cascade", "Gobbet"));
  writer.Click("Cascade");
  writer.Fill("Row/ChatInput", "hi <b>all</b>");
  writer.Key("Enter");
  writer.Wait("P1+0001: hi <b>all</b>");
  // The message names the channel's game by its identifier, "cobalt", and not by the title
  // "Cascade" that was clicked.
  EXPECT_EQ(Sent("AddLobbyChat").at(0).at("message").at("game"), "cobalt");

  // The second player arrives after the line was sent, so it has to come from the channel's
  // history; the answer then reaches a chat that is already open.
  DriveClient reader = LaunchInLobby(otherInstallation, second);
  reader.Click("Table talk");
  reader.Click("Cascade");
  reader.Wait("P1+0001: hi <b>all</b>");
  reader.Fill("Row/ChatInput", "hello");
  reader.Click("Send");
  writer.Wait("P2+0002: hello");
  reader.Click("Halcyon");
  reader.WaitUntilGone("P1+0001: hi <b>all</b>");
  reader.Click("Games");
  reader.WaitUntilGone("Halcyon chat");
  reader.WaitUntilGone("Open matches");
}

TEST_F(Lobby, TableTalkClosesBackIntoTheLobbyAndTheBarsChatBackToTheShelves) {
  DriveClient app = LaunchInLobby(installation, first);
  // The second pass starts from the lobby that the first one came back to.
  for (const bool byButton : {true, false}) {
    app.Click("Table talk");
    app.Wait("Corsair Tides chat");
    if (byButton) {
      app.Click("Messages/Row/Close");
    } else {
      // As a player would, once the chat has come in.
      app.Advance(0.5);
      app.Key("Escape");
    }
    app.WaitUntilGone("Corsair Tides chat");
    app.Wait("Open matches");
  }

  app.Click("Chat");
  app.Wait("Corsair Tides chat");
  app.Advance(0.5);
  app.Key("Escape");
  app.WaitUntilGone("Corsair Tides chat");
  app.Wait("My games");
  EXPECT_THAT(app.Texts(), Not(Contains("Open matches")));
}

TEST_F(Lobby, AChatThatTheServerHoldsWithoutAnAnswerSaysSoAndComesRightOnTryingAgain) {
  constexpr const char* kChatFailed = "The chat could not be reached. Check your connection and try again.";
  DriveClient app = LaunchInLobby(installation, first);
  // The connection stays open, and nothing on it is answered.
  services.Stall("/lobby/");
  app.Click("Table talk");
  app.Wait(kChatFailed);
  // A chat that failed to load must not pass for an empty one.
  EXPECT_THAT(app.Texts(), Not(Contains("It is quiet here. Say hello!")));

  services.Recover();
  app.Click("Try again");
  app.Wait("It is quiet here. Say hello!");
  EXPECT_THAT(app.Texts(), AllOf(Not(Contains(kChatFailed)), Not(Contains("Try again"))));
  // Sending a line shows that the chat works again, not just that the notice went away.
  app.Fill("Row/ChatInput", "back again");
  app.Key("Enter");
  app.Wait("P1+0001: back again");
}

}  // namespace
