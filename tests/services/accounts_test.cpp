/*
 * Tests the account, notification, scoreboard and feedback services over HTTP against a locally
 * started server. The fixture starts the services and registers one player, and its helpers build
 * requests with or without that player's token. A test then checks the status and body of the
 * answers, or asks again as another player to see what a change did. Registration order matters,
 * because the number in a username such as "Bo+0002" counts the accounts registered so far.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/local_services.h"

namespace {

using services::Json;
using services::Response;
using testing::HasSubstr, testing::Not;

class AccountServices : public testing::Test {
 protected:
  Response post(const std::string& path, const std::string& body) const {
    return Fetch({.method = "POST", .target = services.Url("/prod/account/v2/" + path), .body = body});
  }
  // The values go into the form body as they are, without escaping, so a test has to pass text
  // that is already encoded.
  Response signIn(const std::string& email, const std::string& password) const {
    return post("userpassauth", "username=" + email + "&password=" + password);
  }
  Response ask(const TestPlayer& player, const std::string& target, const std::string& method = "GET") const {
    return Fetch({.method = method, .target = services.Url("/prod/" + target), .headers = player.Headers()});
  }
  /// "rank name score" for each row.
  std::vector<std::string> page(const std::string& target) const {
    const Json board =
        Json::parse(Fetch({.method = "GET", .target = services.Url("/prod/scoreboard/v1/" + target)}).body);
    std::vector<std::string> rows;
    for (const Json& row : board.at("scores")) {
      rows.push_back(row["rank"].dump() + " " + row["screenname"].get<std::string>() + " " +
                     row["score"].dump());
    }
    return rows;
  }

  const std::string inbox = "notifications/v1/get?client=ldg";
  // Must stay above ada: members are initialised in the order they are declared, and registering
  // needs the running services.
  LocalServices services;
  TestPlayer ada = services.Register("Ada");
};

TEST_F(AccountServices, AccountsAndTokensOutliveARestartAndNoFileHoldsAPassword) {
  // Stopped first, so the files are examined as they are left on disk between two runs.
  services.Stop();
  for (const auto& file : std::filesystem::directory_iterator(services.DataFolder())) {
    std::stringstream bytes;
    bytes << std::ifstream(file.path(), std::ios::binary).rdbuf();
    // Searches the raw bytes, so a password stored in plain form would be found whatever the
    // format of the file.
    EXPECT_EQ(bytes.str().find(ada.password), std::string::npos) << file;
    EXPECT_EQ(file.status().permissions() & std::filesystem::perms::others_all, std::filesystem::perms::none);
  }
  services.Start();

  EXPECT_EQ(ask(ada, inbox).status, 200);
  // The address was registered in another case, and signing in must still find the same account.
  EXPECT_EQ(Json::parse(signIn("ADA@example.test", ada.password).body)["accountID"], ada.accountID);
  // Ada took number 1 before the restart, so the count must have been kept for Bo to become 2.
  EXPECT_EQ(services.Register("Bo").username, "Bo+0002");
}

TEST_F(AccountServices, WrongCredentialsAreAllRefusedAlike) {
  const Response wrong = signIn(ada.email, "Abcdefg2");
  EXPECT_EQ(wrong.status, 403);
  // The cases are empty fields, an unknown address with a real password, and text that could upset
  // a database query. Status and body must match those for a wrong password, so the answer does
  // not tell whether an address is registered.
  for (const Response& other :
       {signIn("", ""), signIn("nobody@example.test", ada.password), signIn("'+OR+1--", "x")}) {
    EXPECT_EQ(other.status, 403);
    EXPECT_EQ(other.body, wrong.body);
  }
}

TEST_F(AccountServices, RegistrationNamesWhatItRefuses) {
  const auto create = [&](const std::string& email, const std::string& password, const std::string& name) {
    return post("createaccount",
                Json{{"username", email}, {"password", password}, {"ScreenName", name}}.dump());
  };
  // Each call spoils one thing: a domain without a dot, a password without a capital, one of seven
  // characters instead of eight, a blank name, and a name with a line break in it.
  EXPECT_EQ(create("bo@nowhere", "Abcdefg1", "Bo").body, "account.error.email");
  EXPECT_EQ(create("bo@a.b", "abcdefg1", "Bo").body, "account.error.password");
  EXPECT_EQ(create("bo@a.b", "Abcdef1", "Bo").body, "account.error.password");
  EXPECT_EQ(create("bo@a.b", "Abcdefg1", "  ").body, "account.error.screenName");
  EXPECT_EQ(create("bo@a.b", "Abcdefg1", "Bo\nBo").body, "account.error.screenName");
  // Addresses are compared without regard to case. Unlike the errors above, this one comes as
  // JSON, with its key in "loc".
  EXPECT_EQ(Json::parse(create("ada@EXAMPLE.test", "Abcdefg1", "Bo").body)["loc"],
            "account.error.emailTaken");
  EXPECT_EQ(post("createaccount", "[1]").status, 400);
  // The name Ada is already in use, but screen names need not be unique.
  EXPECT_EQ(create("bo@a.b", "Abcdefg1", "Ada").status, 200);
}

TEST_F(AccountServices, ATokenHoldsInAnyOrderButNotWithAnyValueChanged) {
  TestPlayer reordered = ada;
  // nlohmann::json sorts members by key, so the trip through it changes their order but not their
  // values. The signature must still hold.
  reordered.token = Json::parse(nlohmann::json(ada.token).dump());
  EXPECT_EQ(ask(reordered, inbox).status, 200);

  const TestPlayer bo = services.Register("Bo");
  for (const char* member :
       {"/accountID", "/username", "/signature", "/attributes/client/ScreenName", "/attributes"}) {
    TestPlayer forger = ada;
    // The value comes from another genuine token, so it is well formed in itself. The token must
    // be refused because its parts no longer belong together.
    forger.token[Json::json_pointer(member)] = bo.token[Json::json_pointer(member)];
    EXPECT_EQ(ask(forger, inbox).status, 403) << member;
  }
  EXPECT_EQ(ask(TestPlayer(), inbox).status, 403);
  EXPECT_EQ(Fetch({.method = "GET", .target = services.Url("/prod/" + inbox)}).status, 403);
}

TEST_F(AccountServices, DeletionEndsTheTokenAndFreesTheAddress) {
  // Gives Ada a row on the scoreboard, so that its removal can be seen after the deletion.
  ask(ada, "scoreboard/v1/scores?product=ldg&event=install&delta=100", "POST");
  EXPECT_EQ(ask(TestPlayer(), "account/v2/requestaccountdelete").status, 403);
  EXPECT_EQ(ask(ada, "account/v2/requestaccountdelete").status, 200);

  EXPECT_EQ(signIn(ada.email, ada.password).status, 403);
  EXPECT_THAT(page("scores?top=0&n=5"), testing::IsEmpty());
  services.Register("Ada");
  // A new account registered under the same name must not bring the old token back to life.
  EXPECT_EQ(ask(ada, inbox).status, 403);
}

TEST_F(AccountServices, DeletionResignsTheAccountFromItsGames) {
  const TestPlayer bo = services.Register("Bo");
  const TestPlayer cy = services.Register("Cy");
  services.Befriend(ada, bo);
  services.Befriend(ada, cy);
  // The guests move before their host, so the turn is Bo's.
  const Json session =
      Json::parse(ask(ada, "game/v1/startfriendgame?aiCount=0&aiLevel=5&client=ldg&accounts=" + bo.accountID +
                               "," + cy.accountID)
                      .body);
  const std::string sessionId = session.at("GameSessionId");
  // The game id is the GUID in the last 36 characters of the session id.
  const std::string game = "gameID=" + sessionId.substr(sessionId.size() - 36);
  // Clears what the start of the game sent, so the notifications checked below come from the
  // resignation.
  ask(ada, "notifications/v1/ackAll");
  ask(cy, "notifications/v1/ackAll");

  ask(bo, "account/v2/requestaccountdelete");
  const Json state = Json::parse(ask(ada, "game/v1/gamestate?" + game).body);
  // It was Bo's turn, so his leaving must pass it on to Cy instead of leaving the game waiting for
  // a missing player.
  EXPECT_EQ(state.at("currentlyWaitingOnPlayer"), cy.accountID);
  EXPECT_THAT(state.at("players").dump(), Not(HasSubstr(bo.accountID)));
  EXPECT_THAT(ask(ada, inbox).body, HasSubstr("PBMGameResigned"));
  EXPECT_THAT(ask(cy, inbox).body, testing::AllOf(HasSubstr("PBMGameResigned"), HasSubstr("PBMTurnReady")));

  // With its last opponent gone, the game is over for the one who is left.
  ask(cy, "account/v2/requestaccountdelete");
  // The status 410 means "gone": the game has ended instead of going on with a single player.
  EXPECT_EQ(ask(ada, "game/v1/isplayerstillactiveingame?" + game).status, 410);
}

TEST_F(AccountServices, NotificationsAreTheirOwnersAlone) {
  const TestPlayer bo = services.Register("Bo");
  const std::string first = services.Notify(ada, "First", Json::object());
  services.Notify(ada, "Second", Json::object());
  EXPECT_EQ(ask(bo, inbox).body, "[]");
  // Bo names Ada's notification and then clears his own list. Neither may touch hers.
  ask(bo, "notifications/v1/ack?notificationID=" + first);
  ask(bo, "notifications/v1/ackAll");
  EXPECT_THAT(ask(ada, inbox).body, HasSubstr(first));

  ask(ada, "notifications/v1/ack?notificationID=" + first);
  EXPECT_THAT(ask(ada, inbox).body, testing::AllOf(Not(HasSubstr(first)), HasSubstr("Second")));
}

TEST_F(AccountServices, ScoreboardPages) {
  using testing::ElementsAre;
  const TestPlayer bo = services.Register("Bo");
  const TestPlayer cy = services.Register("Cy");
  const auto score = [&](const TestPlayer& player, const std::string& product, const std::string& delta) {
    return ask(player, "scoreboard/v1/scores?event=e&product=" + product + "&delta=" + delta, "POST").status;
  };
  // Scores add up, so Ada reaches 200 from two posts. Bo has 150 for each of two products, which
  // puts him behind Ada for "ldg" but ahead with 300 when the products are counted together.
  score(ada, "ldg", "100");
  score(ada, "ldg", "100");
  score(bo, "ldg", "150");
  score(bo, "other", "150");
  score(cy, "ldg", "10");
  EXPECT_EQ(score(cy, "ldg", "1e9"), 400);
  EXPECT_EQ(score(TestPlayer(), "ldg", "1"), 403);

  EXPECT_THAT(page("ldg/scores?top=0&n=2"), ElementsAre("1 Ada+0001 200", "2 Bo+0002 150"));
  EXPECT_THAT(page("scores?top=0&n=1"), ElementsAre("1 Bo+0002 300"));
  // The page is placed so that it includes Cy, who is last, and the ranks remain those of the
  // whole board. With "friends", below, the ranks are counted again among the listed players.
  EXPECT_THAT(page("scores?top=0&n=2&relative=" + cy.accountID),
              ElementsAre("2 Ada+0001 200", "3 Cy+0003 10"));
  EXPECT_THAT(page("scores?top=0&n=9&friends=" + cy.accountID + "," + ada.accountID),
              ElementsAre("1 Ada+0001 200", "2 Cy+0003 10"));
  // Cy has no score for this product, so there is no row to place the page around.
  EXPECT_THAT(page("other/scores?top=0&n=9&relative=" + cy.accountID), testing::IsEmpty());
}

TEST(Feedback, NeedsTheKeyOnlyWhenTheServicesHaveOne) {
  for (const std::string key : {"", "sesame"}) {
    // Declared before the process and so destroyed after it, which keeps the folder in place while
    // the server runs.
    const TemporaryFolder folder;
    // Port 0 lets the system choose a free port, so the address has to be taken from the first
    // line the server prints.
    ChildProcess process({LocalServices::Program(), "--port", "0", "--data-dir", folder.Path()},
                         {.environment = {{"LODGE_FEEDBACK_KEY", key}}});
    const std::string greeting = process.ReadLine().value();
    const auto submit = [&](const std::string& presented) {
      return Fetch({.method = "POST",
                    .target = greeting.substr(greeting.find("http")) +
                              "/prod/notifications/v1/submitfeedback?client=ldg",
                    .headers = {{"X-API-Key", presented}},
                    .body = R"({"Text":"More dice"})"})
          .status;
    };
    // Without a configured key a wrong one does no harm; with one, just the matching key is
    // accepted.
    EXPECT_EQ(submit("guess"), key.empty() ? 200 : 403);
    EXPECT_EQ(submit("sesame"), 200);

    std::string line;
    std::getline(std::ifstream(folder.Path() / "feedback.jsonl"), line);
    // The client comes from the query string and is added to the stored text. Only the first line
    // is read, since without a key both submissions are kept.
    EXPECT_EQ(line, R"({"Text":"More dice","client":"ldg"})");
  }
}

}  // namespace
