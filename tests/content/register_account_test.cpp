#include "content/account/register_account.h"

#include "content/analytics/analytics_manager.h"
#include "support/runtime_test.h"
#include "support/test_peer.h"

namespace {

using namespace hfi::core::account;
using namespace qiv::analytics;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::Not;

struct EventRecorder : Object, DefaultAnalyticsManager {
  void logAnalyticsMessage(std::shared_ptr<IAnalyticsMessage> message) override {
    bodies.push_back(message->body(*this));
  }

  std::vector<std::string> bodies;
};

class RegisterAccountTest : public RuntimeTest {
 protected:
  RegisterAccountTest() { AnalyticsSingleton::setAnalytics(events); }

  auto Register(const services::Response& answer, bool getErrorDetails = true) {
    peer.Answer("/prod/account/v2/createaccount", answer);
    auto command = Make<RegisterNewPlatformAccount>(
        RegistrationRequest{peer.Url("/prod"), "ldg", "wren@example.test", "Wren Ash", "secret", "wren"},
        RegisterNewPlatformAccount::Locale::de_DE, getErrorDetails);
    RunToEnd(command);
    return command;
  }

  TestPeer peer;
  EventRecorder events;
};

TEST_F(RegisterAccountTest, PostsTheFormAndReportsTheNewAccount) {
  EXPECT_TRUE(Register({.body = R"({"accountID":"new-id"})"})->Status().Succeeded());

  const services::Request request = peer.Requests().at(0);
  EXPECT_EQ(request.target, "/prod/account/v2/createaccount?format=json");
  EXPECT_EQ(request.body, R"({"FullName":"Wren Ash","username":"wren@example.test","password":"secret",)"
                          R"("ScreenName":"wren","Language":"de_DE"})");
  EXPECT_THAT(events.bodies, ElementsAre(HasSubstr(R"("account_id":"new-id","eventName":"AccountCreated")")));
}

TEST_F(RegisterAccountTest, AnUnreadableTokenStaysOutOfTheLog) {
  EXPECT_TRUE(Register({.body = "<signature>"})->Status().Succeeded());
  EXPECT_THAT(log.TakeErrors(), ElementsAre(Not(HasSubstr("signature"))));
  EXPECT_THAT(events.bodies, IsEmpty());
}

TEST_F(RegisterAccountTest, RefusalsBecomeErrorDetails) {
  EXPECT_EQ(Register({.status = 400, .body = "name.taken"}, false)->ErrorDetails()->LocKey, "name.taken");
  EXPECT_EQ(peer.Requests().at(0).Query("format"), std::nullopt);

  const services::Response conflict{.status = 409, .body = R"({"error":7,"loc":"mail.taken","url":"help"})"};
  const auto explained = Register(conflict);
  EXPECT_EQ(explained->Status().Code, 409);
  EXPECT_EQ(explained->ErrorDetails()->Code, 7);
  EXPECT_EQ(explained->ErrorDetails()->LocKey, "mail.taken");
  EXPECT_FALSE(Register(conflict, false)->ErrorDetails());

  EXPECT_FALSE(Register({.status = 500, .body = "oops"})->ErrorDetails());
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("registration error details oops from")));
}

TEST_F(RegisterAccountTest, NoAnswerIsAFailure) {
  EXPECT_EQ(Register({.delivery = services::Delivery::Dropped})->Status().Code, 900952);

  device->reachability = runtime::NetworkReachability::NotReachable;
  const auto offline = Register({});
  EXPECT_EQ(offline->Status().Code, 408);
  EXPECT_EQ(offline->ErrorDetails()->LocKey, "dialogmessages.registration.noInternet");
}

}  // namespace
