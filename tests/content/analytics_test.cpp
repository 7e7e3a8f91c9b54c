/*
 * Sends events through an analytics manager that runs as a service and reads them back from a test
 * peer that plays the collector. A test that expects an event to arrive calls Install first, then
 * logs or triggers the event, then calls AwaitEvents, which runs frames until enough posts have
 * come in and parses their bodies. The order of the JSON members is compared as well as the
 * values, so moving a field in a message breaks a test. Other tests build bodies and addresses
 * directly, without a post, or feed samples to the averaging type alone.
 */
#include "content/analytics/analytics_manager.h"
#include "content/analytics/hub_events.h"
#include "content/analytics/offline_game_events.h"
#include "content/analytics/performance_metrics.h"
#include "runtime/device/files.h"
#include "runtime/net/network.h"
#include "support/runtime_test.h"
#include "support/test_peer.h"

namespace {

using namespace qiv::analytics;
using namespace ldg::analytics;
using services::Json;
using testing::ElementsAre;

// Joins the keys in the order they have in the event, so one string comparison checks both which
// members exist and how they are ordered. An event {"b": 1, "a": 2} gives "b a".
std::string NamesOf(const Json& event) {
  std::vector<std::string> names;
  for (const auto& member : event.items()) {
    names.push_back(member.key());
  }
  return fmt::format("{}", fmt::join(names, " "));
}

class AnalyticsTest : public RuntimeTest {
 protected:
  // Makes the peer answer first, then writes the configuration, and spawns the manager last, so
  // that the collector's address is in place by the time the manager looks for it. Extra settings
  // are appended as they are, so each needs its own line end, as in "AnalyticsEnabled=false\n".
  AnalyticsManager& Install(const std::string& moreConfiguration = "") {
    peer.Answer("/collector", {});
    const auto file = folder.Path() / "game.cfg";
    runtime::ReplaceFile(file, "AnalyticsURL=" + peer.Url("/collector") + "\n" + moreConfiguration);
    runtime::Application::SetConfigPath(file);

    auto& manager = SpawnService<LDGAnalyticsManager>();
    manager.sceneObject().AddComponent<GameManagers>();
    return manager;
  }

  // The count covers the requests since the peer was made, not just the new ones, and the result
  // holds them from the first on. That is why a second event is read with AwaitEvents(2).at(1).
  // Running out of time is recorded as a failure but does not stop here; the caller's at() then
  // throws on the missing entry.
  std::vector<Json> AwaitEvents(std::size_t count) {
    EXPECT_TRUE(RunUntil([&] { return peer.Requests().size() >= count; }));
    std::vector<Json> events;
    for (const services::Request& request : peer.Requests()) {
      events.push_back(Json::parse(request.body));
    }
    return events;
  }

  TestPeer peer;
};

TEST_F(AnalyticsTest, StartAndEndCarryTheInstallationAndTheLocalTime) {
  Install();
  // The clock stands at the default DateTime and the offset adds two hours, so the local timestamp
  // has to be 2 * 3600 * 1000 = 7'200'000 milliseconds. A timestamp in UTC would be near 0 and
  // fail.
  clock->SetUtcNow(runtime::DateTime());
  clock->SetUtcOffset(std::chrono::hours(2));
  AnalyticsManager::LogAnalyticsMessage(std::make_shared<AnalyticsApplicationStart>());
  const Json start = AwaitEvents(1).at(0);
  // Losing the focus is what makes the manager send the end event; nothing is logged by hand for
  // it.
  runtime::Application::NotifyFocus(false);
  const Json end = AwaitEvents(2).at(1);

  const std::string installation =
      "device_id os memory_size device_type device_model language client_version";
  EXPECT_EQ(NamesOf(start), "timestamp " + installation + " eventName game");
  EXPECT_NEAR(start["timestamp"].get<double>(), 7'200'000, 1);
  EXPECT_EQ(start["eventName"], "ApplicationStart");
  EXPECT_EQ(start["game"], "lodge");
  // The end event puts the timestamp after the session length and writes it as a string, whereas
  // the start event begins with it and writes a number. Whoever reads the events has to cope with
  // both.
  EXPECT_EQ(NamesOf(end), installation + " session_length timestamp eventName game");
  EXPECT_TRUE(end["timestamp"].is_string());
  EXPECT_EQ(peer.Requests().at(0).Header("Content-Type"), "application/json");
  EXPECT_EQ(peer.Requests().at(0).Header("X-Client"), std::nullopt);
}

TEST_F(AnalyticsTest, WaitingEventsGoInOrderEvenWhenPostsFail) {
  AnalyticsManager& manager = Install();
  // Two events stay below the bundle count of 3, so no traffic may start until the loss of focus
  // adds ApplicationEnd as the third.
  manager.analyticsToBundleCount = 3;
  // Replaces the good answer set by Install. The first post already fails, so the second and third
  // events show that a failure neither holds up the queue nor puts the same event in front again.
  peer.Answer("/collector", {.status = 500});
  manager.logAnalyticsMessage(std::make_shared<LDGAnalyticsReturnedFromGame>());
  manager.logAnalyticsMessage(std::make_shared<LDGAnalyticsPurchaseGame>("store"));
  EXPECT_FALSE(runtime::Network::IsTrafficInFlight());

  runtime::Application::NotifyFocus(false);
  const auto events = AwaitEvents(3);
  EXPECT_EQ(NamesOf(events.at(0)), "deviceId eventName game");
  EXPECT_EQ(events.at(1)["storeURL"], "store");
  EXPECT_EQ(events.at(2)["eventName"], "ApplicationEnd");
  for (const services::Request& request : peer.Requests()) {
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.Header("Content-Type"), "application/json");
  }
}

TEST_F(AnalyticsTest, NothingIsPostedWithoutAManagerOrWhenSwitchedOff) {
  const auto event = std::make_shared<LDGAnalyticsReturnedFromGame>();
  AnalyticsManager::LogAnalyticsMessage(event);
  // The singleton hands out a manager that can be logged to even before one is installed.
  AnalyticsSingleton::getManager().logAnalyticsMessage(event);

  Install("AnalyticsEnabled=false\n");
  AnalyticsManager::LogAnalyticsMessage(event);
  runtime::Application::NotifyFocus(false);
  EXPECT_FALSE(runtime::Network::IsTrafficInFlight());
}

TEST_F(AnalyticsTest, ALeftSceneIsReportedWithItsFrameRateAndMemory) {
  Install();
  const auto useMemory = [&](std::uint64_t bytes) { device->memory.usedBytes = bytes; };
  useMemory(100'100'000);
  auto& metrics = Spawn<PerformanceMetrics>();
  // Plays one scene change in the order the metrics expect: memory is read before the unload,
  // after it, before the load and after the load, and the report is sent last. Usage grows by 1
  // million bytes in the unload and 10 million in the load, so each reading can be told from the
  // others.
  const auto change = [&](const std::string& from, const std::string& to) {
    RunFrames(5);
    auto start = std::make_shared<AnalyticsSceneChangeStart>(from, to);
    metrics.UpdateScenePreUnloadMemory();
    useMemory(device->memory.usedBytes + 1'000'000);
    metrics.UpdateScenePostUnloadMemory();
    metrics.UpdateNextScenePreLoadMemory();
    useMemory(device->memory.usedBytes + 10'000'000);
    metrics.UpdateScenePostLoadMemory();
    metrics.SendSceneChangeAnalytics(from, to, start);
    return start;
  };
  // Leaving the empty scene name brings no report: the first post to arrive is already the one for
  // leaving "First". The call is still needed, because it supplies that scene's memory reading
  // from before its load.
  change("", "First");
  const auto start = change("First", "Second");

  const Json report = AwaitEvents(1).at(0);
  EXPECT_EQ(report["LeavingScene"], "First");
  // The report carries the id of the start event, which lets the two be matched. The id is read
  // from that event's own body, for which a default manager is enough.
  EXPECT_EQ(report["sceneChangeId"],
            Json::parse(start->body(DefaultAnalyticsManager()))["sceneTransitionInstanceId"]);
  EXPECT_NEAR(report["averageFrameRate"].get<int>(), 60, 1);
  // In millions of bytes, the first change goes from 100.1 to 101.1 after the unload and 111.1
  // after the load; the second goes from 111.1 to 112.1 and 122.1. PreLoadMemory is 101.1 because
  // it dates from when "First" itself was loaded, while the other three belong to the change that
  // leaves it.
  EXPECT_THAT((std::vector<double>{report["PreLoadMemory"], report["PreUnloadMemory"],
                                   report["PostUnloadMemory"], report["PostLoadMemory"]}),
              ElementsAre(101.1, 111.1, 112.1, 122.1));
}

TEST_F(AnalyticsTest, ALowMemoryCleanUpIsReported) {
  SpawnService<MemoryWatchdog>();
  Install();
  // Frames pass between spawning and the notice, so that the watchdog and the manager are running
  // when memory gets low.
  RunFrames();
  runtime::Application::NotifyLowMemory();
  EXPECT_EQ(AwaitEvents(1).at(0)["eventName"], "memoryWarning");
}

TEST_F(AnalyticsTest, BodiesKeepTheirOwnForms) {
  struct Challenge : StandardAnalyticsMessage {
    Challenge() : StandardAnalyticsMessage("Challenge", {{"id", 7}}, "ldg") {}
  };
  const AnalyticsManager& manager = Install();
  Challenge challenge;
  // This kind of message sends its JSON percent-encoded, with the game first and the message's own
  // data at the end.
  EXPECT_THAT(challenge.body(manager), testing::StartsWith("%7B%22game%22%3A%22ldg%22"));
  EXPECT_THAT(challenge.body(manager), testing::EndsWith("%22id%22%3A7%7D"));
  // A key that the message already holds is refused rather than overwritten.
  EXPECT_THROW(challenge.updateData({{"game", "again"}}), ArgumentException);

  const AnalyticsOfflineGameResults results(2, 1, {{"A&B", 5}, {"C", 3}}, {{"k", 1}});
  // The message's name is joined to the configured address with no slash between them.
  EXPECT_EQ(results.url(manager), peer.Url("/collectorofflineGameResults"));
  // The form has room for four players whatever the number that took part; the empty places are
  // filled with NoPlayer and a score of -1. The & in a name becomes %26, since it would otherwise
  // start a new field.
  EXPECT_THAT(
      results.body(manager),
      testing::HasSubstr("&num_players=2&winning_player=1&p1_name=A%26B&p1_score=5&p2_name=C&p2_score=3"
                         "&p3_name=NoPlayer&p3_score=-1&p4_name=NoPlayer&p4_score=-1&timestamp="));
  // The padding signs at the end of the encoded data are escaped too, each = as %3D.
  EXPECT_THAT(results.body(manager), testing::EndsWith("&data=eyJrIjoxfQ%3D%3D"));

  EXPECT_EQ(NamesOf(Json::parse(AnalyticsFriendUpdate("FriendAdded", "me", "you").body(manager))),
            "eventName game clientOccured source_id environment target_id");
  EXPECT_THAT(NamesOf(Json::parse(AnalyticsMOTDTile("Shown", {.tileID = "1"}, "ldg").body(manager))),
              testing::EndsWith("clientVersion tileID displayPosition deviceId eventName game"));
}

TEST(AveragedPerformanceMetricTest, FoldsWindowsWithTheirExtremes) {
  AveragedPerformanceMetric window;
  // The average is 15 and both samples lie 5 away from it, so the variance is (25 + 25) / 2 = 25.
  // It divides by the number of samples; dividing by one less would give 50.
  window.Sample(10);
  window.Sample(20);
  EXPECT_EQ(window.Variance, 25);
  EXPECT_EQ(window.StdDev, 5);

  AveragedPerformanceMetric scene;
  // A whole window counts as one sample with its average of 15, but its extremes 10 and 20 are
  // carried over. Taking in just the average would give 15 for both Min and Max.
  scene.Sample(window);
  EXPECT_THAT((std::vector{scene.NumSamples, scene.Min, scene.RoundedAverage(), scene.Max}),
              ElementsAre(1, 10, 15, 20));
}

}  // namespace
