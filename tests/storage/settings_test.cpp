/*
 * Runs the settings registries, the value cache beneath them and the preference store against each
 * other, with RuntimeTest supplying a scratch folder and a captured log. A test usually writes a
 * configuration or raw stored values first, then reaches the settings through Prefs() or
 * LodgePrefs(), and at last looks at the store under the exact key expected. That order matters,
 * because values planted in the store are meant to be found by the first read. Restarting within a
 * test shows what survives from one run to the next.
 */
#include "runtime/core/unicode.h"
#include "runtime/crypto/encoding.h"
#include "runtime/device/application.h"
#include "runtime/device/files.h"
#include "runtime/device/preferences.h"
#include "storage/account/account_provider.h"
#include "storage/settings/lodge_prefs.h"
#include "storage/settings/prefs.h"
#include "storage/settings/setting_cache.h"
#include "support/runtime_test.h"

namespace {

using namespace hfi::core::settings;
using namespace playerPrefs::definitions;
using hfi::core::account::AccountProvider;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using testing::StrEq;
using testing::ThrowsMessage;
namespace Preferences = runtime::Preferences;

class SettingsTest : public RuntimeTest {
 protected:
  // Begins a new run inside the same test. What earlier runs stored stays in place, which the
  // tests that call this twice rely on, and the next Prefs() reads the configuration given here.
  void StartWith(const std::string& configuration) {
    Restart();
    runtime::ReplaceFile(folder.Path() / "packaged.cfg", configuration);
    runtime::Application::SetConfigPath(folder.Path() / "packaged.cfg");
  }

  // Signs in a new account on each call and returns its id as text, the form in which it ends the
  // key of an account setting, as in "AcceptedEULA." + id.
  static std::string SignIn(AccountProvider& provider) {
    hfi::core::account::SerializableAccount account;
    account.accountID = AccountID::New();
    provider.Initialize(account);
    return account.accountID->ToString();
  }
};

// Views redraw when a version moves, so reading the store and setting an equal value must not move it.
TEST_F(SettingsTest, TheCacheReadsTheStoreOnceUntilClearedAndCountsOnlyChanges) {
  // Counts calls of the loader. The test calls Clear three times and reads after each, so the
  // count must end at 3 however many reads lie between.
  int loads = 0;
  std::optional<int> stored;
  SettingCache<int> cache(
      [&] {
        ++loads;
        return stored;
      },
      -1);
  const auto version = cache.Version();
  cache.Clear();
  EXPECT_FALSE(cache.TempExists() || cache.StoredExists());
  EXPECT_EQ(cache.Value(), -1);
  EXPECT_THROW(cache.StoredValue(), InvalidOperationException);
  // Finding nothing in the store leaves the default in effect, so the version stays where it was.
  EXPECT_EQ(cache.Version(), version);

  stored = 4;
  cache.Clear();
  EXPECT_EQ(cache.Value(), 4);
  const auto loaded = cache.Version();
  EXPECT_NE(loaded, version);
  cache.SetValue(4);
  EXPECT_EQ(cache.Version(), loaded);

  // A deletion is pending until it is committed. Revert takes it back and 4 is still the stored
  // value; after Commit there is none, and asking for it throws.
  cache.Delete();
  cache.Revert();
  EXPECT_EQ(cache.StoredValue(), 4);
  cache.Delete();
  cache.Commit();
  EXPECT_THROW(cache.StoredValue(), InvalidOperationException);

  // Clear drops the uncommitted 9. The next read gives 4 because the cache does not write to
  // `stored` itself, not even when it committed the deletion above.
  cache.SetValue(9);
  cache.Clear();
  EXPECT_EQ(cache.Value(), 4);
  EXPECT_EQ(loads, 3);
}

TEST_F(SettingsTest, ConfigurationTakesTheOverrideThenTheFileThenTheDefault) {
  // One line for each way a value can be read: a key in another case, a word that is no bool, a
  // signed number, a number too large for an int, and an empty value. The second, fourth and fifth
  // fall back to the default.
  StartWith(
      "demobuild = TRUE\nAnalyticsEnabled = maybe\nGatewayPort = +7\nBugManagerLevel = "
      "99999999999\nEnvironment =\n");
  EXPECT_TRUE(Prefs().DemoBuild.Get());
  EXPECT_TRUE(Prefs().AnalyticsEnabled.Get());
  EXPECT_EQ(Prefs().GatewayPort.Get(), 7);
  EXPECT_EQ(Prefs().BugManagerLevel.Get(), 1);
  EXPECT_EQ(Prefs().Environment.Get(), "Prod");

  const auto version = Prefs().GatewayPort.Version();
  // The override 8 goes before the file's 7, also for a lookup by key. Deleting it uncovers the 7
  // again, not the default.
  Prefs().GatewayPort.SetWithoutSave(8);
  EXPECT_EQ(PrefsManager::GetValue<int>("GatewayPort"), 8);
  EXPECT_NE(Prefs().GatewayPort.Version(), version);
  Prefs().GatewayPort.DeleteWithoutSave();
  EXPECT_EQ(Prefs().GatewayPort.Get(), 7);
}

TEST_F(SettingsTest, EveryStartReplacesTheCopyButAMissingPackageLeavesIt) {
  StartWith("Environment = One");
  // Called for its effect alone: this run has to read "One", so that the next start has an earlier
  // copy to replace.
  Prefs();
  StartWith("Environment = Two");
  EXPECT_EQ(Prefs().Environment.Get(), "Two");

  // No StartWith here, as that would write a package. The value "Two" can then come only from the
  // copy that the previous run left.
  Restart();
  runtime::Application::SetConfigPath(folder.Path() / "missing.cfg");
  EXPECT_EQ(Prefs().Environment.Get(), "Two");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("Error received when attempting to get config")));
}

TEST_F(SettingsTest, BothRegistriesShareOneSetOfKeys) {
  EXPECT_THAT(Prefs().LobbyURL.Get(), StartsWith("ws://127.0.0.1"));
  // Building the second registry adds its keys to those that PrefsManager already holds from the
  // first.
  LodgePrefs();
  EXPECT_TRUE(PrefsManager::HasConfig<StringPrefDefinition>("tundraPlayerThreeType"));
  // A lookup asks for a type as well as a key. "musicMuted" is registered under another type, so
  // HasConfig answers false, and GetConfig throws a cast error instead of reporting an unknown
  // key.
  EXPECT_FALSE(PrefsManager::HasConfig<StringPrefDefinition>("musicMuted"));
  EXPECT_THROW(PrefsManager::GetConfig<StringPrefDefinition>("musicMuted"), InvalidCastException);
  // A key belongs to one definition, whatever its type. The refused one leaves the string
  // configuration in place, as the next line shows.
  EXPECT_THROW(BoolPrefDefinition("LobbyURL"), ArgumentException);
  EXPECT_TRUE(PrefsManager::HasConfig<config::StringConfigDefinition>("LobbyURL"));
}

TEST_F(SettingsTest, AKeyMatchesOnlyAsSpelledAndTheFirstConfigurationStays) {
  Prefs();
  // Prefs() has set the configuration by now, so this text is logged and dropped. "Origin"
  // therefore gets its own default, "first", and not "second".
  config::ConfigDefinitionBase::InitializeDefaultConfig("Origin = second");
  EXPECT_TRUE(log.Contains("Default Config already set."));
  EXPECT_EQ(config::StringConfigDefinition("Origin", "first").Get(), "first");

  // The constructor registers the key, so the lookups by name below find it without further steps.
  const IntPrefDefinition level("Level", 2);
  EXPECT_EQ(PrefsManager::GetValue<int>("Level"), 2);
  // For an unknown key GetValue quietly gives 0, whereas GetConfig throws. A misspelt key can
  // therefore pass for a real zero.
  EXPECT_EQ(PrefsManager::GetValue<int>("level"), 0);
  EXPECT_THAT([] { PrefsManager::GetConfig<IntPrefDefinition>("level"); },
              ThrowsMessage<KeyNotFoundException>(StrEq("No pref found for key:level")));
  EXPECT_THAT([] { IntPrefDefinition(""); }, ThrowsMessage<ArgumentException>(StrEq("Key cannot be empty.")));
}

TEST_F(SettingsTest, OnlyASavedChangeReachesTheStore) {
  auto& volume = Prefs().MusicVolume;
  // 0.5 is the value already in effect, so this is no change. The 0.9 is reverted before the save,
  // which leaves Save with nothing to write.
  volume.Set(0.5F);
  volume.SetWithoutSave(0.9F);
  volume.Revert();
  volume.Save();
  EXPECT_FALSE(Preferences::HasKey("musicVolume"));

  // Moving to 0.2 first makes the following 0.5 a real change, so this time it is written,
  // although the same number was skipped above.
  volume.Set(0.2F);
  volume.Set(0.5F);
  EXPECT_EQ(Preferences::GetFloat("musicVolume"), 0.5F);
  EXPECT_EQ(volume.Delete(), playerPrefs::PrefSetting<float>::SaveNOOP);
  EXPECT_FALSE(Preferences::HasKey("musicVolume"));
}

TEST_F(SettingsTest, AFailedSaveIsReportedAndTriedAgain) {
  // Builds the registry before writes begin to fail, so that the fault hits the save under test
  // and not the setup.
  Prefs();
  runtime::FailFileOperation(runtime::FileOperation::Write);
  const auto failed = Prefs().SoloAILevel.Set(3);
  // A failed save still completes. Callers have to look at Success(), since Set does not throw.
  EXPECT_TRUE(failed->Completed());
  EXPECT_FALSE(failed->Success());
  EXPECT_EQ(log.TakeErrors().size(), 1);

  runtime::InjectFileFaults(nullptr);
  // No new value is set here: the 3 from the failed attempt is still pending, and Save alone
  // writes it once the fault is lifted.
  EXPECT_TRUE(Prefs().SoloAILevel.Save()->Success());
  EXPECT_THAT(runtime::ReadFile(Preferences::FilePath()), HasSubstr("SoloAILevel"));
}

TEST_F(SettingsTest, IncompleteOrUnknownStoredValuesReadAsTheDefault) {
  // 7 is no DisplayMode, and the screen has a width and height but no windowed flag. The screen's
  // parts count only together, so the 800 by 600 is ignored as well.
  Preferences::SetInt("DebugDisplayMode", 7);
  Preferences::SetInt("video.screen.resolution.x", 800);
  Preferences::SetInt("video.screen.resolution.y", 600);
  EXPECT_EQ(LodgePrefs().DebugDisplayMode.Get(), DisplayMode::Unknown);
  EXPECT_EQ(Prefs().Screen.Get().Resolution, ScreenResolution::Native());

  Prefs().Screen.Set({{1280, 720}, true});
  EXPECT_EQ(Preferences::GetInt("video.screen.resolution.y"), 720);
  EXPECT_EQ(Preferences::GetInt("video.screen.windowed"), 1);
  // There is one screen preference.
  EXPECT_THROW(hfi::core::video::settings::ScreenPrefsDefinition({800, 600}, true), ArgumentException);
}

// Installed apps stored the Zephyr landing's button under a misspelt key; only that key counts.
TEST_F(SettingsTest, TheLodgeButtonIsKeptUnderItsMisspeltKey) {
  Preferences::SetInt("LDGButtonVisible", 1);
  EXPECT_FALSE(LodgePrefs().LDGButtonVisible.Get());
  LodgePrefs().LDGButtonVisible.Set(true);
  EXPECT_TRUE(Preferences::HasKey("LDGButtonVisibile"));
  // With the correctly spelt key gone, the true read next can come only from the misspelt one.
  Preferences::DeleteKey("LDGButtonVisible");
  EXPECT_TRUE(LodgePrefs().LDGButtonVisible.Get());
}

TEST_F(SettingsTest, ARememberedLoginIsEncryptedAndKeptPerNamespace) {
  StartWith("SettingNamespace = dev");
  Prefs().RememberedUser.Set("wren");
  Prefs().RememberedPassword.Set("Abcdefg1");
  EXPECT_EQ(Preferences::GetString("rememberedUser.dev"), "wren");
  // The eight characters of the password become sixteen bytes once encrypted and padded, and are
  // then stored as Base64.
  EXPECT_EQ(runtime::crypto::FromBase64(Preferences::GetString("rememberedPassword.dev")).value().size(), 16);
  EXPECT_THAT(runtime::ReadFile(Preferences::FilePath()), Not(HasSubstr("Abcdefg1")));

  // The same namespace in a new run, so both values must come back from the store, the password by
  // decrypting it.
  StartWith("SettingNamespace = dev");
  EXPECT_EQ(Prefs().RememberedUser.Get(), "wren");
  EXPECT_EQ(Prefs().RememberedPassword.Get(), "Abcdefg1");
  // Without a namespace the keys lose their ".dev" ending, so the values of that namespace are not
  // found and both read as empty.
  StartWith("");
  EXPECT_EQ(Prefs().RememberedUser.Get(), "");
  EXPECT_EQ(Prefs().RememberedPassword.Get(), "");
}

// Installed apps have stored remembered passwords in this form: a short salt is padded with "=".
TEST_F(SettingsTest, AnEncryptedValueIsStoredAsEarlierRunsStoredIt) {
  // The same text and salt have to give the same stored value each time. A change to how the key
  // is derived or the text padded would fail here before it made existing values unreadable. The
  // second salt has seven characters, one too few, which brings the warning checked at the end.
  const struct {
    std::string salt;
    std::string stored;
  } cases[] = {{"long enough", "KQvuivy9uK9KunlEeJKCgg=="}, {"1234567", "Y/gwP4z+slCzC0vDX6XZgg=="}};
  for (const auto& [salt, stored] : cases) {
    // The definition gives up its key when it goes out of scope. Otherwise the second pass would
    // throw, as a key can be registered only once at a time.
    const EncryptedStringPrefDefinition secret("secret", salt);
    secret.Setting().Set("Abcdefg1");
    EXPECT_EQ(Preferences::GetString("secret"), stored);
    // Empty text is stored as an empty string and not encrypted, and the key stays.
    secret.Setting().Set("");
    EXPECT_TRUE(Preferences::HasKey("secret"));
    EXPECT_EQ(Preferences::GetString("secret"), "");
    EXPECT_EQ(secret.Get(), "");
  }
  EXPECT_TRUE(log.Contains("salt must be at least a length of 8, salt will be padded with = characters"));
}

TEST_F(SettingsTest, ACorruptEncryptedValueIsLoggedOnceAndRemoved) {
  // The first value is no Base64 at all. The second decodes well, but to nine bytes, which is not
  // a whole number of cipher blocks.
  for (const std::string& stored : {std::string("not Base64!"), runtime::crypto::ToBase64("cut short")}) {
    Preferences::SetString("secret", stored);
    const EncryptedStringPrefDefinition secret("secret", "long enough");
    EXPECT_EQ(secret.Get(), "");
    // The first read removed the value, so this one finds nothing and logs nothing more.
    EXPECT_EQ(secret.Get(), "");
    EXPECT_FALSE(Preferences::HasKey("secret"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("Stored value for secret is corrupted!\n")));
  }
}

// A value that another device wrote, under its own salt, passes the cipher's padding check about once in 256,
// and then decrypts to bytes that are no text at all.
TEST_F(SettingsTest, AnotherDevicesValueThatTheCipherTakesReadsAsWellFormedText) {
  Preferences::SetString("secret", "7nuArUN16sMIHey88G5uQg==");
  const EncryptedStringPrefDefinition secret("secret", "long enough");
  const std::string text = secret.Get();
  EXPECT_TRUE(runtime::unicode::IsValid(text));
  EXPECT_THAT(text, StartsWith("{X"));
  // Decryption succeeded, so the value does not count as corrupt and is kept, unlike those in the
  // test before.
  EXPECT_TRUE(Preferences::HasKey("secret"));
}

TEST_F(SettingsTest, EachAccountHasItsOwnValueEvenWhenItWritesBeforeReading) {
  auto& provider = SpawnService<AccountProvider>();
  const std::string first = SignIn(provider);
  Prefs().AcceptedEULA.Set(true);
  const std::string second = SignIn(provider);
  // The cache may still hold true from the first account. Were it compared with that, this would
  // look like no change and nothing would be stored for the second account.
  Prefs().AcceptedEULA.Set(true);
  EXPECT_EQ(Preferences::GetInt("AcceptedEULA." + first), 1);
  EXPECT_EQ(Preferences::GetInt("AcceptedEULA." + second), 1);

  // With nobody signed in there is no key to use. Reading throws, while writing logs one error,
  // returns a failed save and stores nothing under the bare key.
  provider.Clear();
  EXPECT_THROW(Prefs().AcceptedEULA.Get(), InvalidOperationException);
  EXPECT_FALSE(Prefs().AcceptedEULA.Set(true)->Success());
  EXPECT_FALSE(Preferences::HasKey("AcceptedEULA"));
  EXPECT_EQ(log.TakeErrors().size(), 1);
}

TEST_F(SettingsTest, AUserPreferenceIsKeptPerAccountWithoutANamespaceAndAnEncryptedOneNever) {
  StartWith("SettingNamespace = dev");
  const std::string account = SignIn(SpawnService<AccountProvider>());
  const auto* space = &Prefs().SettingNamespace;
  const auto tray = IntPrefDefinition::UserPref("Tray", -1, space);
  const auto motto = StringPrefDefinition::SystemPref("Motto", "", space);
  // An encrypted preference counts as an account setting and yet is stored by namespace, as
  // "Code.dev", so IsAccountSetting does not tell which key is used.
  const auto code = EncryptedStringPrefDefinition::UserPref("Code", "long enough", "", space);
  EXPECT_TRUE(tray.IsAccountSetting());
  EXPECT_FALSE(motto.IsAccountSetting());
  EXPECT_TRUE(code.IsAccountSetting());

  tray.Setting().Set(2);
  motto.Setting().Set("onward");
  code.Setting().Set("Abcdefg1");
  playerPrefs::SimpleSettings::CreateAccountString("Notes", "")->Set("kept");
  EXPECT_EQ(Preferences::GetInt("Tray." + account), 2);
  EXPECT_EQ(Preferences::GetString("Motto.dev"), "onward");
  EXPECT_EQ(Preferences::GetString("Notes." + account), "kept");
  EXPECT_TRUE(Preferences::HasKey("Code.dev"));
  EXPECT_FALSE(Preferences::HasKey("Tray.dev") || Preferences::HasKey("Code." + account));
  EXPECT_EQ(code.Get(), "Abcdefg1");
}

TEST_F(SettingsTest, AnIntFromBeforeAnySignInMovesToTheFirstAccountThatReadsIt) {
  Prefs().SetLastAccountInt("SelectedTray", 3);
  Preferences::SetString("LastAccount", "A");
  // The read moves the value, not the change of account: 3 goes to "SelectedTray:A". B then finds
  // neither a value of its own nor the old one and gets the -1 passed in.
  EXPECT_EQ(Prefs().GetLastAccountInt("SelectedTray", -1), 3);
  Preferences::SetString("LastAccount", "B");
  EXPECT_EQ(Prefs().GetLastAccountInt("SelectedTray", -1), -1);
  EXPECT_EQ(Preferences::GetInt("SelectedTray:A"), 3);
}

}  // namespace
