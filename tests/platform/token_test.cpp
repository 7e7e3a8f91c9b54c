#include <fstream>

#include "platform/auth/authenticate.h"
#include "platform/auth/platform_session_provider.h"
#include "platform/auth/token_requests.h"
#include "platform/util/certificate_validation.h"
#include "platform_test.h"
#include "runtime/crypto/encoding.h"
#include "runtime/net/network.h"
#include "support/signed_in.h"

namespace {

using namespace hfi::core::platform;
using hfi::platformCore::authentication::AuthenticatePlatformNoSession;
using services::Delivery;
using testing::ElementsAre, testing::HasSubstr;

const std::string kToken = R"({"accountID":"a","username":"u","timestamp":5,"ipAddress":"::1",)"
                           R"("attributes":{"client":{"ScreenName":"Ann","Extra":[1]}},"signature":"s"})";

class TokenTest : public PlatformTest {
 protected:
  TestPeer peer;
  std::string url = peer.Url("/token");
};

TEST_F(TokenTest, EachAnswerGivesItsStatus) {
  struct Case {
    services::Response answer;
    int requestStatus;
    int signInStatus;
    std::string signInMessage;
  };
  const std::vector<Case> cases{
      {{.status = 401, .body = R"({"error":7,"message":"Too old"})"}, 401, 401, "Too old"},
      {{.status = 403, .body = "Account is banned."}, 403, 403, "Account is banned."},
      {{.status = 403, .body = "Account is banned"}, -1, 403, ""},
      {{.status = 503}, 503, 503, ""},
      {{.body = "<html>"}, -1, -1, "Could not get token"},
      {{.body = ""}, -1, -1, "Could not get token"},
      {{.body = R"({"accountID":"a","username":"u"})"}, 0, -1, "Could not get token"},
      {{.body = kToken, .delivery = Delivery::Truncated}, -1, -1, "Could not get token"},
      {{.delivery = Delivery::Dropped}, -1, -1, "Could not get token"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(std::to_string(each.answer.status) + " " + each.answer.body);
    peer.Answer("/token", each.answer);
    EXPECT_EQ(Run<auth::GetPlatformToken>(url, "u", "p")->Status().Code, each.requestStatus);

    const ErrorInfo status = Run<AuthenticatePlatformNoSession>(url, "u", "p")->Status();
    EXPECT_EQ(status.Code, each.signInStatus);
    EXPECT_EQ(status.Exception ? runtime::MessageOf(status.Exception) : "", each.signInMessage);
    EXPECT_FALSE(PlatformProvider::Token());
  }
}

TEST_F(TokenTest, ATokenIsPassedOnWholeAndNotFetchedTwice) {
  peer.Answer("/token", {.body = kToken});
  Run<AuthenticatePlatformNoSession>(url, "u", "p");
  EXPECT_TRUE(Run<AuthenticatePlatformNoSession>(url, "u", "p")->Status().Succeeded());
  EXPECT_EQ(PlatformProvider::TokenString(), kToken);
  EXPECT_EQ(peer.Requests().size(), 1U);
}

TEST_F(TokenTest, TheOtherWaysToAToken) {
  peer.Answer("/token", {.body = kToken});
  std::vector<ApiStatus> answers;
  const auto note = [&](ApiStatus status, const auto&) { answers.push_back(status); };
  provider->GetGuestToken(url, "device", note);
  Await([&] { return PlatformProvider::Token().has_value(); });
  Run<auth::GetPlatformTokenWithJSONPost>(url, runtime::StringMap{{"ticket", "t"}});

  peer.Answer("/token", {.status = 403});
  provider->GetGooglePlayToken(url, "i", "t", "n", "device", note);
  Await([&] { return !PlatformProvider::Token(); });

  EXPECT_THAT(answers, ElementsAre(ApiStatus::Success, ApiStatus::Forbidden));
  const auto requests = peer.Requests();
  EXPECT_EQ(requests.at(0).body, "uniqueID=device&format=json");
  EXPECT_EQ(requests.at(1).body, R"({"ticket":"t"})");
  EXPECT_EQ(requests.at(2).body, "gpID=i&gpTicket=t&gpName=n&uniqueID=device&format=json");
  EXPECT_THROW(Make<auth::GetPlatformToken>(url, "u", "p")->Status(), InvalidOperationException);
}

TEST_F(TokenTest, ALauncherPassesItsTokenOnTheCommandLine) {
  using namespace util::PlatformUtil;
  SetCommandLineToken(runtime::crypto::ToBase64(kToken));
  EXPECT_EQ(PlatformProvider::TokenString(), kToken);

  for (const std::string& bad :
       {std::string("secret!"), runtime::crypto::ToBase64(R"({"signature":"secret)")}) {
    SetCommandLineToken(bad);
    EXPECT_FALSE(GetPlatformTokenFromCommandLine());
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::Not(HasSubstr("secret"))));
  }

  SetCommandLineToken(runtime::crypto::ToBase64(kToken));
  device->PlayAndroid();
  EXPECT_FALSE(GetPlatformTokenFromCommandLine());
}

TEST_F(TokenTest, PasswordsChangeOnlyForWhoeverKnowsTheOldOne) {
  LocalServices services;
  const TestPlayer player = services.Register("Ann");
  UseTokenOf(player);
  std::vector<std::string> results;
  const auto note = [&](bool succeeded, const std::string& text) {
    results.push_back(succeeded ? "ok" : text);
  };
  const std::string base = services.Url("/prod/account/v2/");

  provider->ChangePassword(base + "changepassword", "Wrong123", "Hijklmn2", note);
  Await([&] { return results.size() == 1; });
  provider->ChangePassword(base + "changepassword", player.password, "Hijklmn2", note);
  Await([&] { return results.size() == 2; });
  provider->ForgotPassword(base + "recoverpassword?username=nobody", note);
  Await([&] { return results.size() == 3; });

  EXPECT_THAT(results, ElementsAre(HasSubstr("Invalid username/password"), "ok", "ok"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Password change error: '")));
  EXPECT_EQ(Run<auth::GetPlatformToken>(base + "userpassauth", player.email, player.password)->Status().Code,
            403);
  EXPECT_TRUE(
      Run<auth::GetPlatformToken>(base + "userpassauth", player.email, "Hijklmn2")->Status().Succeeded());
}

TEST_F(TokenTest, CertificateValidationLogsWhyItRefuses) {
  const services::TlsIdentity identity = MakeTlsIdentity();
  TestPeer secure(identity);
  secure.Answer("/token", {.body = kToken});
  security::CertificateValidation::Init();

  EXPECT_TRUE(Run<auth::GetPlatformToken>(secure.Url("/token"), "u", "p")->Status().Failed());
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Failing certificate validation due to")));

  std::ofstream(folder.Path() / "trusted.pem") << identity.certificate;
  runtime::Network::SetTrustFile(folder.Path() / "trusted.pem");
  EXPECT_TRUE(Run<auth::GetPlatformToken>(secure.Url("/token"), "u", "p")->Status().Succeeded());
}

TEST_F(TokenTest, APlatformSessionIsATokenAndAWriter) {
  auto& session = Spawn<platformCore::session::PlatformSessionProvider>();
  EXPECT_FALSE(session.Initialized());
  PlatformProvider::SetToken(PlatformToken());
  RunFrames(2);
  EXPECT_TRUE(session.Initialized());

  const auto message = std::make_shared<Tessel::json::Envelope>("Hello");
  EXPECT_THROW(session.Write(message), InvalidOperationException);
  int written = 0;
  session.RegisterWriter([count = &written](const auto&) { ++*count; });
  session.Write(message);
  EXPECT_EQ(written, 1);
  session.RegisterWriter(nullptr);
}

}  // namespace
