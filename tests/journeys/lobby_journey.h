#pragma once

#include <fmt/format.h>

#include <string>
#include <utility>
#include <vector>

#include "runtime/crypto/encoding.h"
#include "support/journey.h"
#include "support/sign_in_steps.h"

/// Two players, each with an installation of their own, on the local services, and what the lobby service
/// hears from them.
class Lobby : public Journey {
 protected:
  using json = nlohmann::json;

  /// The app of that installation, with the player in the lobby.
  static DriveClient LaunchInLobby(const Installation& where, const TestPlayer& player) {
    DriveClient app = where.Launch();
    EnterLobby(app, player);
    return app;
  }

  /// Up to the room, where the host waits for the second player.
  static void CreateForTwo(DriveClient& app, const std::string& title, const std::string& pace,
                           const std::string& password = "") {
    app.Click(title);
    app.Click("Humans/2");
    if (pace != "Live") app.Click("Type/" + pace);
    if (!password.empty()) app.Fill("Password (optional)", password);
    app.Click("Header/Create");
    app.Wait("Waiting for a player");
  }

  /// The lobby service alone goes away: its connections drop, and new ones are refused.
  void LoseTheLobby() const {
    services.Drop("/lobby/");
    services.DropSockets("/lobby/");
  }

  /// Lets the app run until it has opened an address after the `earlier` ones, and gives the payload of that
  /// address, which must have this scheme.
  static json AwaitLaunch(DriveClient& app, const std::string& scheme, std::size_t earlier = 0) {
    for (int tries = 0; app.OpenedUrls().size() <= earlier && tries < 600; ++tries) {
      app.Advance(0.1);
    }
    const std::string prefix = scheme + "?payload=";
    const std::string url = app.OpenedUrls().at(earlier);
    EXPECT_THAT(url, testing::StartsWith(prefix));
    return json::parse(runtime::crypto::FromBase64(url.substr(prefix.size())).value());
  }

  /// Back from a casual match's room to the lobby, which lists the seat that the player keeps there.
  static void BackToLobbyKeepingTheSeat(DriveClient& app) {
    app.Key("Escape");
    app.Wait("Your seat");
  }

  /// The host waits in the lobby over a casual Meridian match for two behind the password "acorn", and the
  /// guest stands at that password with `typed` in it.
  DriveClient GuestAtTheHostsPassword(DriveClient& host, const std::string& typed) {
    CreateForTwo(host, "Meridian", "Casual", "acorn");
    BackToLobbyKeepingTheSeat(host);
    DriveClient guest = LaunchInLobby(otherInstallation, second);
    guest.Click("Join");
    guest.Fill("Match password", typed);
    return guest;
  }

  /// The guest joins the one open match, which fills it, and both apps launch it.
  static void JoinAndLaunch(DriveClient& guest, DriveClient& host, const std::string& scheme) {
    guest.Click("Join");
    AwaitLaunch(guest, scheme);
    AwaitLaunch(host, scheme);
  }

  /// The values of the lobby messages with that name that the services have had so far.
  std::vector<json> Sent(const std::string& name) const {
    std::vector<json> values;
    for (const auto& request : services.Requests("/lobby/")) {
      if (request.method != "MESSAGE") continue;
      if (const json frame = json::parse(request.body); frame.at("name") == name)
        values.push_back(frame.at("value"));
    }
    return values;
  }

  /// Lets the app run until the services have had that many lobby messages of that name.
  void AwaitSent(DriveClient& app, const std::string& name, std::size_t count) const {
    for (int tries = 0; Sent(name).size() < count && tries < 600; ++tries) {
      app.Advance(0.1);
    }
    EXPECT_EQ(Sent(name).size(), count) << name;
  }

  /// A list of open matches as the lobby service sends it, each seating one stranger.
  static std::string OpenMatches(const std::vector<std::pair<std::string, std::string>>& titlesAndHosts) {
    json games = json::array();
    for (int number = 0; const auto& [title, host] : titlesAndHosts) {
      const std::string account = fmt::format("00000000-0000-4000-8000-{:012}", ++number);
      games.push_back(
          {{"GameId", fmt::format("10000000-0000-4000-8000-{:012}", number)},
           {"CreatorId", account},
           {"MaximumPlayerSessionCount", 2},
           {"AIPlayerCount", 0},
           {"Name", host + "'s Game"},
           {"CurrentPlayerSessionCount", 1},
           {"PlayersInGame", {{{"accountID", account}, {"username", host}, {"metadata", json::object()}}}},
           {"AlreadyInGame", false},
           {"HasPassword", false},
           {"MatchType", "Live"},
           {"GameOptions", json::object()},
           {"Game", title}});
    }
    return json{{"name", "AllLobbyGameList"}, {"value", {{"games", games}}}}.dump();
  }

  TestPlayer first = services.Register("P1");
  TestPlayer second = services.Register("P2");
  Installation otherInstallation{services};
};
