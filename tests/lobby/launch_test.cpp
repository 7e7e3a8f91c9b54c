/*
 * Runs the commands that hand a match to the app of its title, and inspects the addresses that the
 * device was asked to open. Such an address is the scheme of the app followed by a payload, which
 * is JSON in Base64 with the session, the platform token and the rejoin flag. A started match is
 * launched from a session made here, while a turn is first fetched from the service. Where a
 * launch fails, no address may be opened.
 */
#include "lobby/launch/launch_commands.h"
#include "online/games_test.h"
#include "runtime/crypto/encoding.h"
#include "serialization/json/json.h"

namespace {

using nlohmann::json;

/// Launches, with Wren signed in, that hand a match to its title's own app.
class LaunchTest : public GamesTest {
 protected:
  json Payload(const std::string& url, const std::string& scheme) const {
    EXPECT_TRUE(url.starts_with(scheme + "?payload=")) << url;
    // The payload starts after the first equals sign. Base64 may itself end in equals signs, so a
    // search from the end could cut it wrongly. A text that cannot be decoded makes value() throw.
    return json::parse(runtime::crypto::FromBase64(url.substr(url.find('=') + 1)).value());
  }
};

TEST_F(LaunchTest, ATitleWithoutAnAppFailsAndOpensNothing) {
  HFIGameSession session;
  session.game = "nosuchtitle";
  const auto launch = Make<ldg::ui::match::LaunchOnlineGameCommand>(session, /*isRejoin=*/false);
  RunToEnd(launch);
  EXPECT_EQ(launch->Status(), -1);
  EXPECT_TRUE(device->openedUrls.empty());
  EXPECT_EQ(log.TakeErrors().size(), 1U);
}

TEST_F(LaunchTest, AStartedMatchOpensItsTitlesAppWhateverTheCaseOfItsCodeWithThePayloadThatTheAppsRead) {
  const std::vector<std::pair<std::string, std::string>> titles{
      {"Cobalt", "cascadeboardgame://"}, {"QIV", "meridian://"}, {"tundra", "azimuth://"}};
  for (const auto& [code, scheme] : titles) {
    // The device keeps the addresses of earlier launches, and each round expects exactly one.
    device->openedUrls.clear();
    HFIGameSession session;
    session.game = code;
    session.gameSessionID = "lodge/gamesession/" + GameID::New().ToString();
    const auto launch = Make<ldg::ui::match::LaunchOnlineGameCommand>(session, /*isRejoin=*/false);
    RunToEnd(launch);
    EXPECT_FALSE(launch->Status().Failed()) << code;
    ASSERT_EQ(device->openedUrls.size(), 1U) << code;

    const std::string& url = device->openedUrls.front();
    const std::string text = runtime::crypto::FromBase64(url.substr(url.find('=') + 1)).value();
    // The apps read the members in this order, from a single line.
    EXPECT_EQ(text.find('\n'), std::string::npos) << text;
    EXPECT_EQ(text.find("\": "), std::string::npos) << text;
    const json payload = Payload(url, scheme);
    EXPECT_EQ(payload.size(), 3U) << text;
    // The order is checked on the raw text, because nlohmann's json sorts the members of an object
    // by name when it parses, which loses the order in which they were written.
    EXPECT_LT(text.find("\"session\""), text.find("\"platform_token\""));
    EXPECT_LT(text.find("\"platform_token\""), text.find("\"rejoin\""));
    EXPECT_EQ(payload.at("rejoin"), false);
    EXPECT_EQ(payload.at("session").at("GameSessionId"), *session.gameSessionID);
  }
}

TEST_F(LaunchTest, ATurnThatTheServiceCannotFindFailsAndOpensNothing) {
  services.Fail("/prod/game/v1/playturn", 404);
  const auto turn = Make<ldg::ui::match::LodgePlayAsyncTurnCommand>(GameID::New(), "willow", 0);
  RunToEnd(turn);
  EXPECT_TRUE(turn->Status().Failed());
  EXPECT_TRUE(device->openedUrls.empty());
}

TEST_F(LaunchTest, ATurnIsFetchedForItsTitleAndOpensItsAppAsARejoinWithTheToken) {
  const std::string id = StartGame(pike, wren);
  const auto turn = Make<ldg::ui::match::LodgePlayAsyncTurnCommand>(GameID(id), "willow", 0);
  RunToEnd(turn);
  ASSERT_FALSE(turn->Status().Failed());
  EXPECT_THAT(services.Requests("/prod/game/v1/playturn").at(0).target,
              testing::EndsWith("playturn?gameID=" + id + "&client=willow"));

  ASSERT_EQ(device->openedUrls.size(), 1U);
  const json payload = Payload(device->openedUrls.front(), "halcyon://");
  EXPECT_EQ(payload.at("rejoin"), true);
  EXPECT_EQ(payload.at("platform_token").at("accountID"), wren.accountID);
  EXPECT_THAT(payload.at("session").at("GameSessionId").get<std::string>(), testing::EndsWith(id));
  // The payload carries the platform token, so the address must not appear in any line of the log.
  for (const std::string& line : log.Lines()) {
    EXPECT_EQ(line.find("payload="), std::string::npos) << line;
  }
}

}  // namespace
