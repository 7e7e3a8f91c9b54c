/*
 * Plays the server's side of a localization exchange through a scripted session and stores the
 * results in a real database file. A request carries the locale and the checksums already stored;
 * the answer carries releases whose texts and checksums go into the database, and failures reach
 * the error handler as codes. Session work happens in frames, so a test has to run frames before
 * it looks at the result.
 */
#include "storage/localization/localization_provider.h"

#include "serialization/json/reflection_type_initializer.h"
#include "serialization/scripted_session.h"
#include "serialization/session/session_provider.h"
#include "storage/database_test.h"
#include "storage/localization/text_localization.h"

namespace {

using namespace Tessel::utils::localization::service;
using namespace testing;
using hfi::core::session::SessionProvider;

// The capitals in the first key and the line break tag in its text are there to be converted: the
// text is later found under menu.title with a newline in it.
constexpr const char* kTwoReleases = R"({
    "base": {"md5": "aa", "localizationList": [{"key": "Menu.TITLE", "value": "Deux<br>lignes"}]},
    "extra": {"md5": "bb", "localizationList": [{"key": "extra", "value": "En plus"}]}})";

struct CodeRecorder : hfi::core::errorInfo::IHandleErrorInfo {
  void Handle(const ErrorInfo& error) override {
    // The handler may also be given results that did not fail; leaving them out lets an empty list
    // mean that nothing failed.
    if (error.Failed()) {
      codes.push_back(error.Code);
    }
  }
  std::vector<int> codes;
};

class LocalizationProviderTest : public DatabaseTest {
 protected:
  LocalizationProviderTest() {
    hfi::core::data::ReflectionTypeInitializer::Initialize();
    Open(db);
    session.Initialize(peer);
    provider.SetErrorHandler(failures);
  }

  void receive(const std::string& releases) {
    // A session that was just initialized needs frames before it takes part in the exchange; the
    // second run lets the message be handled.
    RunFrames();
    peer->Receive(R"({"name":"AllLocalizationReleases","value":{"version":"v2","releases":)" + releases +
                  "}}");
    RunFrames();
  }

  std::shared_ptr<ScriptedSession> peer = std::make_shared<ScriptedSession>();
  std::shared_ptr<CodeRecorder> failures = std::make_shared<CodeRecorder>();
  SessionProvider& session = SpawnService<SessionProvider>();
  // The provider is spawned while this database is still closed, since the constructor body opens
  // it after the members are built.
  SqliteLocaleRepository::LocalizationDB& db = *SpawnService<SqliteLocaleRepository>().LocaleDB();
  LocalizationProvider& provider = SpawnService<LocalizationProvider>();
};

TEST_F(LocalizationProviderTest, StoresReleasesAndNamesThemInTheNextRequest) {
  TextLocalization::SetCurrentLocale(TextLocalization::Locale::fr_FR);
  provider.Request();
  // A request made before the session has had its frames writes nothing and does not throw.
  EXPECT_THAT(peer->written, IsEmpty());
  RunFrames();
  provider.Request();
  EXPECT_THAT(
      peer->written,
      ElementsAre(R"({"name":"GetAllLocalizationReleases","value":{"locale":"fr_FR","keyedChecksums":{}}})"));

  receive(kTwoReleases);
  EXPECT_TRUE(provider.Initialized());
  EXPECT_EQ(db.Localize("menu.title"), "Deux\nlignes");
  // An empty answer is no failure once texts are stored; with an empty database the same answer is
  // reported.
  receive("{}");
  EXPECT_THAT(failures->codes, IsEmpty());

  peer->Close(hfi::core::kestServer::DisconnectReasons::Timeout);
  RunFrames();
  EXPECT_THROW(provider.Request(), InvalidOperationException);
  // The new peer starts with nothing written, and the checksums in its first request come from the
  // database, not from the lost session.
  peer = std::make_shared<ScriptedSession>();
  session.Initialize(peer);
  provider.Request();
  EXPECT_THAT(peer->written, ElementsAre(HasSubstr(R"("keyedChecksums":{"base":"aa","extra":"bb"})")));
}

TEST_F(LocalizationProviderTest, NothingSentAndNothingStoredMeansAnUnsupportedLocale) {
  receive("{}");
  EXPECT_THAT(failures->codes, ElementsAre(2700200));
  // The failure does not hold the provider back: it counts as initialized and has taken over the
  // version.
  EXPECT_TRUE(provider.Initialized());
  EXPECT_EQ(provider.Version, "v2");
}

TEST_F(LocalizationProviderTest, AFailedReleaseKeepsAllChecksumsOut) {
  // The refused key is in lower case because Menu.TITLE is stored that way.
  RefuseKey(db, "Lookup", "menu.title");
  receive(kTwoReleases);
  EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("refused")));
  EXPECT_THAT(failures->codes, ElementsAre(2700001));
  // Not even "extra" keeps its checksum, although the trigger does not refuse its text.
  EXPECT_THAT(db.GetChecksums(), IsEmpty());
}

TEST_F(LocalizationProviderTest, AMalformedReleaseIsLoggedAndLeavesNoTransactionOpen) {
  receive(R"({"bad": {"md5": "cc", "localizationList": [{"value": "No key"}]}})");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(EndsWith("Releases(1)"), StartsWith("  release: bad,"), _));
  EXPECT_TRUE(provider.Initialized());

  // SQLite does not nest transactions, so one left open by the malformed release would make this
  // second answer fail.
  receive(kTwoReleases);
  EXPECT_THAT(db.GetChecksums(), SizeIs(2));
}

TEST_F(LocalizationProviderTest, DamageFoundWhileWritingIsReported) {
  Damage(db, "Lookup");
  // Opening succeeds despite the damage, which comes to light when the releases are written.
  Open(db);
  receive(kTwoReleases);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(_, "DB LocalizationDB corrupt, forcing restart"));
  // Corruption has its own code, different from the 2700001 of a refused write.
  EXPECT_THAT(failures->codes, ElementsAre(2700011));
}

}  // namespace
