#include "platform/notifications/platform_notifications_source.h"
#include "platform_test.h"
#include "serialization/json/reflection_type_initializer.h"
#include "support/signed_in.h"

namespace {

using Source = platformCore::notifications::PlatformNotificationsSource;

const std::string kService = "/prod/notifications/v1/";

class NotificationsTest : public PlatformTest {
 protected:
  NotificationsTest() {
    hfi::core::data::ReflectionTypeInitializer::Initialize();
    UseTokenOf(player);
  }

  std::string notify() const { return services.Notify(player, "PBMTurnReady", {{"turnNumber", 3}}); }
  std::size_t count(const std::string& target) const { return services.Requests(kService + target).size(); }

  LocalServices services;
  TestPlayer player = services.Register("Ann");
  Source source{services.Url(kService), Source::NEVER_AUTO_ACKNOWLEDGE, "ldg"};
};

TEST_F(NotificationsTest, EachIsListedOnceUntilAcknowledged) {
  const std::string first = notify();
  source.Request();
  source.Request();
  Await([&] { return source.Initialized(); });
  EXPECT_TRUE(source.All().at(0)->Payload());

  const double start = Time::UnscaledNow();
  notify();
  Await([&] { return source.All().size() > 1; });
  EXPECT_GE(Time::UnscaledNow() - start, 10 - kFrameSeconds);
  EXPECT_EQ(source.All().size(), 2U);
  EXPECT_EQ(count("get?client=ldg"), 2U);

  source.Acknowledge(*source.All().at(0));
  Await([&] { return count("ack?notificationID=" + first + "&client=ldg") == 1; });
  source.AcknowledgeAll();
  Await([&] { return count("ackAll") == 1; });
  EXPECT_EQ(
      Fetch({.method = "GET", .target = services.Url(kService + "get"), .headers = player.Headers()}).body,
      "[]");
}

TEST_F(NotificationsTest, FailuresAndJunkOnlyDelayThem) {
  services.Fail(kService, 500, 1);
  source.Request();
  Await([&] { return !source.Loading(); });
  EXPECT_FALSE(source.Initialized());

  services.Answer(kService, {.body = "<html>"}, 1);
  source.Request();
  Await([&] { return source.Initialized(); });
  EXPECT_TRUE(source.All().empty());

  notify();
  services.Answer(kService, {.body = "[null]"}, 1);
  Await([&] { return source.All().size() == 1; });
}

TEST_F(NotificationsTest, TheyStayWithThePlayerTheyWereFetchedFor) {
  const TestPlayer bob = services.Register("Bob");
  const std::string annsTurn = notify();
  const std::string bobsTurn = services.Notify(bob, "PBMTurnReady", {{"turnNumber", 1}});
  const auto listed = [&] {
    std::vector<std::string> ids;
    for (const auto& notice : source.All())
      ids.push_back(notice->notificationID.ToString());
    return ids;
  };
  source.Request();
  Await([&] { return source.Initialized(); });

  // Signing out takes them away at once, and the next player's sign-in asks for theirs.
  PlatformProvider::ClearToken();
  RunFrames(1);
  EXPECT_FALSE(source.Initialized());
  UseTokenOf(bob);
  source.Request();
  Await([&] { return source.Initialized(); });
  EXPECT_THAT(listed(), testing::ElementsAre(bobsTurn));

  // A player who takes over at once has theirs fetched without asking.
  UseTokenOf(player);
  RunFrames(1);
  EXPECT_FALSE(source.Initialized());
  Await([&] { return source.Initialized(); });
  EXPECT_THAT(listed(), testing::ElementsAre(annsTurn));

  // An answer that comes after its player has gone is not the next one's.
  PlatformProvider::ClearToken();
  RunFrames(1);
  UseTokenOf(bob);
  source.Request();
  UseTokenOf(player);
  Await([&] { return source.Initialized(); });
  EXPECT_THAT(listed(), testing::ElementsAre(annsTurn));
}

TEST_F(NotificationsTest, NothingIsAskedWithoutATokenOrAnAddress) {
  Source unconfigured("", "ldg");
  unconfigured.Request();
  EXPECT_TRUE(unconfigured.Initialized());

  source.Request();
  Await([&] { return source.Initialized(); });
  PlatformProvider::ClearToken();
  EXPECT_FALSE(RunUntil([] { return false; }, 25));
  EXPECT_EQ(count("get"), 1U);
}

}  // namespace
