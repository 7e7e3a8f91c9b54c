#pragma once

#include <source_location>

#include "content/notifications/notifications.h"
#include "engine/app/client_version.h"
#include "foundation/text/l.h"
#include "online/account/qiv_login.h"
#include "online/account/remembered_player.h"
#include "online/session/lobby_session_provider.h"
#include "platform/notifications/platform_notifications_source.h"
#include "runtime/device/application.h"
#include "runtime/device/files.h"
#include "serialization/attributes/attribute_definitions.h"
#include "serialization/attributes/rq_attributes.h"
#include "serialization/json/reflection_type_initializer.h"
#include "shell/dialogs/confirm_dialogs.h"
#include "shell/screen_test.h"
#include "shell/screens/status_signs.h"
#include "shell/screens/tooltip.h"
#include "storage/account/account_provider.h"
#include "storage/settings/prefs.h"
#include "support/local_services.h"

/// What the scene "Main" keeps for a player's account, against the local services.
class SocialTest : public ScreenTest {
 protected:
  using AccountProvider = hfi::core::account::AccountProvider;
  using ErrorDialog = qiv::src::menus::ErrorDialog;
  using OkDialog = qiv::src::menus::OkDialog;

  SocialTest() {
    configure();
    ClientVersion::SetClient("ldg");
    hfi::core::data::ReflectionTypeInitializer::Initialize();
    Tessel::attributes::AttributeDefinitions::Initialize(
        std::make_shared<Tessel::attributes::AttributeDefinitionMap>(
            Tessel::RQAttributes::DefinitionsList()));
    SpawnService<hfi::core::notifications::Notifications>().SetSource(
        std::make_shared<platformCore::notifications::PlatformNotificationsSource>("", "ldg"));
    Assemble([this] {
      shell::BuildStatusSigns(theme::ScreenCanvas(*main, "Signs", shell::Orders::kSpinners));
      shell::BuildHintOverlay(*main);
    });
  }

  void Build(const std::function<void(theme::Box canvas)>& build) {
    Assemble([&] { build(theme::ScreenCanvas(SceneObject::Create("Scene"), "Canvas")); });
    RunFrames();
  }

  /// As the form would, but without it.
  void SignIn(const TestPlayer& player) {
    const auto login = Make<qiv::src::menus::QivLogin>(player.email, player.password, "ldg");
    RunToEnd(login);
    online::RememberedPlayer::Save(
        {player.email, player.password, login->Screenname(), login->ScreennameID()});
    Await([this] { return provider->MaxRosterLimit() > 0; });
  }

  /// Opens the lobby's connection for the signed-in player, and waits until it is up.
  void Connect() {
    session->InitializeWithClient("Ldg");
    Await([this] { return session->Initialized(); });
  }

  /// Lets a time limit run out, once a request has reached the services.
  void SkipAfterRequest(const std::string& path, double seconds) {
    Await([&] { return !services.Requests(path).empty(); });
    clock->Advance(seconds);
  }

  /// Waits for an `OkDialog` or `ErrorDialog`, closes it, and gives what it said.
  template <class Notice>
  std::string TakeNotice(std::source_location where = std::source_location::current()) {
    auto& notice = Finder::FindOrThrow<Notice>();
    Await([&] { return notice.Visible(); }, where);
    const std::string text = notice.message->VisibleText();
    notice.Ok();
    Await([&] { return !notice.Visible(); }, where);
    return text;
  }

  LocalServices services;
  Ref<ldg::chat::LodgeLobbySessionProvider> session = SpawnService<ldg::chat::LodgeLobbySessionProvider>();
  Ref<AccountProvider> accounts = SpawnService<AccountProvider>();
  Ref<PlatformProvider> provider = SpawnService<PlatformProvider>();

 private:
  void configure() const {
    const std::filesystem::path file = folder.Path() / "game.cfg";
    // No catalog is served: port 1 refuses at once, where the default port may be held by services that
    // another program on this machine runs.
    runtime::ReplaceFile(
        file, runtime::Format("PlatformAuthURL = {0}\nPlatformScoreboardURL = {0}\n"
                              "GameURL = {0}/game/v1/\nSocialService = {1}/platform/Prod\n"
                              "LobbyURL = {1}/lobby/Prod\nCatalogURL = http://127.0.0.1:1/catalog\n",
                              services.Url("/prod"), services.SocketUrl()));
    runtime::Application::SetConfigPath(file);
  }
};
