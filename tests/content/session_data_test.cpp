#include "content/achievements/achievement_statuses.h"
#include "content/cache/cached_data_provider.h"
#include "content/content.h"
#include "content/notifications/kest_notifications_source.h"
#include "content/notifications/notifications.h"
#include "serialization/scripted_session.h"
#include "serialization/serialization_test.h"

namespace {

using namespace hfi::core::achievements;
using namespace hfi::core::data::cache;
using namespace hfi::core::notifications;
using hfi::core::session::SessionProvider;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::SizeIs;

struct Words : NetworkMessageEvent, IMergeableMessage {
  void Describe(MemberList& members) override { members.Add("text", text); }

  std::shared_ptr<NetworkMessageEvent> MergeMessages(const Messages& messages) const override {
    auto merged = std::make_shared<Words>();
    for (const auto& message : messages) {
      merged->text += dynamic_cast<Words&>(*message).text;
    }
    return merged;
  }

  std::string text;
};

JsonValue Message(const std::string& name, const JsonValue& value) {
  return {{"name", name}, {"value", value}};
}

class SessionDataTest : public SerializationTest {
 protected:
  SessionDataTest() {
    content::Register();
    runtime::RegisterWireTypes<Words>();
    session.Initialize(peer);
    RunFrames();
  }

  void Receive(const std::string& name, const JsonValue& value) {
    peer->Receive(WithIds(Message(name, value).dump()));
    RunFrames(2);
  }

  std::shared_ptr<ScriptedSession> peer = std::make_shared<ScriptedSession>();
  SessionProvider& session = SpawnService<SessionProvider>();
};

class NotificationsTest : public SessionDataTest {
 protected:
  static JsonValue Notice(const std::string& id,
                          const std::string& payload = Message("Words", {{"text", "hi"}}).dump()) {
    return {{"notificationID", id}, {"payload", payload}, {"notificationType", "NoPopup"}};
  }
  void ReceiveList(const std::vector<JsonValue>& list) {
    Receive("NotificationsRequested", {{"notificationList", list}});
  }
  void KeepAll() { notifications.SetSource(std::make_shared<KestNotificationsSource>(session, nullptr)); }

  Notifications& notifications = Spawn<Notifications>();
};

TEST_F(NotificationsTest, EachIsListedOnceUntilAcknowledged) {
  EXPECT_FALSE(notifications.Initialized());
  KeepAll();
  notifications.Request();
  notifications.Request();
  Receive("Notification", Notice("@9"));
  EXPECT_THROW(notifications.All(), InvalidOperationException);

  ReceiveList({Notice("@1"), Notice("@2")});
  const auto listed = notifications.Version();
  Receive("Notification", Notice("@1"));
  EXPECT_EQ(notifications.Version(), listed);
  Receive("Notification", Notice("@3"));
  EXPECT_NE(notifications.Version(), listed);
  EXPECT_THAT(notifications.All(), SizeIs(3));

  const auto first = notifications.TryGet<Words>();
  EXPECT_EQ(first->notificationType, NotificationTypes::NoPopup);
  EXPECT_TRUE(notifications.Acknowledge(*first->Payload()));
  EXPECT_FALSE(notifications.Acknowledge(first->notificationID));
  notifications.Acknowledge(*first);
  notifications.AcknowledgeAll();
  notifications.AcknowledgeAll();
  Receive("Notification", Notice("@2"));
  EXPECT_THAT(notifications.All(), IsEmpty());
  EXPECT_THAT(peer->written,
              ElementsAre(R"({"name":"GetNotifications","value":{}})",
                          WithIds(R"({"name":"AcknowledgeNotification","value":{"notificationID":"@1"}})"),
                          R"({"name":"AcknowledgeAllNotifications","value":null})"));
}

TEST_F(NotificationsTest, ByDefaultEveryArrivalIsAcknowledged) {
  notifications.SetSource(std::make_shared<KestNotificationsSource>(session));
  ReceiveList({Notice("@1"), Notice("@1")});
  EXPECT_THAT(notifications.All(), IsEmpty());
  EXPECT_THAT(peer->written, SizeIs(2));
}

TEST_F(NotificationsTest, ADisconnectForgetsEverything) {
  KeepAll();
  ReceiveList({Notice("@1")});
  peer->Close({});
  RunFrames(2);
  EXPECT_FALSE(notifications.Initialized());

  peer = std::make_shared<ScriptedSession>();
  session.Initialize(peer);
  ReceiveList({Notice("@1")});
  EXPECT_THAT(notifications.All(), SizeIs(1));
}

TEST_F(NotificationsTest, AnUnreadablePayloadCostsNeitherItsNotificationNorTheList) {
  const JsonValue text{Notice("@1", "{not json"), Notice("@2", "42"), Notice("@3")};
  const auto list = JSON::Deserialize<NotificationList>(WithIds(text.dump())).value();

  EXPECT_THAT(log.TakeErrors(), SizeIs(2));
  EXPECT_EQ(list.at(0)->RawPayload(), "{not json");
  EXPECT_EQ(list.at(0)->Payload(), nullptr);
  EXPECT_EQ(list.at(1)->Payload(), nullptr);
  EXPECT_NE(list.at(2)->Payload(), nullptr);
}

struct MemoryCache : Component, IDataCacheRepository {
  bool Enabled() const override { return enabled; }
  void SetEnabled(bool value) override { enabled = value; }
  ErrorInfo Write(const ChecksumDiff& diff) override {
    ChecksumDiffUtil::ApplyDiff(stored, diff);
    return writeResult;
  }
  CacheRead<StringMap> GetChecksums(const std::string&) override {
    return {ChecksumDiffUtil::GetChecksums(stored)};
  }
  CacheRead<ChecksumDiff> GetCachedDiff(const std::string&) override { return {stored}; }
  ErrorInfo Clear() override { return {}; }
  ErrorInfo Clear(const std::string&) override { return {}; }

  bool enabled = true;
  ErrorInfo writeResult;
  ChecksumDiff stored;
};

/// Notes the text of each delivered message and the code of each failure.
struct Outcomes : Object, hfi::core::errorInfo::IHandleErrorInfo {
  void Handle(const ErrorInfo& error) override { seen.push_back(std::to_string(error.Code)); }
  void OnWords(const Words& words) { seen.push_back(words.text); }

  std::vector<std::string> seen;
};

class CachedDataTest : public SessionDataTest {
 protected:
  CachedDataTest() {
    SpawnService<CachedDataProvider>().ErrorHandler = outcomes;
    session.AddListener<Words>(outcomes.get(), &Outcomes::OnWords);
  }

  /// Each letter is a group whose data is that letter; a capital deletes the group.
  void ReceiveDiff(const std::string& groups, const JsonValue& xOfY = nullptr) {
    JsonValue entries = JsonValue::array();
    for (const char letter : groups) {
      const std::string group(1, static_cast<char>(std::tolower(letter)));
      entries.push_back({{"group", group},
                         {"checksum", std::isupper(letter) ? "Deleted" : "sum"},
                         {"data", Message("Words", {{"text", group}})}});
    }
    Receive("ChecksumDiff", {{"dataType", "T"}, {"checksumDiffs", entries}, {"xOfY", xOfY}});
  }
  void ReceiveMatch() { Receive("ChecksumMatch", {{"dataType", "T"}}); }

  MemoryCache& cache = SpawnService<MemoryCache>();
  std::shared_ptr<Outcomes> outcomes = std::make_shared<Outcomes>();
};

TEST_F(CachedDataTest, ConsumersAlwaysGetTheWholeData) {
  ReceiveDiff("c", {2, 2});
  ReceiveDiff("a", {0, 2});
  ReceiveDiff("b", {1, 2});
  ReceiveDiff("d");
  ReceiveMatch();
  EXPECT_THAT(outcomes->seen, ElementsAre("abc", "abcd", "abcd"));

  struct GetWords : CacheableDataRequest {
    GetWords() : CacheableDataRequest("T") {}
  };
  EXPECT_THAT(JSON::ToJSON(GetWords()), HasSubstr(R"("optionalChecksums":{"a":"sum","b":"sum")"));
}

TEST_F(CachedDataTest, DeletedGroupsLeaveTheCacheAndTheMessage) {
  ReceiveDiff("abc");
  ReceiveDiff("AbD", {0, 1});
  ReceiveDiff("Bd", {1, 1});
  ReceiveMatch();
  ReceiveDiff("Cd");
  ReceiveDiff("D");
  cache.enabled = false;
  ReceiveDiff("Ab");
  ReceiveDiff("A");
  EXPECT_THAT(outcomes->seen, ElementsAre("abc", "cd", "cd", "d", "104", "b", "104"));
}

TEST_F(CachedDataTest, FailuresReachTheHandlerAndDeliverNothing) {
  ReceiveMatch();
  Receive("GetChecksummedDataError", {{"dataType", "T"}, {"reason", "busy"}});
  ReceiveDiff("a", {0, 1});
  ReceiveDiff("b", {0, 1});
  ReceiveDiff("x");
  ReceiveDiff("x", {2, 1});
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("out of range")));
  ReceiveDiff("c", {1, 1});
  cache.writeResult = 102;
  ReceiveDiff("d");
  cache.enabled = false;
  ReceiveMatch();
  EXPECT_THAT(outcomes->seen, ElementsAre("103", "201", "202", "203", "bc", "102", "101"));
}

using AchievementsTest = SerializationTest;

TEST_F(AchievementsTest, StatusesFollowProgressBetweenInitializeAndClear) {
  const auto wire = JSON::Deserialize<SerializableAchievement>(
                        WithIds(R"({"achievementID":"@1","name":{"id":"first.win"},"attributes":[]})"))
                        .value();
  const AchievementID id = wire.achievementID;
  const auto definition = std::make_shared<AchievementComponent>(id, wire.name, wire.attributes);
  auto& statuses = Spawn<AchievementStatuses>();
  EXPECT_THROW(statuses.ProgressAchievement(id, 1), InvalidOperationException);

  statuses.Initialize({{id, std::make_shared<MutableAchievementStatus>(definition, 1, 10)}});
  EXPECT_THAT([&] { statuses.Initialize({}); },
              testing::ThrowsMessage<InvalidOperationException>(testing::StrEq(
                  TypeOf<AchievementStatuses>().FullName() + ":AchievementStatuses already initialized.")));
  const auto status = statuses.All()[id];
  statuses.ProgressAchievement(id, 3);
  const auto progressed = status->Version();
  statuses.ProgressAchievement(id, 3);
  EXPECT_EQ(status->Version(), progressed);
  EXPECT_EQ(status->Previous(), 1);
  EXPECT_FALSE(status->IsCompleted());

  statuses.CompleteAchievement(id);
  EXPECT_NE(status->Version(), progressed);
  EXPECT_EQ(status->Previous(), 3);
  EXPECT_TRUE(status->IsCompleted());
  EXPECT_THROW(statuses.CompleteAchievement(AchievementID::New()), KeyNotFoundException);
  statuses.Clear();
  EXPECT_THROW(statuses.All(), InvalidOperationException);
}

}  // namespace
