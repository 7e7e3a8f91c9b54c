#include <thread>

#include "platform/social/social_service.h"
#include "platform_test.h"

namespace {

using namespace hfi::core::platform::websocket;
using namespace hfi::core::social;
using testing::ElementsAre;

using PlatformModels = PlatformTest;

RosterEntry Friend(const std::string& name, bool online) {
  RosterEntry entry;
  entry.accountID = name;
  entry.username = name + "+0001";
  entry.online = online;
  return entry;
}

TEST_F(PlatformModels, FriendsStaySortedAndCounted) {
  auto& friends = provider->Friends();
  std::vector<std::string> updates;
  const Subscription watch = friends.OnUpdated.Subscribe([&] {
    std::string text = std::to_string(friends.OnlineFriends());
    for (const RosterEntry& entry : friends.All()) {
      text += " " + entry.ScreenName();
    }
    updates.push_back(text);
  });

  friends.UpdateFriends({Friend("Zoe", false), Friend("Émile", false), Friend("ada", false)});
  friends.AddFriend(Friend("Zoe", true));
  friends.RemoveFriend({});
  friends.Clear();
  EXPECT_THAT(updates, ElementsAre("0 ada Émile Zoe", "1 Zoe ada Émile", "0"));
}

TEST_F(PlatformModels, TheDispatcherServesExactClassesInOrderUntilDisposedOf) {
  struct Louder : incoming::Pong {};
  struct Listener : Object {
    void Hear(const incoming::Pong& pong) { heard.push_back(pong.time); }
    std::vector<std::int64_t> heard;
  } listener;

  const auto dispatcher = std::make_shared<TypedMessageDispatcher>();
  dispatcher->AddHandler<incoming::Pong>(&listener, &Listener::Hear);
  dispatcher->AddHandler<incoming::Pong>(&listener, &Listener::Hear);
  const RoutineHandle dispatching = Start(dispatcher->DispatchMessages());
  std::jthread([&] {
    for (const int time : {1, 2}) {
      auto pong = std::make_shared<incoming::Pong>();
      pong->time = time;
      dispatcher->QueueMessage(pong);
      dispatcher->QueueMessage(std::make_shared<Louder>());
    }
  }).join();
  RunFrames();
  EXPECT_THAT(listener.heard, ElementsAre(1, 2));

  dispatcher->Dispose();
  RunFrames();
  EXPECT_FALSE(dispatching.IsRunning());
  EXPECT_THROW(dispatcher->QueueMessage(std::make_shared<Louder>()), InvalidOperationException);
}

TEST_F(PlatformModels, AnAchievementIsReportedUntilItIsConfirmed) {
  auto& social = SpawnService<SocialServiceProvider>();
  social.UnlockAchievement("early");
  social.Reinitialize();
  social.ReportProgress("half", 50);
  device->acceptsAchievements = false;
  social.UnlockAchievement("win");
  EXPECT_FALSE(social.IsCompleted("win") || social.IsCompleted("half") ||
               device->achievements.contains("early"));

  device->acceptsAchievements = true;
  social.UnlockAchievement("win");
  EXPECT_EQ(device->achievements.erase("win"), 1U);
  social.UnlockAchievement("win");
  EXPECT_FALSE(device->achievements.contains("win"));
}

TEST_F(PlatformModels, TheAchievementsButtonDecidesOnceTheProviderIsReady) {
  auto& social = SpawnService<SocialServiceProvider>();
  social.UserLoggedIn = true;
  const auto addButton = [](runtime::RuntimePlatform platform) -> AchievementsButton& {
    SceneObject& holder = SceneObject::Create("Achievements");
    holder.SetActive(false);
    auto& button = holder.AddComponent<AchievementsButton>();
    button.platforms = {platform};
    button.enabledObject = holder.CreateChild("Button");
    holder.SetActive(true);
    return button;
  };
  auto& here = addButton(device->system.platform);
  auto& elsewhere = addButton(runtime::RuntimePlatform::Android);
  EXPECT_FALSE(here.enabledObject->ActiveSelf());

  social.Reinitialize();
  RunFrames();
  social.UserLoggedIn = false;
  RunFrames();
  EXPECT_TRUE(here.enabledObject->ActiveSelf());
  EXPECT_FALSE(elsewhere.enabledObject->ActiveSelf());
  here.Event_ViewAchievements();
  EXPECT_EQ(device->achievementScreensShown, 1);
}

}  // namespace
