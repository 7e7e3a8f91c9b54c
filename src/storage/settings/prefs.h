/*
 * Gathers configuration keys and stored preferences in one registry, reached through Prefs().
 * Config members read game.cfg and can be overridden only for the session, while Pref members are
 * the player's own stored values. Some preferences also take the address of SettingNamespace,
 * which ties them to a configured namespace. Building the registry builds every definition, so the
 * default configuration has to be set before the first Config member is reached.
 */
#pragma once

#include <string>

#include "engine/app/device_unique_identifier.h"
#include "storage/localization/locale.h"
#include "storage/settings/registry.h"

/// The keys of game.cfg and the player's preferences, each declared once with its default. Several keys
/// differ from their member's name; stored values and configuration files rely on the keys.
struct PrefsRegistry : hfi::core::settings::SettingsRegistry {
  // Defined in the source file, so the default initialisers below are compiled into that one
  // constructor. They run in the order of declaration, after the base.
  PrefsRegistry();
  ~PrefsRegistry();

  /// An int remembered for the account that signed in last. One that was stored while no account was known
  /// moves to the first account that reads it.
  int GetLastAccountInt(const std::string& name, int defaultValue) const;
  // While no account is known, the value is stored under the bare "name:" key, where
  // GetLastAccountInt later finds it.
  void SetLastAccountInt(const std::string& name, int value) const;

  // Endpoints.
  Config<std::string> PlatformAuthURL{"PlatformAuthURL", localHttp("/prod")};
  Config<std::string> PlatformScoreboardURL{"PlatformScoreboardURL", localHttp("/prod")};
  // With no default given, this reads as an empty text until the file sets it, so test for empty
  // before use. The same goes for the other text keys declared with a key alone.
  Config<std::string> PlatformScoreboardClient{"PlatformScoreboardClient"};
  // This default and the lobby's are built by localSocket, not localHttp, so the two helpers must
  // not be swapped when a path is edited.
  Config<std::string> SocialService{"SocialService", localSocket("/platform/Prod")};
  Config<std::string> LobbyURL{"LobbyURL", localSocket("/lobby/Prod")};
  Config<std::string> NotificationURL{"NotificationURL", localHttp("/prod/notifications/v1/")};
  Config<std::string> MatchmakingURL{"MatchmakingURL", localHttp("/prod/matchmaking/v1/")};
  Config<std::string> GameURL{"GameURL", localHttp("/prod/game/v1/")};
  Config<std::string> ChallengeURL{"ChallengeURL", localHttp("/prod/challenge/v1/")};
  Config<std::string> AnalyticsURL{"AnalyticsURL", localHttp("/prod/analytics/v1/collector")};
  // The default path is the same as GameURL's, but the key is separate, so changing one in the
  // file does not move the other.
  Config<std::string> QuillBytesURL{"QuillBytesURL", localHttp("/prod/game/v1/")};
  Config<std::string> QuillBytesImageURL{"QuillBytesImageURL", localHttp("")};
  Config<std::string> EulaAgreementUrl{"EulaAgreementUrl", localHttp("/content/legal/terms.html")};
  Config<std::string> VersionURL{"versionURL"};
  Config<std::string> UpdateCheckURL{"UpdateCheckURL"};
  Config<std::string> BroadcastingAssetURL{"BroadcastingAssetURL"};
  Config<std::string> BroadcastingLocalizationURL{"BroadcastingLocalizationURL"};
  Config<std::string> BroadcastingVersionURL{"BroadcastingVersionURL"};
  Config<std::string> FeedbackNotificationAPIKey{"FeedbackNotificationAPIKey"};

  // Switches.
  Config<std::string> Environment{"Environment", "Prod"};
  // Must stay above the preferences that take its address: members are built in order and
  // destroyed in reverse, so it exists for as long as they do.
  Config<std::string> SettingNamespace{"SettingNamespace"};
  // Only "false", in any letter case, turns this off. A "0" in the file does not convert and
  // leaves the default, true.
  Config<bool> AnalyticsEnabled{"AnalyticsEnabled", true};
  Config<bool> AllowDiagnostics{"AllowDiagnostics", false};
  // LogAutoOpenWithConfig reads this. With the key missing or not convertible the default, true,
  // keeps the log panel from opening by itself.
  Config<bool> DisableBugManager{"DisableBugManager", true};
  Config<bool> DisableEngineSocial{"DisableEngineSocial", false};
  Config<bool> EnableMultiTouch{"EnableMultiTouch", true};
  Config<bool> DemoBuild{"DemoBuild", false};
  Config<bool> NetworkLogging{"NetworkLogging", false};
  // The key has no "Files" in it, so a configuration that uses the member's name is not picked up.
  Config<bool> SupportLegacySaveFiles{"SupportLegacySaves", false};

  // Sound and screen.
  Pref<float> MusicVolume{"musicVolume", 0.5F};
  Pref<float> SFXVolume{"sfxVolume", 0.5F};
  // Stored apart from the volume, so muting need not overwrite the level: 0.3 is still there after
  // unmuting.
  Pref<bool> MusicMuted{"musicMuted", false};
  Pref<bool> SFXMuted{"sfxMuted", false};
  hfi::core::video::settings::ScreenPrefsDefinition Screen;

  // What the player has been shown or asked.
  Pref<bool> ShowTutorialClient{"showTutorial", true};
  Pref<bool> ShowPrompts{"showPrompts", true};
  Pref<bool> ForceUpdatePrompt{"ForceUpdatePrompt", false};
  Pref<bool> PromptForAndroidPermissions{"PromptForAndroidPermissions", true};
  Pref<bool> AcceptedEULA = Pref<bool>::UserPref("AcceptedEULA", false);
  Pref<std::string> DismissedMOTD{"DismissedMOTD", "0"};
  // The key shares little with the member's name, so search for the key when tracing the stored
  // value.
  Pref<std::string> CachedMOTDVersion{"BroadcastingCachedVersion"};
  Pref<std::string> SeenCatalogTitles{"SeenCatalogTitles"};
  // The default is the text "-1", so a check for an empty text does not tell whether a timestamp
  // was ever stored.
  Pref<std::string> RecentLobbyChatTimestamp{"RecentLobbyChatTimestamp", "-1"};
  Pref<std::string> CurrentDownloadedQuillByteImages{"CurrentDownloadedQuillByteImages"};
  Pref<std::string> SeenQuillbyteAlerts{"seenQuillbyteAlerts"};
  Pref<std::string> SeenQuillbytesTiles{"seenQuillbytesTiles"};
  Pref<std::string> ProcessedGameResults = Pref<std::string>::UserPref("processedGameResults", "");

  // The last match set-up.
  Pref<int> SelectedTray = Pref<int>::UserPref("SelectedTray", -1);
  Pref<int> SoloAILevel{"SoloAILevel", 0};
  // The default of 4 matches the four RememberedPassAndPlayUser entries below; a higher count
  // would have no remembered name for the extra players.
  Pref<int> NumPnPPlayers{"NumPnPPlayers", 4};

  // Kept apart per namespace, so that each environment remembers a sign-in of its own.
  Pref<bool> RememberAutoLogin{"rememberLogin", false, &SettingNamespace};
  // The setting's address is passed, not its current text, so the definition can look up the
  // namespace itself.
  Pref<std::string> RememberedUser{"rememberedUser", "", &SettingNamespace};
  Pref<std::string> RememberedScreenname{"rememberedScreenname", "", &SettingNamespace};
  Pref<std::string> RememberedScreennameID{"rememberedScreennameID", "", &SettingNamespace};
  // The device identifier is fetched once, while the registry is being built, and given to the
  // definition with the key.
  hfi::core::settings::playerPrefs::definitions::EncryptedStringPrefDefinition RememberedPassword{
      "rememberedPassword", hfi::core::device::DeviceUniqueIdentifier::ID(), "", &SettingNamespace};
  Pref<TextLocalization::Locale> SavedLocale{"SavedLocale", TextLocalization::Locale::xx_XX,
                                             &SettingNamespace};
  Pref<bool> LastLoginHadGamesToContinue{"LastLoginHadGamesToContinue", false, &SettingNamespace};
  Pref<int> SignificantEventCount{"significantEventCount", 0, &SettingNamespace};
  // Members count from 1 and keys from 0: User1 is stored under "rememberedPassAndPlay0" and User4
  // under "rememberedPassAndPlay3". Aligning the keys with the names would hand each player
  // another's stored name.
  Pref<std::string> RememberedPassAndPlayUser1{"rememberedPassAndPlay0", "", &SettingNamespace};
  Pref<std::string> RememberedPassAndPlayUser2{"rememberedPassAndPlay1", "", &SettingNamespace};
  Pref<std::string> RememberedPassAndPlayUser3{"rememberedPassAndPlay2", "", &SettingNamespace};
  Pref<std::string> RememberedPassAndPlayUser4{"rememberedPassAndPlay3", "", &SettingNamespace};

  // Keys that the sibling apps use. The hub only keeps them reserved.
  Config<std::string> GatewayHostname{"GatewayHostname"};
  // Any text that converts to an int is returned as it is, so 70000 would come through although
  // ports end at 65535.
  Config<int> GatewayPort{"GatewayPort", 39389};
  Config<std::string> AssetURL{"assetURL"};
  Config<std::string> AnalyticsAuth{"AnalyticsAuth"};
  Config<std::string> CommerceTestingIP{"commerceTestingIP"};
  Config<std::string> HockeyAppID{"HockeyAppID"};
  Config<std::string> IOSAppSecret{"IOSAppSecret"};
  Config<std::string> AndroidAppSecret{"AndroidAppSecret"};
  Config<std::string> UWPAppSecret{"UWPAppSecret"};
  Config<std::string> WindowsAppSecret{"WindowsAppSecret"};
  Config<std::string> MacAppSecret{"MacAppSecret"};
  Config<bool> UseSteam{"UseSteam", true};
  Config<bool> SkipLogos{"skipLogos", false};
  Config<bool> DeloreanLogging{"DeloreanLogging", false};
  Config<bool> forceDigest{"forceDigest", false};
  Config<int> BugManagerLevel{"BugManagerLevel", 1};
  Pref<int> QualityPreference{"QualityPreference", -1};
  Pref<bool> OfflineGameRandomSuits{"offlineGameRandomSuits", false};
  Pref<int> OfflineGameAILevel{"offlineGameAILevel", 1};
  Pref<int> OfflineGamePlayer0Faction{"OfflineGamePlayer0Faction", -1};
  Pref<int> OfflineGamePlayer1Faction{"OfflineGamePlayer1Faction", -1};
  Pref<int> OfflineGamePlayer2Faction{"OfflineGamePlayer2Faction", -1};
  Pref<int> OfflineGamePlayer3Faction{"OfflineGamePlayer3Faction", -1};
  // Only players 1 to 3 have a closed flag, although the faction keys start at player 0.
  Pref<bool> OfflineGamePlayer1Closed{"offlineGamePlayer1Closed", false};
  Pref<bool> OfflineGamePlayer2Closed{"offlineGamePlayer2Closed", false};
  Pref<bool> OfflineGamePlayer3Closed{"offlineGamePlayer3Closed", false};
  // The online choices have keys of their own, so changing them leaves the offline ones as they
  // were.
  Pref<bool> OnlineGameRandomSuits{"onlineGameRandomSuits", false};
  Pref<int> OnlineGameAILevel{"onlineGameAILevel", 1};
  Pref<bool> LastVersusRanked = Pref<bool>::UserPref("lastVersusRanked", false);
  // The numbers are shifted as for the remembered names: Selected1 belongs to the key ending in 0,
  // and so goes with User1.
  Pref<bool> RememberedPassAndPlaySelected1{"rememberedPassAndPlaySelected0", true, &SettingNamespace};
  Pref<bool> RememberedPassAndPlaySelected2{"rememberedPassAndPlaySelected1", true, &SettingNamespace};
  Pref<bool> RememberedPassAndPlaySelected3{"rememberedPassAndPlaySelected2", true, &SettingNamespace};
  Pref<bool> RememberedPassAndPlaySelected4{"rememberedPassAndPlaySelected3", true, &SettingNamespace};
};

/// `Prefs().LobbyURL.Get()`, `Prefs().MusicMuted.Set(true)`. The first use copies game.cfg into place.
PrefsRegistry& Prefs();
