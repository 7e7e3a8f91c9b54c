/*
 * Turns lobby changes into analytics events. Each public function picks a few small JSON objects,
 * and LogEvent merges them into one flat object that it sends under the event's name. Nothing is
 * kept between calls.
 */
#include "lobby/client/lobby_analytics.h"

#include "content/analytics/analytics_manager.h"
#include "foundation/util/unix_time_util.h"
#include "runtime/core/format.h"
#include "storage/settings/prefs.h"

namespace lobby::analytics {
namespace {

using runtime::ToText;

// The account that acted, which need not be the host.
JsonValue Account(const std::optional<AccountID>& account) { return {{"account_id", ToText(account)}}; }

JsonValue Host(const HFIPendingGameMetadata& game) { return {{"host_id", ToText(game.creatorID)}}; }

JsonValue Occasion() {
  return {{"occurred", UnixTimeUtil::ToUnixTimeMilliseconds(Time::UtcNow())},
          {"environment", Prefs().Environment.Get()}};
}

JsonValue Game(const HFIPendingGameMetadata& game) {
  // A missing match type is sent as an empty text, so the member is there in every event.
  return {{"game_id", ToText(game.gameID)},
          {"game_Type", game.matchType.value_or("")},
          {"is_public", !game.hasPassword}};
}

void LogEvent(const char* name, const std::vector<JsonValue>& parts) {
  using namespace qiv::analytics;
  // The parts share no key, so none overwrites another: a join ends up with account_id, occurred,
  // environment, host_id, game_id, game_Type and is_public.
  JsonValue members = JsonValue::object();
  for (const JsonValue& part : parts) {
    AppendMembers(members, part);
  }
  AnalyticsManager::LogAnalyticsMessage(std::make_shared<BaseAnalyticsMessage>(name, members));
}

}  // namespace

void LogGameCreated(const HFIPendingGameMetadata& game, const std::optional<AccountID>& creator) {
  LogEvent("LobbyGameCreate", {Account(creator), Occasion(), Game(game), Host(game)});
}

void LogPlayerJoined(const HFIPendingGameMetadata& game, const std::optional<AccountID>& joiner) {
  LogEvent("LobbyGameJoin", {Account(joiner), Occasion(), Host(game), Game(game)});
}

void LogPlayerLeft(const HFIPendingGameMetadata& game, const std::optional<AccountID>& leaver) {
  LogEvent("LobbyGameDrop", {Account(leaver), Occasion(), Game(game), Host(game)});
}

// Carries no account_id, unlike the other three events.
void LogGameClosed(const HFIPendingGameMetadata& game) {
  LogEvent("LobbyGameClose", {Occasion(), Game(game), Host(game)});
}

}  // namespace lobby::analytics
