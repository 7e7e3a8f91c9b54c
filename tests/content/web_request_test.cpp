/*
 * Drives web request commands, posts and file downloads against a scripted peer, then checks a
 * rate average and a loader that waits for data holders. The request tests share one pattern:
 * script an answer for a path, run a command, then read its status, its response and what the peer
 * saw. The status reports the outcome of the command as a whole, while the response code is the
 * HTTP one, so the two can disagree. Answers must be scripted before the command runs, and
 * scripting a path again replaces its earlier answer. The loader tests use holders whose readiness
 * is set by hand.
 */
#include "content/load_async_data.h"
#include "content/web/post_requests.h"
#include "engine/app/client_version.h"
#include "engine/app/exception_util.h"
#include "runtime/device/files.h"
#include "runtime/net/network.h"
#include "serialization/session/all_cheat_definitions.h"
#include "support/runtime_test.h"
#include "support/test_peer.h"

namespace {

using namespace hfi::core::networking;
using namespace hfi::core::networking::commands;
using namespace hfi::core::networking::downloadHandlers;
using services::Delivery;

class WebRequestTest : public RuntimeTest {
 protected:
  // Returns only after the command has ended, so callers can read its status and response straight
  // away. Tests that look at a request before it starts or while it runs have to make and start it
  // themselves.
  std::shared_ptr<HfiWebRequestCommand> Get(const std::string& url, WebRequestOptions options = {}) {
    auto request = Make<HfiWebRequestCommand>(url, std::move(options));
    RunToEnd(request);
    return request;
  }

  // Makes a new stream and handler on the same path with each call. Bytes already in the file stay
  // in front of the download, and the limit is inclusive: an 11-byte body fits a limit of 11 and
  // fails with 10.
  WebRequestOptions IntoFile(std::int64_t limit = HfiDownloadHandlerFile::kNoLimit) const {
    return {.downloadHandler =
                std::make_shared<HfiDownloadHandlerFile>(std::make_shared<AppendingFileStream>(file), limit)};
  }

  TestPeer peer;
  const std::filesystem::path file = folder.Path() / "download";
};

TEST_F(WebRequestTest, AnnouncesTheClientUnlessTheCallerSaysOtherwise) {
  ClientVersion::SetClient("ldg");
  ClientVersion::SetVersion("1.8.3.987");
  peer.Answer("/", {.headers = {{"X-Answer", "42"}}, .body = "héllo"});

  // The initializer runs after the headers have been applied, so its "new" replaces the "old"
  // token. The caller's X-Client likewise wins over the "ldg" set on ClientVersion.
  Get(peer.Url("/"), {.headers = {{"X-Client", "other"}, {"token", "old"}},
                      .requestInitializer = [](auto& request) { request.headers.Set("token", "new"); }});
  const auto plain = Get(peer.Url("/"));

  // Requests are kept in order of arrival: index 0 is the customised one, index 1 the plain one
  // that shows the defaults.
  const auto requests = peer.Requests();
  EXPECT_EQ(requests.at(0).Header("X-Client"), "other");
  EXPECT_EQ(requests.at(0).Header("token"), "new");
  EXPECT_EQ(requests.at(1).Header("X-Client"), "ldg");
  EXPECT_EQ(requests.at(1).Header("X-Client-Version"), "1.8.3.987");
  EXPECT_EQ(requests.at(1).Header("X-Client-Platform"), "LinuxPlayer");
  EXPECT_TRUE(plain->Status().Succeeded());
  EXPECT_EQ(plain->Response().Text(), "héllo");
  EXPECT_EQ(plain->Response().Headers.Find("X-Answer"), "42");
  EXPECT_EQ(plain->DownloadProgress(), 1);
}

TEST_F(WebRequestTest, EachKindOfAnswerGivesItsStatus) {
  struct Case {
    services::Response answer;
    int status;
    int code;
  };
  peer.Answer("/target", {.body = "arrived"});
  // A 304 counts as success, and a followed redirect reports the code of its target. The redirect
  // back to "/" can never arrive, so it fails with the last code seen, 302. A dropped connection
  // has no code at all and gives 0, while a truncated body keeps the 200 that came before it. A
  // body one byte over the memory handler's capacity fails with -1 in spite of its 200.
  for (const auto& [answer, status, code] : std::vector<Case>{
           {{.status = 304}, 0, 304},
           {{.status = 302, .headers = {{"Location", "/target"}}}, 0, 200},
           {{.status = 302, .headers = {{"Location", "/"}}}, 900952, 302},
           {{.status = 404, .body = "gone"}, 900951, 404},
           {{.delivery = Delivery::Dropped}, 900952, 0},
           {{.body = "cut short", .delivery = Delivery::Truncated}, 900952, 200},
           {{.body = std::string(HfiDownloadHandlerMemory::kCapacity + 1, 'x')}, -1, 200},
       }) {
    SCOPED_TRACE(fmt::format("status {}, code {}", status, code));
    peer.Answer("/", answer);
    const auto request = Make<HfiWebRequestCommand>(peer.Url("/"), WebRequestOptions{.timeout = 300});
    RunToEnd(request, 300);
    EXPECT_EQ(request->Status().Code, status);
    EXPECT_EQ(request->Response().Code, code);
    // Success follows the command's status and not the HTTP code: the truncated and the oversized
    // answers both carry 200 and still count as failures.
    EXPECT_EQ(request->Response().Success(), status == 0);
  }

  // Only a request that never left is sure to have done nothing.
  const ErrorInfo refused = Get("http://" + kRefusingHost)->Status();
  EXPECT_EQ(refused.Code, 900952);
  // A refused connection and an unanswered request share status 900952, so the code alone cannot
  // tell whether the peer may have acted on the request. NeverSent makes that distinction, which
  // matters before anything is repeated.
  EXPECT_TRUE(NeverSent(refused));
  peer.Answer("/", {.delivery = Delivery::Stalled});
  const ErrorInfo unanswered = Get(peer.Url("/"), {.timeout = 1})->Status();
  EXPECT_EQ(unanswered.Code, 900952);
  EXPECT_FALSE(NeverSent(unanswered));
  // No answer was scripted for this path, so the peer replies with 404 by itself. The HTTP code
  // reaches the caller inside the exception's message.
  EXPECT_THAT(runtime::MessageOf(Get(peer.Url("/missing"))->Status().Exception),
              testing::StartsWith("Response code: 404, error: "));
}

TEST_F(WebRequestTest, OfflineEndsAtOnceWithoutARequest) {
  device->reachability = runtime::NetworkReachability::NotReachable;
  const auto request = Make<HfiWebRequestCommand>(peer.Url("/"));
  // There is no response to read before the command has started, and asking for one throws instead
  // of returning an empty one.
  EXPECT_THROW(request->Response(), InvalidOperationException);

  // The command finishes inside Start, without needing a frame, so the returned handle is already
  // idle.
  EXPECT_FALSE(Start(request).IsRunning());
  EXPECT_EQ(request->Status().Code, 900952);
  EXPECT_TRUE(NeverSent(request->Status()));
  EXPECT_TRUE(request->Response().HasHttpError());
  EXPECT_EQ(request->Response().ErrorMessage, "internet.not.reachable");
  // The text is empty but present here, unlike a file download, whose text is nullopt.
  EXPECT_EQ(request->Response().Text(), "");
}

TEST_F(WebRequestTest, PostsCarryTheirBodyAndItsType) {
  peer.Answer("/", {});
  RunToEnd(
      Make<HttpPostRequest>(peer.Url("/"), "raw", WebRequestOptions{.headers = {{"Content-Type", "a/b"}}}));
  RunToEnd(Make<HttpPostRequest>(peer.Url("/"), runtime::WebForm().AddField("name", "a b")));
  RunToEnd(Make<SubmitWWWPostingJSON>(peer.Url("/"), runtime::StringMap{{"key", "value"}}));

  std::vector<std::string> seen;
  // Each post must have carried a Content-Type, because the header lookup is dereferenced
  // unchecked. The form and JSON posts set theirs themselves, while the raw post takes it from the
  // caller's options. The form encodes the space in "a b" as a plus sign.
  for (const services::Request& request : peer.Requests()) {
    seen.push_back(request.method + " " + *request.Header("Content-Type") + " " + request.body);
  }
  EXPECT_THAT(seen, testing::ElementsAre("POST a/b raw", "POST application/x-www-form-urlencoded name=a+b",
                                         R"(POST application/json {"key":"value"})"));
}

TEST_F(WebRequestTest, AFileDownloadCountsWhatWasThereAndEndsWithItsCommand) {
  runtime::ReplaceFile(file, std::string(1000, 'a'));
  peer.Answer("/", {.body = std::string(3000, 'b'), .delivery = Delivery::StalledMidway});
  const auto request = Make<HfiWebRequestCommand>(peer.Url("/"), IntoFile());
  const RoutineHandle running = Start(request);

  // Progress includes the bytes that were in the file beforehand: 1000 old and 1500 received out
  // of 1000 + 3000 give 2500 / 4000 = 0.625. That fraction is exact in binary, so comparing floats
  // with == works here.
  ASSERT_TRUE(RunUntil([&] { return request->DownloadProgress() == 0.625F; }));
  EXPECT_GT(request->AverageDownloadRate(), 0);
  EXPECT_EQ(runtime::ReadFile(file), std::string(1000, 'a') + std::string(1500, 'b'));
  // The answer is stalled halfway, so the command would not end by itself soon; stopping its
  // routine must also end the transfer.
  running.Stop();
  EXPECT_FALSE(runtime::Network::IsTrafficInFlight());
}

TEST_F(WebRequestTest, AFileDownloadFailsWhenItCannotBeStored) {
  peer.Answer("/", {.body = "eleven long"});
  // The body is 11 bytes long, one more than the limit. Nothing of it is kept, not even the first
  // 10 bytes, although the file itself exists afterwards.
  const auto tooLarge = Get(peer.Url("/"), IntoFile(10));
  EXPECT_EQ(tooLarge->Status(), ErrorInfo(800851));
  EXPECT_EQ(tooLarge->Response().Text(), std::nullopt);
  EXPECT_EQ(runtime::ReadFile(file), "");
  peer.Answer("/", {.body = "eleven long", .delivery = Delivery::Unsized});
  EXPECT_EQ(Get(peer.Url("/"), IntoFile(10))->Status(), ErrorInfo(800851));
  EXPECT_EQ(runtime::ReadFile(file), "");

  // The stream is made before the write fault is set, so the fault can only strike during the
  // request. With a limit of exactly 11 the size check passes, which leaves the disk as the sole
  // cause of failure.
  const WebRequestOptions options = IntoFile(11);
  runtime::FailFileOperation(runtime::FileOperation::Write);
  const ErrorInfo diskFull = Get(peer.Url("/"), options)->Status();
  // The fault is removed before the checks, so that it cannot reach later file operations.
  runtime::InjectFileFaults(nullptr);
  EXPECT_EQ(diskFull.Code, -1);
  EXPECT_TRUE(hfi::core::util::ExceptionUtil::IsOutOfDiskError(diskFull.Exception));
}

using DownloadRateTest = RuntimeTest;

TEST_F(DownloadRateTest, AveragesTheLatestIntervals) {
  // Only the latest two samples count: 100 drops out, and (2 + 3) / 2 is cut to 2 by integer
  // division. A window of zero samples is refused.
  AverageIntFromSamples average(2);
  for (const int sample : {100, 2, 3}) {
    average.Add(sample);
  }
  EXPECT_EQ(average.Average(), 2);
  EXPECT_THROW(AverageIntFromSamples(0), OutOfRangeException);

  DownloadRateMeter meter;
  meter.Count(100);
  // No time has passed since the first count, so these 200 do not move the average yet. It changes
  // only with the count that comes after the clock has advanced.
  meter.Count(200);
  EXPECT_EQ(meter.Average(), 100);
  clock->Advance(0.6);
  meter.Count(300);
  EXPECT_EQ(meter.Average(), 300);
}

// Readiness and requests are independent here: a request only raises the counter, and the test
// alone decides when the holder becomes ready.
struct Holder : Component, hfi::core::data::IAsyncDataBase {
  bool Initialized() const override { return ready; }
  void Request() override { ++requests; }

  bool ready = false;
  int requests = 0;
};

using LoadAsyncDataTest = RuntimeTest;

TEST_F(LoadAsyncDataTest, RequestsEachHolderOnceAndWaitsForAll) {
  using hfi::core::data::LoadAsyncData;
  auto& early = Spawn<Holder>();
  auto& late = Spawn<Holder>();
  early.ready = true;
  // The second mention of late must not count. One of two distinct holders is ready, which gives
  // 0.5; counting the duplicate would give a third.
  const auto load = Make<LoadAsyncData>(LoadAsyncData::Holders{early, late, late});

  Start(load);
  RunFrames(3);
  EXPECT_EQ(load->GetPercent(), 0.5F);
  EXPECT_THAT(load->ToString(), testing::MatchesRegex("LoadAsyncData: Remaining: 1:\n  .*Holder"));
  late.ready = true;
  RunFrames();
  EXPECT_TRUE(load->Completed());
  EXPECT_EQ(early.requests, 1) << "a holder that is ready is asked all the same";
  EXPECT_EQ(late.requests, 1);
}

TEST_F(LoadAsyncDataTest, AnAppWithoutCheatsNeverHasItsCheatDefinitionsReady) {
  using hfi::core::data::LoadAsyncData;
  auto& cheats = Spawn<hfi::core::cheats::AllCheatDefinitions>();
  const auto load = Make<LoadAsyncData>(LoadAsyncData::Holders{cheats});

  Start(load);
  // The loader neither fails nor gives up on a holder that stays unready; it simply remains at 0
  // percent.
  RunFrames(5);
  EXPECT_FALSE(load->Completed());
  EXPECT_EQ(load->GetPercent(), 0);
  EXPECT_EQ(cheats.Version(), 0U);
}

}  // namespace
