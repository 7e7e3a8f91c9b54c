/*
 * Checks a localization database directly and through the static lookups of L, which read from it
 * once the fixture has set it as their localizer. The fixture opens the database and stores three
 * texts, one of them with a broken placeholder, before a test body runs. The tests then change,
 * close or damage the database and look at what the lookups give back, what is logged and what is
 * left on disk.
 */
#include "storage/localization/localization_db.h"

#include "foundation/error_codes.h"
#include "foundation/text/l.h"
#include "foundation/text/localized_string.h"
#include "runtime/device/application.h"
#include "storage/database_test.h"

namespace {

using namespace hfi::core::sqlite;
using namespace hfi::core::sqlite::localization;
using namespace testing;

class LocalizationDBTest : public DatabaseTest {
 protected:
  LocalizationDBTest() {
    Open(*db);
    db->SetPairs({{"menu.title", "The Lodge"}, {"menu.score", "{0} of {1}"}, {"broken", "{0"}});
    L::SetLocalizer(db);
  }

  std::shared_ptr<LocalizationDB> db = std::make_shared<LocalizationDB>();
};

TEST_F(LocalizationDBTest, WritesTheAgreedFile) {
  // The stored version reads 4 while the config asks for schema version 3, so the file does not
  // hold the config's number as it stands.
  EXPECT_EQ(db->GetPragma("user_version"), "4");
  EXPECT_THAT(Query(*db, "SELECT key || '=' || value FROM TableVersions ORDER BY rowid"),
              ElementsAre("TableVersions=1", "Checksums=1", "Lookup=1"));
}

TEST_F(LocalizationDBTest, LooksUpInLowerCaseAndFormatsWhatItCan) {
  EXPECT_EQ(L::LT("Menu.Title"), "The Lodge");
  // A miss gives back the key as it was passed, with its capitals, not the lower-case form used
  // for the lookup.
  EXPECT_EQ(L::LT("Menu.Missing"), "Menu.Missing");
  EXPECT_EQ(L::LT("menu.score", 3, 5), "3 of 5");
  // Without arguments the text is not formatted, so its placeholders stay visible.
  EXPECT_EQ(L::LT("menu.score"), "{0} of {1}");

  std::string text;
  // A text that cannot be formatted still counts as found: the caller gets it raw, and the log
  // gets a warning.
  EXPECT_TRUE(L::TryLocalize("broken", text, 3));
  EXPECT_EQ(text, "{0");
  EXPECT_THAT(log.Lines(runtime::LogType::Warning), ElementsAre("Unable to format {0 with args 3"));
}

TEST_F(LocalizationDBTest, ShownTextsFollowEveryChange) {
  const Tessel::utils::localization::LocalizedString title("menu.title");
  EXPECT_EQ(title.DisplayText(), "The Lodge");
  db->SetPairs({{"menu.title", "Die Hütte"}});
  EXPECT_EQ(title.DisplayText(), "Die Hütte");

  db->SetDisabled(true);
  EXPECT_EQ(title.DisplayText(), "menu.title");
  // Disabling affects what is shown, not what is stored, so Has still finds the row.
  EXPECT_TRUE(db->Has("MENU.TITLE"));
  db->SetDisabled(false);

  db->RemoveKeys({"menu.title"});
  EXPECT_EQ(title.DisplayText(), "menu.title");
}

TEST_F(LocalizationDBTest, PrefixesAreLiteralButIgnoreCase) {
  // Taken as a LIKE pattern, A_B would match axb.2 as well as a_b.1, and a%b would match all four
  // keys.
  db->SetPairs({{"a_b.1", ""}, {"axb.2", ""}, {"a%b.3", ""}, {"a\\b.4", ""}});
  for (const auto& [prefix, key] :
       {std::pair{"A_B", "a_b.1"}, {"axb%", "axb.2"}, {"a%b", "a%b.3"}, {"a\\", "a\\b.4"}}) {
    std::vector<std::string> keys;
    EXPECT_TRUE(db->GetKeysWithPrefix(prefix, keys));
    EXPECT_THAT(keys, ElementsAre(key)) << prefix;
  }
}

TEST_F(LocalizationDBTest, ABatchStopsAtItsFirstFailureAndShowsWhatItWrote) {
  RefuseKey(*db, "Lookup", "two");
  // Asking before the write means that a remembered miss would make the later check for the same
  // key fail.
  EXPECT_FALSE(db->Has("one"));
  hfi::core::ErrorInfo error;
  db->SetPairs({{"one", "1"}, {"two", "2"}, {"three", "3"}}, error);

  EXPECT_EQ(error.Code, ResultErrorCodes::RESULT_ERROR);
  // 19 is SQLite's code for a broken constraint, which is how a trigger's RAISE arrives.
  EXPECT_THAT(log.TakeErrors(), Contains("LocalizationDB.SetPairs - Unhandled SQLite3 error 19 (refused)"));
  EXPECT_TRUE(db->Has("one"));
  // The batch is not rolled back: "one" was written before the refusal and stays, while "three"
  // comes after it and is not tried.
  EXPECT_FALSE(db->Has("three"));
}

TEST_F(LocalizationDBTest, ClearForgetsChecksumsButNotTexts) {
  db->SetChecksums({{"base", "c0ffee"}});
  EXPECT_THAT(db->GetChecksums(), ElementsAre(Pair("base", "c0ffee")));
  db->Clear();
  EXPECT_THAT(db->GetChecksums(), IsEmpty());
  EXPECT_TRUE(db->Has("menu.title"));
  db->ClearAndDeleteKeys();
  EXPECT_FALSE(db->Has("menu.title"));
}

TEST_F(LocalizationDBTest, FindsNothingWhileClosedAndLetsGoOfItsFile) {
  device->PlayPhone();
  // The second round shows that closing and reopening can be repeated on the same object.
  for (int round = 0; round < 2; ++round) {
    db->Close();
    EXPECT_FALSE(db->Has("menu.title"));
    EXPECT_EQ(L::LT("menu.title"), "menu.title");
    Open(*db);
    EXPECT_EQ(L::LT("menu.title"), "The Lodge");
  }

  LocalizationDB unopened;
  // On a database that was never opened, Clear and CloseAndDelete do nothing visible, but
  // ClearAndDeleteKeys throws.
  unopened.Clear();
  EXPECT_THAT([&] { unopened.ClearAndDeleteKeys(); },
              ThrowsMessage<InvalidOperationException>(StrEq("Connection not initialized")));
  unopened.CloseAndDelete();
  EXPECT_FALSE(unopened.Has("menu.title"));
}

TEST_F(LocalizationDBTest, DamageFoundByALookupDeletesTheFileAndQuits) {
  Damage(*db, "Lookup");
  // Opening without the integrity check does not notice the spoiled page; the first lookup does.
  Open(*db);
  EXPECT_EQ(L::LT("menu.title"), "menu.title");
  EXPECT_EQ(L::LT("menu.score"), "menu.score");

  // Two lookups ran, yet the corruption is logged once, so the second one does not start the
  // handling again.
  EXPECT_THAT(log.TakeErrors(), Contains("DB LocalizationDB corrupt, forcing restart").Times(1));
  EXPECT_FALSE(std::filesystem::exists(config.path));
  EXPECT_TRUE(runtime::Application::HasQuit());
}

TEST_F(LocalizationDBTest, DamageFoundByTheCheckGivesAWorkingNewFile) {
  Damage(*db, "Lookup");
  // The check replaces the file during Init, so the same object can be written to straight
  // afterwards.
  db->InitWithIntegrityCheck(config, Locking::Normal);
  EXPECT_THAT(log.TakeErrors(), Contains("DB LocalizationDB failed integrity check, recreating"));

  db->SetPairs({{"menu.title", "Anew"}});
  EXPECT_EQ(L::LT("menu.title"), "Anew");
}

}  // namespace
