/*
 * Sends plain HTTP requests to a locally run service and checks status, headers and body for its
 * content, expansion file, analytics and update routes. Tests put files into the service's data
 * folder with Publish and then ask for them by URL. The control functions inject faults and read
 * back the log of requests, and the last two tests start a second process of the same program to
 * check its start and exit.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "support/local_services.h"

namespace {

using services::Fields;
using services::Json;
using services::Response;
using testing::Contains;
using testing::HasSubstr;
using testing::Pair;

class ServicesTest : public testing::Test {
 protected:
  Response get(const std::string& target, const Fields& headers = {}) {
    return Fetch({.method = "GET", .target = services.Url(target), .headers = headers});
  }
  Response post(const std::string& target, const std::string& body) {
    return Fetch({.method = "POST", .target = services.Url(target), .body = body});
  }

  LocalServices services;
};

TEST_F(ServicesTest, ServesContentWholeOrInRanges) {
  services.Publish("content/news/a b.txt", "0123456789");
  // The file has ten bytes, numbered 0 to 9. So 8-99 is cut to the last two, -3 means the final
  // three, and 10- starts past the end and gets 416. An unknown unit such as lines is ignored and
  // the whole file is sent with 200.
  const struct {
    std::string range;
    int status;
    std::string body;
  } cases[] = {{"bytes=4-", 206, "456789"}, {"bytes=2-3", 206, "23"}, {"bytes=8-99", 206, "89"},
               {"bytes=-3", 206, "789"},    {"bytes=10-", 416, ""},   {"lines=1-", 200, "0123456789"}};
  for (const auto& [range, status, body] : cases) {
    // The path is percent-decoded before the file is looked up, and the query takes no part in the
    // lookup.
    const Response response = get("/content/news/a%20b.txt?1700000", {{"Range", range}});
    EXPECT_EQ(response.status, status) << range;
    EXPECT_EQ(response.body, body) << range;
  }
  // The header gives the first and last byte, both inclusive, and then the full size.
  EXPECT_THAT(get("/content/news/a%20b.txt", {{"Range", "bytes=4-"}}).headers,
              Contains(Pair("Content-Range", "bytes 4-9/10")));
}

TEST_F(ServicesTest, ServesNothingFromOutsideItsFolders) {
  services.Publish("content/shown.txt", "shown");
  services.Publish("obb/shown.obb", "shown");
  // This file lies in the data folder beside content and obb, one step above what either route may
  // serve.
  services.Publish("secret.txt", "secret");
  const std::string absolute = services.DataFolder() / "secret.txt";
  // The cases are a climb, the same climb encoded, a zero byte after a valid name, the folder
  // itself and a full path. The last matters because joining a folder with an absolute path in
  // std::filesystem discards the folder.
  for (const std::string& path : {std::string("../secret.txt"), std::string("%2e%2e%2fsecret.txt"),
                                  std::string("shown.txt%00"), std::string(), absolute}) {
    EXPECT_EQ(get("/content/" + path).status, 404) << path;
  }
  EXPECT_EQ(get("/obb/..%2fsecret.txt").status, 403);
}

// The app opens these pages in the browser, and the player would meet a bare 404 there.
TEST_F(ServicesTest, ServesThePagesThatThePackagedConfigurationLinksTo) {
  // The configuration names a fixed address, while the test service has its own port. Cutting this
  // prefix off leaves the path to request there.
  const std::string home = "http://127.0.0.1:47800";
  std::ifstream config(std::string(LODGE_SOURCE_DIR) + "/assets/game.cfg");
  int pages = 0;
  for (std::string line; std::getline(config, line);) {
    const std::size_t address = line.find(home + "/content/");
    if (address == std::string::npos || !line.ends_with(".html")) continue;
    const Response page = get(line.substr(address + home.size()) + "?locale=en_US");
    EXPECT_EQ(page.status, 200) << line;
    EXPECT_THAT(page.headers, Contains(Pair("Content-Type", HasSubstr("text/html")))) << line;
    ++pages;
  }
  // Without this the test would pass on a file that could not be opened or that has no matching
  // line.
  EXPECT_GT(pages, 0);
}

TEST_F(ServicesTest, ExpansionFileCarriesTheDigestOfTheWholeFile) {
  // A missing expansion file gives 403, where the content route gives 404.
  EXPECT_EQ(get("/obb/main.987.lodge.obb").status, 403);

  services.Publish("obb/main.987.lodge.obb", "abc");
  const Response rest = get("/obb/main.987.lodge.obb", {{"Range", "bytes=1-"}});
  EXPECT_EQ(rest.body, "bc");
  // This is the MD5 of "abc", although the response carries only "bc", so a client that resumes a
  // download can check the complete file.
  EXPECT_THAT(rest.headers, Contains(Pair("x-amz-meta-s3cmd-attrs", "md5:900150983cd24fb0d6963f7d28e17f72")));
}

TEST_F(ServicesTest, CollectorStoresPlainAndEncodedEventsAndRefusesTheRest) {
  const std::string collector = "/prod/analytics/v1/collector";
  // The body is JSON as it stands, so its plus sign must be kept. In the encoded body below, a
  // plus stands for a space.
  EXPECT_EQ(post(collector, R"({"z":"1+1","a":2})").status, 200);
  EXPECT_EQ(post(collector, "%7B%22name%22%3A%22two+words%22%7D").status, 200);
  // The last body nests 100,000 arrays. It must be refused like the others, not exhaust the stack
  // of a recursive parser.
  for (const std::string& body : {std::string("{"), std::string("[1]"), std::string(100'000, '[')}) {
    EXPECT_EQ(post(collector, body).status, 400);
  }
  EXPECT_EQ(get(collector).status, 405);

  std::ostringstream stored;
  stored << std::ifstream(services.DataFolder() / "analytics.jsonl").rdbuf();
  // Each accepted event is one line, in order of arrival and with its keys in the order sent (z
  // before a). Refused bodies leave no trace.
  EXPECT_EQ(stored.str(), "{\"z\":\"1+1\",\"a\":2}\n{\"name\":\"two words\"}\n");
}

TEST_F(ServicesTest, UpdateDescriptorPrefersThePlatformsOwn) {
  const auto major = [this](const std::string& platform) {
    return Json::parse(get("/update/" + platform + "?r=12").body)["majorVersion"].get<int>();
  };
  // With no descriptor published the service still answers, with version 0.
  EXPECT_EQ(major("Android"), 0);
  services.Publish("update/default.json", R"({"majorVersion":2})");
  services.Publish("update/Android.json", R"({"majorVersion":3})");
  EXPECT_EQ(major("Android"), 3);
  // LinuxPlayer has no file of its own and falls back to default.json.
  EXPECT_EQ(major("LinuxPlayer"), 2);
}

TEST_F(ServicesTest, ControlShowsRequestsAndInjectsFaults) {
  // The next two requests under the prefix fail. The content request between them gets its usual
  // 404 and does not use one up, so the third update request succeeds.
  services.Fail("/update/", 503, 2);
  EXPECT_EQ(get("/update/x", {{"X-Client", "ldg"}}).status, 503);
  EXPECT_EQ(get("/content/x").status, 404);
  EXPECT_EQ(get("/update/x").status, 503);
  EXPECT_EQ(get("/update/x").status, 200);

  const auto requests = services.Requests("/update/");
  // Failed requests are logged too, and the filter leaves the content request out. The ASSERT
  // protects the index below.
  ASSERT_EQ(requests.size(), 3);
  EXPECT_EQ(requests[0].Header("x-client"), "ldg");

  services.Drop("/update/");
  // Fetch reports a dropped connection as status 0, as there is no response to take one from.
  EXPECT_EQ(get("/update/x").status, 0);
  services.Recover();
  services.ForgetRequests();
  EXPECT_EQ(get("/update/x").status, 200);
  EXPECT_EQ(services.Requests().size(), 1);
}

TEST_F(ServicesTest, ATakenPortIsReported) {
  const std::string port = std::to_string(services.Port());
  ChildProcess second({LocalServices::Program(), "--port", port, "--data-dir", services.DataFolder()},
                      {.captureErrors = true});
  // Reading to the end comes before Wait, so the child cannot block on a full pipe while the test
  // waits for it to exit.
  EXPECT_THAT(second.ReadToEnd(), HasSubstr("port " + port + " is already in use"));
  EXPECT_EQ(second.Wait(), 1);
}

TEST_F(ServicesTest, ControlIsOffUnlessAskedForAndASignalEndsTheProgramCleanly) {
  // Port 0 lets the system choose a free port. The real one is known only from the greeting, whose
  // text from "http" to the end of the line is used as the URL.
  ChildProcess plain({LocalServices::Program(), "--port", "0", "--data-dir", services.DataFolder()});
  const std::string greeting = plain.ReadLine().value();
  const std::string url = greeting.substr(greeting.find("http"));
  EXPECT_EQ(Fetch({.method = "GET", .target = url + "/control/requests"}).status, 404);
  plain.Terminate();
  EXPECT_EQ(plain.Wait(), 0);
}

}  // namespace
