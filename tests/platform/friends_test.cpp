#include "foundation/commands/interruption.h"
#include "platform/auth/authenticate.h"
#include "platform/friends/friend_commands.h"
#include "platform/friends/send_invitation_email.h"
#include "platform_test.h"
#include "support/signed_in.h"

namespace {

using namespace platformCore::friend_;
using namespace hfi::core::platform::websocket::incoming;
using services::Json;
using testing::IsEmpty;

/// Another player's app, reduced to its socket.
class OtherApp {
 public:
  OtherApp(const LocalServices& services, const Json& token)
      : socket(services.SocketUrl("/platform/ProdLdg")) {
    opened = socket.OnOpen.Subscribe(
        [this, token] { Send("Authenticate", {{"client", "ldg"}, {"token", token}}); });
    received =
        socket.OnMessage.Subscribe([this](const std::string& text) { frames.push_back(Json::parse(text)); });
    socket.Connect();
  }

  void Send(const std::string& type, const Json& body) { socket.Send(Json{{"c", type}, {"v", body}}.dump()); }

  /// The body of the oldest unread frame of that type.
  std::optional<Json> Take(const std::string& type) {
    const auto found = std::ranges::find_if(frames, [&](const Json& frame) { return frame["c"] == type; });
    if (found == frames.end()) return std::nullopt;
    std::optional<Json> body(std::in_place, (*found)["v"]);
    frames.erase(found);
    return body;
  }

  runtime::WebSocket socket;

 private:
  Subscription opened;
  Subscription received;
  std::vector<Json> frames;
};

class FriendsTest : public PlatformTest {
 protected:
  void SetUp() override {
    Run<hfi::platformCore::authentication::AuthenticatePlatformNoSession>(
        services.Url("/prod/account/v2/userpassauth"), me.email, me.password);
    Run<platformCore::authentication::ConnectPlatformSocket>(services.SocketUrl("/platform/ProdLdg"), "ldg");
    Await([&] { return provider->MaxRosterLimit() > 0; });
    receive(other, "Authenticated");
  }

  Json receive(OtherApp& receiver, const std::string& type) {
    std::optional<Json> body;
    Await([&] { return (body = receiver.Take(type)).has_value(); });
    return *body;
  }

  void getInvited() {
    other.Send("CreateInvitation", {{"username", me.email}});
    Await([&] { return provider->Invitations().ReceivedInvitations().size() == 1; });
  }

  void befriend() {
    getInvited();
    EXPECT_TRUE(Run<AcceptFriendInvitation>(them.accountID)->Status().Succeeded());
  }

  const std::vector<RosterEntry>& friends() const { return provider->Friends().All(); }
  const std::vector<InvitationEntry>& invitations() const { return provider->Invitations().All(); }

  LocalServices services;
  TestPlayer me = services.Register("P1");
  TestPlayer them = services.Register("P2");
  OtherApp other{services, them.token};
};

TEST_F(FriendsTest, SigningInSpeaksTheProtocol) {
  const std::string form = services.Requests("/prod/account/v2/userpassauth").at(0).body;
  EXPECT_THAT(form,
              testing::StartsWith("username=P1%40example.test&password=Abcdefg1&format=json&deviceID=0"));

  std::vector<std::string> frames;
  for (const services::Request& request : services.Requests("/platform/ProdLdg")) {
    if (request.method == "MESSAGE" && request.body.find(them.accountID) == std::string::npos) {
      frames.push_back(request.body);
    }
  }
  EXPECT_THAT(frames, testing::ElementsAre(R"({"c":"Authenticate","v":{"client":"ldg","token":)" +
                                               PlatformProvider::TokenString() + "}}",
                                           R"({"c":"GetProfile","v":{}})"));
  EXPECT_EQ(Profile::Self()->Username(), "P1+0001");
  EXPECT_FALSE(log.Contains(me.password));
  EXPECT_FALSE(log.Contains(*PlatformProvider::Token()->signature));
}

TEST_F(FriendsTest, AnAcceptedInvitationMakesFriendsOfBoth) {
  EXPECT_TRUE(Run<SendFriendInvitation>("P2+0002")->Status().Succeeded());
  EXPECT_TRUE(Run<SendFriendInvitation>(Tessel::utils::ids::AccountID(them.accountID))->Status().Succeeded());
  EXPECT_EQ(provider->Invitations().SentInvitations().size(), 1U);
  EXPECT_TRUE(provider->IsFriendOrPendingInvitation(them.accountID));

  receive(other, "InvitationEntry");
  other.Send("AcceptInvitation", {{"accountId", me.accountID}});
  Await([&] { return friends().size() == 1; });
  EXPECT_EQ(friends()[0].ToString(), "[RosterEntry(P2+0002, online:True, status:, playsThisGame:True)]");
  EXPECT_THAT(invitations(), IsEmpty());

  other.Send("GetProfile", Json::object());
  const Json profile = receive(other, "Profile");
  EXPECT_EQ(profile.at("roster").at(0)["username"], "P1+0001");
  EXPECT_EQ(profile.at("invitations").dump(), R"({"from":[],"to":[]})");
}

TEST_F(FriendsTest, InvitationsCanBeDeclinedWithdrawnOrMet) {
  getInvited();
  Run<DeclineFriendInvitation>(them.accountID);
  EXPECT_THAT(invitations(), IsEmpty());
  receive(other, "InvitationRemoval");

  Run<SendFriendInvitation>(them.email);
  Run<RemoveFriend>(them.accountID);
  EXPECT_THAT(invitations(), IsEmpty());
  receive(other, "InvitationRemoval");

  // Accepting what was never offered makes no friend.
  Run<AcceptFriendInvitation>(them.accountID);
  EXPECT_THAT(friends(), IsEmpty());

  getInvited();
  Run<SendFriendInvitation>(them.username);
  EXPECT_EQ(friends().size(), 1U);

  Run<RemoveFriend>(them.accountID);
  EXPECT_THAT(friends(), IsEmpty());
  receive(other, "RosterRemoval");
}

TEST_F(FriendsTest, AnUnknownNameEndsWith404AndSilenceWithTheCallersLimit) {
  EXPECT_EQ(Run<SendFriendInvitation>("P2+0003")->Status().Code, 404);
  EXPECT_EQ(Run<SendFriendInvitation>(me.username)->Status().Code, 404);

  services.Stall("/platform/");
  const auto invitation = Make<SendFriendInvitation>("P2+0002");
  const Failable limited = hfi::core::commands::InterruptAfter(invitation, 10);
  const double start = Time::UnscaledNow();
  RunToEnd(limited);
  EXPECT_NEAR(Time::UnscaledNow() - start, 10, 0.1);
  EXPECT_EQ(limited->Status().Code, -2);

  provider->Invitations().Clear();
  EXPECT_EQ(invitation->Status().Code, 408);
}

TEST_F(FriendsTest, AFriendIsOnlineWhileAnyOfTheirAppsIs) {
  befriend();
  other.Send("SetStatus", {{"status", "Away"}});
  Await([&] { return friends()[0].status.size() == 1; });
  EXPECT_EQ(friends()[0].status[0].status, "Away");

  OtherApp tablet(services, them.token);
  receive(tablet, "Authenticated");
  other.socket.Close();
  Await([&] { return friends()[0].status.empty(); });
  EXPECT_EQ(provider->Friends().OnlineFriends(), 1);

  tablet.socket.Close();
  Await([&] { return provider->Friends().OnlineFriends() == 0; });
}

TEST_F(FriendsTest, BlockingEndsFriendshipInvitationsAndChat) {
  std::vector<std::string> lines;
  provider->AddHandler<ChatReceived>(&*provider, [&](const ChatReceived& chat) {
    lines.push_back(chat.GetOtherUsername() + " " + chat.message);
  });
  befriend();
  provider->SendChatMessage(them.accountID, "hi");
  receive(other, "ChatReceived");
  other.Send("Chat", {{"to", me.accountID}, {"msg", "ho"}});
  Await([&] { return lines.size() == 2; });

  provider->BlockUser(them.username);
  Await([&] { return provider->Blocked().GetBlockedByID(them.accountID) != nullptr; });
  EXPECT_THAT(friends(), IsEmpty());
  other.Send("Chat", {{"to", me.accountID}, {"msg", "why?"}});
  other.Send("CreateInvitation", {{"username", me.username}});
  receive(other, "AccountNotFound");

  provider->UnblockUser(them.accountID);
  Await([&] { return provider->Blocked().All().empty(); });
  EXPECT_THAT(lines, testing::ElementsAre("P2+0002 hi", "P2+0002 ho"));
  EXPECT_THAT(invitations(), IsEmpty());
}

TEST_F(FriendsTest, FriendsComeBackAfterTheServicesRestart) {
  befriend();
  services.Stop();
  Await([&] { return !provider->Connected(); });
  services.Start();
  Await([&] { return provider->Friends().OnlineFriends() == 0; });
  EXPECT_EQ(friends().at(0).ScreenName(), "P2");
}

TEST_F(FriendsTest, ADeletedAccountLeavesTheListAndLosesItsSocket) {
  befriend();
  Fetch({.method = "GET",
         .target = services.Url("/prod/account/v2/requestaccountdelete"),
         .headers = them.Headers()});
  Await([&] { return friends().empty(); });
  Await([&] { return other.socket.State() == runtime::WebSocketState::Closed; });
}

TEST_F(FriendsTest, TheServiceAnswersJunkAndStrangersWithAnError) {
  for (const char* junk :
       {"", "[]", R"({"c":1,"v":2})", R"({"c":"Block","v":{}})", R"({"c":"Dance","v":{}})"}) {
    other.socket.Send(junk);
    receive(other, "ServerError");
  }

  OtherApp stranger(services, Json());
  receive(stranger, "ServerError");
  stranger.Send("GetProfile", Json::object());
  receive(stranger, "ServerError");
  EXPECT_FALSE(stranger.Take("Profile"));
}

TEST_F(FriendsTest, ARefusedTokenIsDropped) {
  me.token["accountID"] = them.accountID;
  UseTokenOf(me);
  provider->Connect(services.SocketUrl("/platform/ProdLdg"), "ldg");
  Await([&] { return !PlatformProvider::Token(); });
  EXPECT_FALSE(provider->Connected());
}

TEST_F(FriendsTest, InvitationMail) {
  const auto send = [&](const std::string& to) {
    return Run<hfi::core::platform::SendInvitationEmail>(services.Url("/prod"), "ldg", to, "en_US")->Status();
  };
  EXPECT_TRUE(send(them.accountID).Succeeded());
  const ErrorInfo refusal = send("nobody");
  EXPECT_EQ(refusal.Code, 400);
  EXPECT_EQ(runtime::MessageOf(refusal.Exception), R"({"error":"account.error.recipient"})");

  PlatformProvider::ClearToken();
  EXPECT_EQ(send(them.accountID).Code, 403);
  services.Fail("/prod/account", 304);
  EXPECT_EQ(send(them.accountID).Code, 304);
  services.Stop();
  EXPECT_EQ(send(them.accountID).Code, -1);
}

}  // namespace
