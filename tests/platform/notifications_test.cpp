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
