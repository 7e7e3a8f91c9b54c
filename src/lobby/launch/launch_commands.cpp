/*
 * Launches a match in its title's own app. `LodgePlayAsyncTurnCommand` fetches the session first
 * and then runs `LaunchOnlineGameCommand`, which finds the URL scheme for the title's code and
 * opens it. The status of the inner launch becomes the status of the outer command.
 */
#include "lobby/launch/launch_commands.h"

#include <algorithm>
#include <array>

#include "content/analytics/analytics_manager.h"
#include "content/analytics/hub_events.h"
#include "content/web/web_request_command.h"
#include "engine/app/client_version.h"
#include "lobby/menu/lodge_lobby_select_menu.h"
#include "online/games/game_requests.h"
#include "platform/vocabulary.h"
#include "runtime/core/format.h"
#include "runtime/crypto/encoding.h"
#include "runtime/device/application.h"
#include "runtime/net/url.h"
#include "serialization/json/json.h"

namespace ldg::ui::match {
namespace {

using runtime::Format;
namespace JSON = Tessel::json::JSON;

constexpr int kNotLaunched = -1;

struct DeepLink {
  std::string_view title;
  std::string_view scheme;
};

constexpr std::array<DeepLink, 9> kDeepLinks{{
    {"pomelo", "corsairtides://"},
    {"quartz", "jadecourt://"},
    {"willow", "halcyon://"},
    {"cobalt", "cascadeboardgame://"},
    {"qiv", "meridian://"},
    {"harbor", "hollowtrick://"},
    {"rivet", "thornbury://"},
    {"mosaic", "gobbet://"},
    {"tundra", "azimuth://"},
}};

}  // namespace

Routine LaunchOnlineGameCommand::execute() {
  // A session that names its game decides the code; otherwise the `uri` given to the constructor
  // does.
  const std::string code = gameSession && gameSession->game ? lobby::ClientCode(gameSession->game) : uri;
  Log::Info("LaunchOnlineGameCommand(" + code + ")");

  if (const auto link = std::ranges::find(kDeepLinks, code, &DeepLink::title); link != kDeepLinks.end()) {
    runtime::Application::OpenUrl(std::string(link->scheme) + (gameSession ? payloadQuery() : ""));
  } else {
    Log::Error("No entry in deepLinkMap for uri " + code + ", game will not launch.");
    status = kNotLaunched;
  }

  qiv::analytics::AnalyticsManager::LogAnalyticsMessage(
      std::make_shared<analytics::LDGAnalyticsLaunchOnlineGame>(code));
  if (const Ref<DialogRenderer> top = DialogRenderer::Top()) {
    top->Goto<menus::LodgeLobbySelectMenu>();
  }
  co_return;
}

std::string LaunchOnlineGameCommand::payloadQuery() const {
  // The sibling apps read plain Base64 here, without percent-encoding.
  const Networking::game::URLPayload payload{gameSession, PlatformProvider::Token(), rejoin};
  return "?payload=" + runtime::crypto::ToBase64(JSON::ToJSON(payload));
}

LodgePlayAsyncTurnCommand::LodgePlayAsyncTurnCommand(GameID gameID, std::string client, int /*retry*/)
    : Client(client.empty() ? ClientVersion::Client() : client), gameID(gameID) {
  Log::Info(Format("Playing async turn on gameID: {0}, {1}", gameID, client));
}

Routine LodgePlayAsyncTurnCommand::execute() {
  Log::Info("Requesting game restore for game: " + gameID.ToString());
  // The client code is escaped because it becomes a query value, where a character such as & would
  // start a new parameter.
  const auto request = online::GameServiceRequest(
      Format("playturn?gameID={0}&client={1}", gameID, runtime::EscapeUrl(Client)));
  co_yield request;
  status = request->Status();
  if (status.Failed()) {
    Log::Warning(Format("Got Error from HfiWebRequestCommand: {0}", status));
    co_return;
  }

  GameSession = JSON::Deserialize<HFIGameSession>(request->Response().Text().value_or(""));
  // A request can succeed and still bring no usable session, so this case needs a failed status of
  // its own.
  if (!GameSession || !GameSession->gameSessionID) {
    status = kNotLaunched;
    co_return;
  }
  const auto launch = Make<LaunchOnlineGameCommand>(*GameSession, /*isRejoin=*/true);
  co_yield launch;
  // A title without a scheme therefore fails this command too, although the fetch went well.
  status = launch->Status();
}

}  // namespace ldg::ui::match
