/*
 * Downloads from a test peer into a file or a recording stream and checks when a download counts
 * as successful, what is left in the file, and which certificates are accepted. The command asks a
 * callback for the stream once it has a usable response, and the callback may decline by returning
 * null. Prepare resets the file and the recorded length, so each download starts from the same
 * state. A second kind of command is used to compare the certificate checks.
 */
#include "content/web/http_web_request_command.h"
#include "content/web/web_request_command.h"
#include "runtime/device/files.h"
#include "runtime/net/network.h"
#include "support/runtime_test.h"
#include "support/test_peer.h"

namespace {

using namespace hfi::core::networking;
using namespace hfi::core::networking::commands;
using runtime::Certificate;
using services::Delivery;
using testing::ElementsAre, testing::HasSubstr;

class HttpWebRequestTest : public RuntimeTest {
 protected:
  // The file starts as "old ", which shows whether a download appended, wrote part of the body or
  // left the file alone. The callback captures the fixture, so the command may not run after it is
  // gone.
  std::shared_ptr<HttpWebRequestCommand> Prepare(const std::string& url,
                                                 CertificateValidator validator = {}) {
    runtime::ReplaceFile(file, "old ");
    // An empty value afterwards means that the callback was not called, which differs from being
    // called with a length of 0.
    askedLength.reset();
    const auto openFile = [this](const runtime::HttpResponse&, int length) {
      askedLength = length;
      return declines ? nullptr : std::make_shared<AppendingFileStream>(file);
    };
    return Make<HttpWebRequestCommand>(url, openFile, nullptr, std::move(validator));
  }

  std::shared_ptr<HttpWebRequestCommand> Download(const std::string& url,
                                                  CertificateValidator validator = {}) {
    auto command = Prepare(url, std::move(validator));
    RunToEnd(command);
    return command;
  }

  TestPeer peer;
  const std::filesystem::path file = folder.Path() / "download";
  std::optional<int> askedLength;
  bool declines = false;
};

TEST_F(HttpWebRequestTest, OnlyAWholeSuccessfulBodySucceeds) {
  struct Case {
    const char* name;
    services::Response answer;
    bool succeeds;
    bool throws;
    std::optional<int> length;
    std::string contents;
  };
  // A body of unknown size is announced with length 0, just like an empty one, yet it is written
  // in full. A cut-off body fails but leaves its first two bytes in the file. For 304 and 404 no
  // stream is asked for; 304 fails without an exception, 404 with one.
  for (const Case& each : std::vector<Case>{
           {"whole", {.body = "body"}, true, false, 4, "old body"},
           {"empty", {}, true, false, 0, "old "},
           {"unsized", {.body = "body", .delivery = Delivery::Unsized}, true, false, 0, "old body"},
           {"cut short", {.body = "body", .delivery = Delivery::Truncated}, false, true, 4, "old bo"},
           {"not modified", {.status = 304}, false, false, std::nullopt, "old "},
           {"error", {.status = 404, .body = "page"}, false, true, std::nullopt, "old "},
       }) {
    SCOPED_TRACE(each.name);
    peer.Answer("/", each.answer);
    const auto command = Download(peer.Url("/"));
    EXPECT_EQ(command->Succeeded(), each.succeeds);
    EXPECT_EQ(command->Progress() == 1, each.succeeds);
    EXPECT_EQ(command->Exception() != nullptr, each.throws);
    EXPECT_EQ(command->StatusCode(), each.answer.status);
    EXPECT_EQ(askedLength, each.length);
    EXPECT_EQ(runtime::ReadFile(file), each.contents);
  }
}

TEST_F(HttpWebRequestTest, ADownloadCanBeInterruptedOrDeclined) {
  peer.Answer("/", {.body = "body", .delivery = Delivery::StalledMidway});
  const auto interrupted = Prepare(peer.Url("/"));
  Start(interrupted);
  // At this progress two of the four bytes have arrived, and they stay in the file after the
  // interruption.
  ASSERT_TRUE(RunUntil([&] { return interrupted->Progress() == 0.75F; }));
  interrupted->Interrupted();
  // The interruption takes effect when frames run, so completion is checked after them.
  RunFrames();
  EXPECT_TRUE(interrupted->Completed());
  EXPECT_EQ(runtime::ReadFile(file), "old bo");

  declines = true;
  // An interrupted and a declined download end the same way, without success but also without an
  // exception, so a caller has to check both. The flag is set before the second command is made
  // inside this list.
  for (const auto& command : {interrupted, Download(peer.Url("/"))}) {
    EXPECT_FALSE(command->Succeeded());
    EXPECT_FALSE(command->Exception());
  }
}

TEST_F(HttpWebRequestTest, TheStreamTakesTheBodyInWritesOfAtMostTheBufferSize) {
  struct Recorder : IDownloadStream {
    std::int64_t Position() const override { return std::ssize(held); }
    void Write(std::string_view bytes) override {
      held += bytes;
      sizes.push_back(bytes.size());
    }
    std::string held;
    std::vector<std::size_t> sizes;
  };
  const std::string body(10000, 'x');
  peer.Answer("/", {.body = body});
  const auto recorder = std::make_shared<Recorder>();
  const auto command = Make<HttpWebRequestCommand>(
      peer.Url("/"), [&](const runtime::HttpResponse&, int) { return recorder; }, nullptr,
      CertificateValidator(), 4096);
  RunToEnd(command);

  EXPECT_TRUE(command->Succeeded());
  EXPECT_EQ(recorder->held, body);
  // 10000 bytes need at least three writes of up to 4096, such as 4096 + 4096 + 1808. There may be
  // more, since the network can deliver smaller pieces.
  EXPECT_GE(recorder->sizes.size(), 3U);
  EXPECT_LE(std::ranges::max(recorder->sizes), 4096U);
}

TEST_F(HttpWebRequestTest, AServerMustBeTrustedForItsNameOrElsePinned) {
  // The first identity carries the name under which the peers are reached; the second is issued
  // for another name.
  const services::TlsIdentity own = MakeTlsIdentity();
  const services::TlsIdentity foreign = MakeTlsIdentity("DNS:example.test");
  TestPeer server(own);
  TestPeer impostor(foreign);
  server.Answer("/", {});
  impostor.Answer("/", {});
  const auto trust = [&](const services::TlsIdentity& identity, const std::string& name) {
    runtime::ReplaceFile(folder.Path() / name, identity.certificate);
    runtime::Network::SetTrustFile(folder.Path() / name);
  };
  const auto pin = [](const services::TlsIdentity& identity) {
    return CertificateValidator({Certificate::FromPem(identity.certificate).value()});
  };
  const auto plainStatus = [&](const TestPeer& target) {
    const auto request = Make<HfiWebRequestCommand>(target.Url("/"));
    RunToEnd(request);
    return request->Status().Code;
  };

  // The server now fails because its certificate is not in the trust file. The impostor's is, but
  // it does not match the address, so it fails as well. Both kinds of command have to refuse both
  // peers.
  trust(foreign, "foreign.pem");
  EXPECT_TRUE(Download(server.Url("/"))->Exception());
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Failing certificate validation due to")));
  EXPECT_TRUE(Download(impostor.Url("/"))->Exception());
  EXPECT_EQ(plainStatus(server), 900952);
  EXPECT_EQ(plainStatus(impostor), 900952);
  // A pinned certificate is enough by itself: the trust file still holds just the foreign one.
  EXPECT_TRUE(Download(server.Url("/"), pin(own))->Succeeded());

  trust(own, "own.pem");
  EXPECT_TRUE(Download(server.Url("/"))->Succeeded());
  EXPECT_EQ(plainStatus(server), 0);
  // Pins take the place of the trust file rather than adding to it, so a server the file would
  // accept is refused when another certificate is pinned. An empty list of pins is rejected when
  // the validator is made.
  EXPECT_FALSE(Download(server.Url("/"), pin(foreign))->Succeeded());
  EXPECT_THROW(CertificateValidator(std::vector<Certificate>()), InvalidOperationException);
}

TEST(CertificateValidatorTest, PrefersAClientCertificateFromAnAcceptableIssuer) {
  const std::vector<Certificate> held{{"first", "me", "A"}, {"second", "me", "B"}};
  const auto choose = [&](const std::vector<std::string>& issuers) {
    return CertificateValidator::SelectLocalCertificate(held, issuers)->der;
  };
  // Issuer B matches the second certificate. C matches neither, so the first one is offered
  // instead, and with no certificates held there is no result.
  EXPECT_EQ(choose({"B"}), "second");
  EXPECT_EQ(choose({"C"}), "first");
  EXPECT_FALSE(CertificateValidator::SelectLocalCertificate({}, {}));
}

}  // namespace
