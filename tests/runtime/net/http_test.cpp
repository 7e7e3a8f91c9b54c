/*
 * Runs HTTP transfers against a local test peer and checks requests, answers, failures, streaming
 * and certificate rules. A transfer begins when it is constructed and moves on while frames run,
 * so most tests build a request, let the fixture run frames until it is done and inspect the
 * response. The peer is told per path what to answer or how to misbehave, and it records what it
 * received. Failures arrive as values in the response, whereas malformed headers throw.
 */
#include "runtime/net/http.h"

#include <iostream>
#include <thread>

#include "runtime/core/exceptions.h"
#include "runtime/device/files.h"
#include "runtime/net/curl_library.h"
#include "runtime/net/network.h"
#include "runtime/net/url.h"
#include "runtime/net/web_socket.h"
#include "support/runtime_test.h"
#include "support/test_peer.h"

namespace {

using namespace runtime;
using namespace std::chrono_literals;
using services::Delivery;
using testing::ElementsAre;

class HttpTest : public RuntimeTest {
 protected:
  // Runs one request to its end. It also checks for each request that the transfer is not done
  // straight after construction and that no traffic remains once it is.
  HttpResponse send(HttpRequest request) {
    const HttpTransfer transfer(std::move(request));
    EXPECT_FALSE(transfer.IsDone());
    EXPECT_TRUE(RunUntil([&] { return transfer.IsDone(); }));
    EXPECT_FALSE(Network::IsTrafficInFlight());
    return transfer.Response();
  }

  // Makes the given PEM certificates the trusted ones. They are written to a file first because
  // the network layer takes a path.
  void trust(const std::string& certificates) {
    ReplaceFile(folder.Path() / "trust.pem", certificates);
    Network::SetTrustFile(folder.Path() / "trust.pem");
  }

  TestPeer peer;
};

TEST_F(HttpTest, SendsMethodHeadersAndBodyAndReadsTheAnswer) {
  peer.Answer("/form", {.status = 201, .headers = {{"X-Tag", "a"}, {"x-tag", "b"}}, .body = "made"});
  // In the encoded form a space becomes a plus sign, so a real plus has to become %2B; the empty
  // field keeps its name and equals sign.
  const std::string form = WebForm().AddField("name", "Zoë + co").AddField("empty", "").Data();
  const HttpResponse response =
      send({.url = peer.Url("/form?q=a b"),
            .method = "POST",
            .headers = {{"Content-Type", std::string(WebForm::kContentType)}, {"X-Empty", ""}},
            .body = form});
  EXPECT_EQ(response.status, 201);
  EXPECT_EQ(response.body, "made");
  // Names are compared without regard to case, and the values of repeated headers are joined by a
  // comma.
  EXPECT_EQ(response.headers.Find("X-TAG"), "a,b");
  EXPECT_EQ(response.error, std::nullopt);

  // A POST without a body must still announce a length of 0.
  send({.url = peer.Url("/form"), .method = "POST"});
  // The explicit length keeps the zero byte inside the body, which has to reach the peer like any
  // other.
  send({.url = peer.Url("/form"), .method = "PUT", .body = std::string("a\0b", 3)});
  const auto requests = peer.Requests();
  ASSERT_EQ(requests.size(), 3);
  EXPECT_EQ(requests[0].Query("q"), "a b");
  EXPECT_EQ(requests[0].body, "name=Zo%C3%AB+%2B+co&empty=");
  EXPECT_EQ(requests[0].Header("X-Empty"), "");
  EXPECT_EQ(requests[1].Header("Content-Length"), "0");
  EXPECT_EQ(requests[2].method + requests[2].body, std::string("PUTa\0b", 6));
}

TEST_F(HttpTest, AnErrorStatusKeepsItsBodyAndIsNoNetworkError) {
  peer.Answer("/gone", {.status = 404, .body = "why"});
  const HttpResponse response = send({.url = peer.Url("/gone")});
  EXPECT_FALSE(response.IsNetworkError());
  // The status line serves as the error text, so a caller who looks at error alone notices the 404
  // too.
  EXPECT_EQ(response.error, "HTTP/1.1 404 Not Found");
  EXPECT_EQ(response.body, "why");
}

TEST_F(HttpTest, TellsFailuresApart) {
  const std::string body(1000, 'x');
  peer.Answer("/reset", {.delivery = Delivery::Dropped});
  peer.Answer("/short", {.body = body, .delivery = Delivery::Truncated});
  peer.Answer("/silent", {.delivery = Delivery::Stalled});
  peer.Answer("/big", {.body = body});
  // Announces no length, so the size limit must be enforced by counting what arrives, not from the
  // headers as is possible for /big.
  peer.Answer("/endless", {.body = body, .delivery = Delivery::Unsized});
  peer.Answer("/circle", {.status = 302, .headers = {{"Location", "/circle"}}});
  peer.Answer("/local", {.status = 302, .headers = {{"Location", "file:///etc/passwd"}}});

  // The limit of 999 is one byte below the body size. The redirect to a local file is refused
  // although the request allows local files: that permission covers the address it names itself,
  // not where a server sends it. Line breaks in an address are refused as well, since they could
  // add a header.
  const std::pair<HttpRequest, HttpFailure> cases[] = {
      {{.url = "http://" + kRefusingHost}, HttpFailure::CannotConnect},
      {{.url = peer.Url("/reset")}, HttpFailure::Broken},
      {{.url = peer.Url("/short")}, HttpFailure::Broken},
      {{.url = peer.Url("/silent"), .timeout = 100ms}, HttpFailure::TimedOut},
      {{.url = peer.Url("/silent"), .timeout = 0s, .stallTimeout = 1s}, HttpFailure::TimedOut},
      {{.url = peer.Url("/big"), .maxBodyBytes = 999}, HttpFailure::TooLarge},
      {{.url = peer.Url("/endless"), .maxBodyBytes = 999}, HttpFailure::TooLarge},
      {{.url = peer.Url("/circle")}, HttpFailure::TooManyRedirects},
      {{.url = peer.Url("/local"), .allowLocalFile = true}, HttpFailure::BadAddress},
      {{.url = "file:///etc/passwd"}, HttpFailure::BadAddress},
      {{.url = "ftp://" + kRefusingHost}, HttpFailure::BadAddress},
      {{.url = peer.Url("/big\r\nX-Injected: 1")}, HttpFailure::BadAddress},
      {{.url = ""}, HttpFailure::BadAddress},
  };
  for (const auto& [request, failure] : cases) {
    const HttpResponse response = send(request);
    EXPECT_EQ(response.failure, failure) << request.url;
    // Each failure has to come with a text that can be shown or logged.
    EXPECT_NE(response.error.value_or(""), "") << request.url;
  }
}

TEST_F(HttpTest, HeadersCannotCarryLineBreaks) {
  HttpHeaders headers;
  EXPECT_THROW(headers.Set("Token", "a\r\nX-Injected: 1"), ArgumentException);
  // The name is checked like the value: a line break in either would start another header.
  EXPECT_THROW(headers.Set("Token: a\nX", "1"), ArgumentException);
}

TEST_F(HttpTest, RedirectsAreFollowedOrShown) {
  peer.Answer("/old", {.status = 302, .headers = {{"Location", "/new"}}, .body = "moved"});
  peer.Answer("/new", {.body = "here"});

  const HttpResponse followed = send({.url = peer.Url("/old")});
  EXPECT_EQ(followed.body, "here");
  // The headers are those of the final answer; nothing of the redirect remains in them.
  EXPECT_EQ(followed.headers.Find("Location"), std::nullopt);

  // A limit of 0 hands the redirect itself to the caller, as an ordinary answer without an error,
  // and differs from running out of redirects.
  const HttpResponse shown = send({.url = peer.Url("/old"), .redirectLimit = 0});
  EXPECT_EQ(shown.status, 302);
  EXPECT_EQ(shown.headers.Find("Location"), "/new");
  EXPECT_EQ(shown.error, std::nullopt);
}

TEST_F(HttpTest, StreamsChunksWithProgressUntilAborted) {
  peer.Answer("/file", {.body = std::string(2'000'000, 'x'), .delivery = Delivery::StalledMidway});
  std::optional<std::int64_t> announced;
  std::size_t received = 0;
  HttpTransfer transfer({.url = peer.Url("/file"),
                         .onHeaders =
                             [&](const HttpResponse& head) {
                               announced = head.contentLength;
                               // Refuses the transfer if data came before the headers, so the test
                               // would fail on the wrong order.
                               return received == 0;
                             },
                         .onData =
                             [&](std::string_view chunk) {
                               received += chunk.size();
                               return true;
                             },
                         .onDone = [](const HttpResponse&) { ADD_FAILURE(); }});
  // The peer stops after half of the 2,000,000 bytes, which gives a steady point at which to check
  // progress and abort.
  ASSERT_TRUE(RunUntil([&] { return received == 1'000'000; }));
  EXPECT_EQ(announced, 2'000'000);
  EXPECT_EQ(transfer.DownloadProgress(), 0.5F);

  // The frames that follow give a late onDone the chance to appear, and it would fail the test.
  transfer.Abort();
  RunFrames(2);
  EXPECT_EQ(transfer.Response().failure, HttpFailure::Aborted);
  EXPECT_EQ(transfer.Response().body, "");
}

TEST_F(HttpTest, ReceiversMayRefuseOrDestroyTheirTransferAndStartAnother) {
  peer.Answer("/file", {.body = "bytes"});
  const HttpResponse refused = send({.url = peer.Url("/file"), .onHeaders = [](auto&) { return false; }});
  // Refusing the headers counts as an abort. What the headers said is kept, such as the length of
  // 5, but no body is.
  EXPECT_EQ(refused.failure, HttpFailure::Aborted);
  EXPECT_EQ(refused.contentLength, 5);
  EXPECT_EQ(refused.body, "");

  std::optional<HttpTransfer> transfer;
  std::optional<HttpTransfer> next;
  std::vector<std::string> bodies;
  const auto keep = [&](const HttpResponse& response) { bodies.push_back(response.body); };
  const auto replace = [&](std::string_view) {
    // Destroys the transfer whose receiver is running. The next line still uses what this lambda
    // captured, so a receiver must stay alive until it returns even when its transfer is gone.
    transfer.reset();
    next.emplace(HttpRequest{.url = peer.Url("/file"), .onDone = keep});
    return true;
  };
  transfer.emplace(HttpRequest{.url = peer.Url("/file"), .onData = replace, .onDone = keep});
  ASSERT_TRUE(RunUntil([] { return !Network::IsTrafficInFlight(); }));
  // A single entry: the destroyed transfer does not call its onDone, and the one started in its
  // place finishes normally.
  EXPECT_THAT(bodies, ElementsAre("bytes"));
}

TEST_F(HttpTest, ATransferMayOutliveTheRuntime) {
  peer.Answer("/silent", {.delivery = Delivery::Stalled});
  const HttpTransfer transfer({.url = peer.Url("/silent")});
  // Waits until the peer has the request, so the restart meets a transfer that is really in
  // flight.
  ASSERT_TRUE(RunUntil([&] { return !peer.Requests().empty(); }));
  Restart();
  // The object is still usable after its runtime has ended and reports the abort instead of
  // staying unfinished.
  EXPECT_EQ(transfer.Response().failure, HttpFailure::Aborted);
}

// In a process of its own, which has not loaded the web client library yet.
TEST_F(HttpTest, TransfersMoveOnBetweenFramesAndAnswerInTheNext) {
  peer.Answer("/slow", {.body = "late"});
  bool answered = false;
  const HttpTransfer transfer(
      {.url = peer.Url("/slow"), .onDone = [&](const HttpResponse&) { answered = true; }});
  ASSERT_TRUE(Network::IsTrafficInFlight());
  for (const auto deadline = std::chrono::steady_clock::now() + 10s;
       Network::IsTrafficInFlight() && std::chrono::steady_clock::now() < deadline;) {
    // Moves the traffic on without running a frame. The deadline keeps a stuck transfer from
    // hanging the test.
    AdvanceHttpTransfers();
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_FALSE(Network::IsTrafficInFlight());
  // The answer is in, yet the callback and IsDone wait for the next frame, so game code does not
  // see a result change in the middle of one.
  EXPECT_FALSE(answered || transfer.IsDone());

  RunFrames();
  EXPECT_TRUE(answered);
  EXPECT_EQ(transfer.Response().body, "late");
}

TEST_F(HttpTest, FailsAsANetworkErrorWhenTheWebClientLibraryIsMissing) {
  // This style runs the test binary again for the child process, where the real library has not
  // been loaded, so the missing name below can take effect.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto tryAll = [&] {
    CurlLibrary::Preload("libcurl-missing.so.4");
    const auto describe = [](const HttpResponse& response) {
      return std::to_string(static_cast<int>(response.failure)) + " " + response.error.value_or("no error");
    };
    // Results go to the error stream because that is what EXPECT_EXIT compares with its pattern.
    std::cerr << "sent: " << describe(send({.url = peer.Url("/")})) << "\n";
    std::cerr << "fetched: " << describe(FetchBlocking({.url = peer.Url("/")})) << "\n";
    WebSocket socket(peer.SocketUrl("/"));
    Object listener;
    std::string reason = "no error";
    socket.OnError.AddListener(&listener, [&](const std::string& text) { reason = text; });
    // The listener has to be in place first, as the reason arrives through the event. It shows up
    // as "no error" if none was raised.
    socket.Connect();
    (void)RunUntil([&] { return socket.State() == WebSocketState::Closed; });
    std::cerr << "socket: " << reason << "\n";
    try {
      // Returns its result directly and has no response to carry a failure, so the missing library
      // shows as an exception.
      EscapeUrl("a b");
    } catch (const NotSupportedException& error) {
      std::cerr << "escaping: " << error.what() << "\n";
    }
    // Without the ends of the runtime and its workers, which a thread sanitizer would take for leaks.
    std::_Exit(0);
  };
  const std::string failure = std::to_string(static_cast<int>(HttpFailure::CannotConnect)) +
                              " The library libcurl-missing.so.4 could not be loaded: .*";
  EXPECT_EXIT(tryAll(), testing::ExitedWithCode(0),
              "sent: " + failure + "fetched: " + failure +
                  "socket: The library libcurl-missing.so.4 could not be loaded: .*" +
                  "escaping: The library libcurl-missing");
}

TEST_F(HttpTest, ReadsLocalFilesWhenAllowed) {
  // The space and the # must be escaped by FileUrl; a bare # would start a fragment and cut the
  // path short.
  const std::string path = folder.Path() / "en #1.txt";
  // The file does not exist yet. An allowed but missing file counts as a failed connection, and
  // one that is found reports status 200 like a web answer.
  EXPECT_EQ(send({.url = FileUrl(path), .allowLocalFile = true}).failure, HttpFailure::CannotConnect);
  ReplaceFile(path, "key=text");
  const HttpResponse response = send({.url = FileUrl(path), .allowLocalFile = true});
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.body, "key=text");
}

TEST_F(HttpTest, AcceptsOnlyATrustedCertificateForTheRightHost) {
  const auto right = MakeTlsIdentity();
  const auto elsewhere = MakeTlsIdentity("DNS:example.test");
  TestPeer secure(right);
  TestPeer impostor(elsewhere);
  secure.Answer("/", {.body = "safe"});
  secure.Answer("/down", {.status = 302, .headers = {{"Location", peer.Url("/")}}});

  EXPECT_EQ(send({.url = secure.Url()}).failure, HttpFailure::Certificate);
  // Both certificates are trusted from here on, so the impostor can fail on its host name alone.
  trust(right.certificate + elsewhere.certificate);
  EXPECT_EQ(send({.url = secure.Url()}).body, "safe");
  EXPECT_EQ(send({.url = impostor.Url()}).failure, HttpFailure::Certificate);
  // The redirect leads from an encrypted address to a plain one and is refused, although the plain
  // peer can be reached.
  EXPECT_EQ(send({.url = secure.Url("/down")}).failure, HttpFailure::BadAddress);
}

TEST_F(HttpTest, ACertificateCheckHasTheLastWordForItsOwnRequestOnly) {
  const auto identity = MakeTlsIdentity("DNS:example.test");
  TestPeer pinned(identity);
  pinned.Answer("/", {.body = "pinned"});
  CertificateReport seen;
  const auto isPinned = [&](const CertificateReport& report) {
    seen = report;
    // Accepts exactly one certificate, whatever the ordinary checks found; the report is kept so
    // that the test can see those findings.
    return report.certificate == Certificate::FromPem(identity.certificate);
  };
  EXPECT_EQ(send({.url = pinned.Url(), .checkCertificate = isPinned}).body, "pinned");
  // The certificate is untrusted and names another host. Both faults are reported, and the
  // callback overrules them.
  EXPECT_TRUE(seen.chainError && seen.nameMismatch);
  // The earlier acceptance must not carry over, for example through a reused connection: without
  // the callback the same peer is refused.
  EXPECT_EQ(send({.url = pinned.Url()}).failure, HttpFailure::Certificate);

  const auto trusted = MakeTlsIdentity();
  const TestPeer other(trusted);
  trust(trusted.certificate);
  // No answer was set up, so 404 means that the connection itself was accepted.
  EXPECT_EQ(send({.url = other.Url()}).status, 404);
  EXPECT_EQ(send({.url = other.Url(), .checkCertificate = isPinned}).failure, HttpFailure::Certificate);
  // The ordinary checks had passed, so the refusal came from the callback: it can reject as well
  // as accept.
  EXPECT_TRUE(seen.IsValid());
}

}  // namespace
