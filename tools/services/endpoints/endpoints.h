#pragma once

#include <filesystem>

#include "services/endpoints/lobby/members.h"
#include "services/server/server.h"
#include "services/store/accounts.h"
#include "services/store/friends.h"
#include "services/store/inbox.h"
#include "services/store/started_games.h"

namespace services {

/// What every service is given. It outlives the server's run.
struct Host {
  Server& server;
  Router& routes;
  /// Everything that the services store, and content that replaces the packaged files.
  std::filesystem::path dataFolder;
  std::filesystem::path packagedContent;
  Database& database;
  Accounts& accounts;
  Friends& friends;
  Inbox& inbox;
  StartedGames& games;
  lobby::Members& lobby;
};

/// A file of the data folder's `content/`, or else of the packaged content.
Response ContentResponse(const Host& host, const Request& request, const std::string& path);

/// Adds one line to a file of the data folder.
void AppendJsonLine(const Host& host, const std::string& fileName, const Json& value);

/// GET /content/PATH: any content file.
void AddContent(const Host& host);

/// GET /prod/commerce/v1/getgamescatalog: the content file `catalog/titles.json`.
void AddCatalog(const Host& host);

/// GET /prod/game/v1/get: the content file `news/tiles.json`, and also the tile in `news/alert.json` while
/// the data folder has a file `news/alert.on`.
void AddNews(const Host& host);

/// GET /switchboard/ENVIRONMENT/NAME: the content file of that path, which switches a feature on or off.
void AddSwitchboard(const Host& host);

/// POST /prod/analytics/v1/collector: appends the event to `analytics.jsonl` in the data folder.
void AddAnalytics(const Host& host);

/// GET /update/PLATFORM: `update/PLATFORM.json` of the data folder, or else `update/default.json`.
void AddUpdates(const Host& host);

/// GET /obb/NAME: an expansion file of the data folder's `obb/`, with its digest.
void AddExpansionFiles(const Host& host);

/// /prod/account/v2/: registration, sign-in, passwords, invitation mail and deletion.
void AddAccounts(const Host& host);

/// The socket /platform/...: friends, invitations, presence, blocks and one-to-one chat.
void AddPlatformSocket(const Host& host);

/// The socket /lobby/...: open matches and chat. Other services add their messages to `Host::lobby`.
void AddLobbySocket(const Host& host);

/// /prod/game/v1/: the casual queue, which pairs its players for an asynchronous game.
void AddCasualQueue(const Host& host);

/// /prod/notifications/v1/: the player's side of `Host::inbox`.
void AddNotifications(const Host& host);

/// POST /prod/notifications/v1/submitfeedback: appends to `feedback.jsonl`. An empty key lets everybody in.
void AddFeedback(const Host& host, const std::string& apiKey);

/// /prod/scoreboard/v1/: each player's sum of deltas, by product and in all. The lobby socket's ranked board
/// shows the latter.
void AddScoreboard(const Host& host);

/// /prod/game/v1/: the asynchronous games of `Host::games`.
void AddGames(const Host& host);

/// /prod/matchmaking/v1/: queues that start a game as soon as they are full.
void AddMatchmaking(const Host& host);

/// /prod/challenge/v1/progress: each player's challenge progress and level, by client.
void AddChallenges(const Host& host);

/// `GetMotd` on the lobby socket, answered from the content file `motd/motd.json`.
void AddMessageOfTheDay(const Host& host);

/// The endpoints under /control/, by which tests see the traffic and make it fail.
void AddTestControl(Router& routes);
/// Those by which tests give players friends and notifications.
void AddPlayerControl(const Host& host);

}  // namespace services
