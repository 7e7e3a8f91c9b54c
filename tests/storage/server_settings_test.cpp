/*
 * Checks settings that live on the server as one map of numbers in an attribute of the account. A
 * definition reads its key from that map or falls back to its default; changes are gathered within
 * a frame and sent as a whole map. A save is settled when the server reports the map it now holds,
 * which Report plays. Tests therefore set a value, run frames, report, and then look at the
 * returned save.
 */
#include "serialization/scripted_session.h"
#include "serialization/serialization_test.h"
#include "serialization/session/session_provider.h"
#include "storage/account/kest_account_source.h"
#include "storage/settings/server/server_setting.h"

namespace {

using namespace hfi::core::account;
using namespace hfi::core::settings::serverSettings;
using hfi::core::session::SessionProvider;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class ServerSettingsTest : public SerializationTest {
 protected:
  ServerSettingsTest() {
    RegisterAccountMessages();
    accounts.SetSource(std::make_shared<KestAccountSource>(accounts, session));
    SpawnService<storage::KestServerSettingStorage>();
    // The peer needs its answer to the login before the session starts, because the account is
    // made from it.
    peer->authentication = hfi::core::kestServer::AuthenticationResult::FromMessage(JSON::Deserialize<
                                                                                    NetworkMessageEvent>(WithIds(
        R"({"name":"AuthenticationSuccessful","value":{"account":{"username":"wren","accountID":"@1"}}})")));
    session.Initialize(peer);
    RunFrames();
  }

  // Replaces the whole map, so a key left out of the settings is gone from the account. The digit
  // selects the account that the message is meant for.
  void Report(const SettingsMap& settings, char account = '1') {
    peer->Receive(WithIds(fmt::format(
        R"({{"name":"AccountPropertiesUpdated","value":{{"accountID":"@{}","attributes":[{{"name":{},"value":{}}}]}}}})",
        account, Tessel::RQAttributes::AccountSettings.Key(), JSON::ToJSON(settings))));
    RunFrames(2);
  }

  std::shared_ptr<ScriptedSession> peer = std::make_shared<ScriptedSession>();
  SessionProvider& session = SpawnService<SessionProvider>();
  AccountProvider& accounts = SpawnService<AccountProvider>();
  BoolServerSettingDefinition hints{4, false};
  BoolServerSettingDefinition sounds{5, false};
};

TEST_F(ServerSettingsTest, TheAccountFollowsItsSessionAndRefusesAnothersMessages) {
  EXPECT_EQ(accounts.Account()->Username(), "wren");
  Report({{4, 1}}, '2');
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("AccountID does not match.")));
  // Key 5 holds 9, which reads as true just as 1 does. Key 4 is absent, so hints shows its
  // default, which also proves that the refused map left nothing behind.
  Report({{5, 9}});
  EXPECT_FALSE(hints.Get());
  EXPECT_TRUE(sounds.Get());

  session.Terminate(hfi::core::kestServer::DisconnectReasons::Timeout);
  RunFrames();
  EXPECT_FALSE(accounts.Initialized());
  // Without an account, reading throws instead of giving the default.
  EXPECT_THROW(sounds.Get(), InvalidOperationException);
}

TEST_F(ServerSettingsTest, ARemovalByKeyOrByAttributeChangesTheAccountAndWhatWasClonedFromIt) {
  Report({{4, 1}});
  const auto account = accounts.Account();
  // The clone is made before the removals, so that a change reaching it through shared attributes
  // can be seen.
  const auto clone = std::static_pointer_cast<AccountComponent>(account->Clone());
  const auto& settings = Tessel::RQAttributes::AccountSettings;
  EXPECT_TRUE(clone->GetAttribute(settings)->Value());
  const std::uint64_t version = account->Version();
  peer->Receive(WithIds(R"({"name":"AccountPropertyRemoved2","value":{"accountID":"@1","attribute":999}})"));
  RunFrames();
  // Removing a key that the account does not hold still raises the version.
  EXPECT_EQ(account->Version(), version + 1);

  peer->Receive(WithIds(R"({"name":"AccountPropertyRemoved","value":{"accountID":"@1"}})"));
  RunFrames();
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Attribute is null.")));
  peer->Receive(WithIds(fmt::format(
      R"({{"name":"AccountPropertyRemoved","value":{{"accountID":"@1","attribute":{{"name":{},"value":{}}}}}}})",
      settings.Key(), JSON::ToJSON(SettingsMap{{4, 1}}))));
  RunFrames();
  // The version rose for the first and the last message, but not for the one without an attribute.
  EXPECT_EQ(account->Version(), version + 2);
  EXPECT_FALSE(account->GetAttribute(settings)->Value());
  EXPECT_FALSE(clone->GetAttribute(settings)->Value());
}

TEST_F(ServerSettingsTest, ATranslatorNamesTheFirstArgumentThatIsMissing) {
  const auto storage = storage::ServerSettingStorage::Find();
  const std::function<bool(int)> fromStorage = [](int stored) { return stored != 0; };
  const std::function<int(const bool&)> toStorage = [](bool value) { return value ? 1 : 0; };
  const struct {
    Ref<storage::ServerSettingStorage> storage;
    std::function<bool(int)> fromStorage;
    std::function<int(const bool&)> toStorage;
    std::string missing;
  } cases[] = {{nullptr, nullptr, nullptr, "storage"},
               {storage, nullptr, nullptr, "fromStorage"},
               {storage, fromStorage, nullptr, "toStorage"}};
  // Each case fills in one more argument than the case before, and the error has to name the first
  // one that is still null.
  for (const auto& [storage, from, to, missing] : cases) {
    try {
      const ServerSettingTranslator<bool> translator(storage, from, to);
      ADD_FAILURE() << missing << " was not missed";
    } catch (const ArgumentNullException& error) {
      EXPECT_EQ(error.ParameterName(), missing);
    }
  }
}

TEST_F(ServerSettingsTest, ChangesOfOneFrameTravelTogetherAndSucceedWhenEchoed) {
  // Setting the value that already holds gives the shared no-op save and adds nothing to the
  // batch.
  EXPECT_EQ(hints.Set(false), ServerSetting<bool>::SaveNOOP);
  const auto first = hints.Set(true);
  const auto second = sounds.Set(true);
  RunFrames(2);
  EXPECT_THAT(peer->written, ElementsAre(R"({"name":"SetAccountSettings","value":{"settings":)" +
                                         JSON::ToJSON(SettingsMap{{4, 1}, {5, 1}}) + "}}"));
  // Being sent is not enough; the save stays open until the server answers.
  EXPECT_FALSE(first->Completed());

  // The keys come back in another order, which must not matter when the maps are compared.
  Report({{5, 1}, {4, 1}});
  EXPECT_TRUE(first->Success() && second->Success());
}

TEST_F(ServerSettingsTest, ADeletionSendsTheMapWithoutItsKeyAndAnotherAccountReadsItsOwn) {
  Report({{4, 1}, {5, 1}});
  hints.SetWithoutSave(false);
  hints.Revert();
  // After the revert there is nothing to send, so the save succeeds at once and no message
  // follows.
  EXPECT_TRUE(hints.Save()->Success());
  RunFrames(2);
  EXPECT_THAT(peer->written, IsEmpty());

  const auto deleted = hints.Delete();
  RunFrames(2);
  // The message has no command for deletion: it carries the rest of the map, here just key 5.
  EXPECT_THAT(peer->written, ElementsAre(HasSubstr(JSON::ToJSON(SettingsMap{{5, 1}}))));
  // The default applies before the server has answered.
  EXPECT_FALSE(hints.Get());
  Report({{5, 1}});
  EXPECT_TRUE(deleted->Success());

  EXPECT_TRUE(sounds.Get());
  const auto version = sounds.Version();
  accounts.Initialize(*JSON::Deserialize<SerializableAccount>(
      WithIds(fmt::format(R"({{"username":"ash","accountID":"@2","attributes":[{{"name":{},"value":{}}}]}})",
                          Tessel::RQAttributes::AccountSettings.Key(), JSON::ToJSON(SettingsMap{{5, 0}})))));
  EXPECT_FALSE(sounds.Get());
  // The version has to change with the account, or a reader that compares versions would keep the
  // first account's value.
  EXPECT_NE(sounds.Version(), version);
}

// A server turns a change down by answering with the map that it keeps, here the one the account holds.
TEST_F(ServerSettingsTest, ARefusedChangeStaysLocalAndIsSentAgain) {
  Report({{4, 0}});
  const auto refused = hints.Set(true);
  RunFrames();
  // The account already holds this map, so the save must be settled by the answer itself and not
  // by a change in the attribute.
  Report({{4, 0}});
  EXPECT_TRUE(refused->Completed() && !refused->Success());
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Could not save AccountSettings."));
  EXPECT_TRUE(hints.Get());

  // The value already reads true, but the server has not accepted it, so this is no no-op and goes
  // out a second time.
  hints.Set(true);
  RunFrames();
  EXPECT_THAT(peer->written, SizeIs(2));
}

TEST_F(ServerSettingsTest, ABatchWithoutAnAccountFailsAndLaterOnesStillGoOut) {
  const auto orphan = hints.Set(true);
  const auto account = accounts.Account();
  // The account goes after the change was queued but before the frame that would send it. The
  // local copy of the pointer allows it to be put back later.
  accounts.Clear();
  RunFrames();
  EXPECT_TRUE(orphan->Completed() && !orphan->Success());
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("AccountSettings not available.")));
  EXPECT_THAT(peer->written, IsEmpty());

  accounts.SetAccount(account);
  accounts.SetInitialized(true);
  sounds.Set(true);
  RunFrames();
  // One message shows that the failed batch neither blocks the next one nor is sent late beside
  // it.
  EXPECT_THAT(peer->written, SizeIs(1));
}

}  // namespace
