#include "online/account/qiv_login.h"

#include "content/analytics/analytics_manager.h"
#include "engine/app/client_version.h"
#include "engine/app/device_unique_identifier.h"
#include "foundation/commands/decorators.h"
#include "online/account/login_messages.h"
#include "online/challenges/challenges.h"
#include "online/games/game_requests.h"
#include "online/session/lobby_session_provider.h"
#include "platform/auth/authenticate.h"
#include "platform/scoreboard/scoreboard_events.h"
#include "runtime/core/unicode.h"
#include "runtime/device/application.h"
#include "serialization/attributes/rq_attributes.h"
#include "storage/account/account_provider.h"
#include "storage/localization/text_localization.h"
#include "storage/settings/prefs.h"

namespace qiv::src::menus {

namespace {

namespace RQAttributes = Tessel::RQAttributes;
using hfi::core::account::SerializableAccount;

constexpr int kInstallPoints = 100;

void RecordInstall() {
  const std::string account = challenges::OfflineChallenges::LastAccount();
  CommandUtil::Execute(Make<platformCore::scoreboard::RecordScoreboardEvent>(
      "install", kInstallPoints, account, Prefs().PlatformScoreboardURL.Get(),
      Prefs().PlatformScoreboardClient.Get(), /*flushWhenDone=*/true));
}

}  // namespace

SerializableAccount AccountExtensions::ToSerializableAccount(const PlatformToken& token) {
  Tessel::attributes::MutableAttributes attributes;
  const auto copy = [&](const std::string& name, const auto& definition) {
    const JsonValue* value = token.ClientAttribute(name);
    if (value == nullptr) return;
    attributes.GetAttribute(definition)
        ->SetValue(value->is_string() ? std::optional(value->get<std::string>()) : std::nullopt);
  };
  copy("ScreenName", RQAttributes::ScreenName);
  copy("ScreenNameID", RQAttributes::ScreenNameID);

  SerializableAccount account;
  account.accountID = AccountID(token.AccountID());
  account.username = token.username;
  account.attributes.emplace(attributes);
  return account;
}

QivLogin::QivLogin(std::string username, std::string password, std::string client)
    : username(std::move(username)), password(std::move(password)), client(std::move(client)) {}

std::string QivLogin::UppercaseFirst(std::string_view text) {
  if (text.empty()) return "";
  std::size_t rest = 0;
  std::string result;
  runtime::unicode::Append(result, runtime::unicode::ToUpper(runtime::unicode::Next(text, rest)));
  return result.append(text.substr(rest));
}

Routine QivLogin::execute() {
  // The socket of whoever was signed in goes too: left open, it would keep that player online to their
  // friends and fill the cleared lists with theirs while this one waits on the services.
  Finder::FindOrThrow<PlatformProvider>().Leave();
  // The lobby registered that player with their token: it would keep them seated and chatting as
  // themselves, and for good when this sign-in fails.
  if (const auto lobby = Finder::TryFind<boardgames::chat::LobbySessionProvider>();
      lobby && (lobby->Initialized() || lobby->Connecting())) {
    lobby->Logout();
  }

  const auto authenticate = Make<hfi::platformCore::authentication::AuthenticatePlatformNoSession>(
      Prefs().PlatformAuthURL.Get() + "/account/v2/userpassauth", username, password);
  const Failable signIn = hfi::core::commands::ThenMaybe(
      authenticate, hfi::core::commands::WithExceptionHandling(setUpAccount()));
  co_yield signIn;
  status = signIn->Status();
  if (status.Failed()) {
    PlatformProvider::ClearToken();
    // Services that are away have not turned the player down: signing in by itself tries again later.
    if (authenticate->Answered() && !online::LoginMessages::IsOutage(status)) {
      Prefs().RememberAutoLogin.Set(false);
    }
    co_return;
  }
  // A sign-in that waited on the services may have been overtaken meanwhile: another one, or signing out,
  // has dropped the token and the account, and this one has nothing left to connect with.
  if (!IsValid(PlatformProvider::Token())) {
    status = CoreErrors::GENERIC_INTERRUPTION;
    co_return;
  }
  Prefs().SelectedTray.Set(Prefs().GetLastAccountInt("SelectedTray", -1));

  co_yield Make<platformCore::authentication::ConnectPlatformSocket>(
      Prefs().SocialService.Get() + UppercaseFirst(client), client);
  co_yield Make<matchMaking::commands::CheckForReconnectableLiveGameCommand>(
      Prefs().GameURL.Get(), PlatformProvider::TokenString(), client);
}

Routine QivLogin::setUpAccount() {
  const SerializableAccount account =
      AccountExtensions::ToSerializableAccount(PlatformProvider::Token().value());
  hfi::core::account::AccountProvider::Find().Initialize(account);
  if (const auto store = Finder::TryFind<challenges::OfflineChallenges>()) {
    store->SwitchAccount(*account.accountID);
  }
  screenname = account.attributes->TryGetValue(RQAttributes::ScreenName).value_or("");
  screennameID = account.attributes->TryGetValue(RQAttributes::ScreenNameID).value_or("");

  RecordInstall();
  co_yield challenges::FetchChallengeProgress(client);
  logLogin(*account.accountID);
}

void QivLogin::logLogin(const AccountID& account) const {
  using namespace qiv::analytics;
  const runtime::SystemInfo& system = runtime::Application::System();
  AnalyticsManager::LogAnalyticsMessage(std::make_shared<BaseAnalyticsMessage>(
      "AccountLogin", JsonValue{{"account_id", account.ToString()},
                                {"screenName", screenname},
                                {"screenName_id", screennameID},
                                {"occured", LocalTimestamp()},
                                {"environment", Prefs().Environment.Get()},
                                {"device_id", hfi::core::device::DeviceUniqueIdentifier::ID()},
                                {"device_type", runtime::ToString(system.Type())},
                                {"client_platform", runtime::ToString(system.platform)},
                                {"client_version", ClientVersion::Version()},
                                {"locale", TextLocalization::ToString(TextLocalization::SystemLocale())}}));
}

}  // namespace qiv::src::menus
