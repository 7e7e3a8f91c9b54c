/*
 * Sends the player's game requests to the game service and acts on the answers. Each request
 * command yields its web request, looks at the status, reads the body as JSON and only then hands
 * a session to the match model or the lobby. The failable commands report through `status`, which
 * a later step may overwrite. The live-game check just ends when there is nothing to join.
 * Resignations arrive as messages and need no request.
 */
#include "online/games/game_requests.h"

#include <boost/algorithm/string/classification.hpp>
#include <boost/algorithm/string/split.hpp>

#include "engine/app/client_version.h"
#include "foundation/util/list_util.h"
#include "foundation/util/string_util.h"
#include "online/games/game_records.h"
#include "online/games/lobby_hooks.h"
#include "online/games/signed_in_account.h"
#include "platform/vocabulary.h"
#include "runtime/device/application.h"
#include "runtime/net/url.h"
#include "serialization/json/json.h"
#include "shell/scenes/scene_change_model.h"
#include "storage/settings/prefs.h"

using hfi::core::networking::commands::HfiWebRequestCommand;
using hfi::core::networking::commands::WebRequestOptions;
using online::GameServiceRequest, online::HFIGameSession, online::HFIPlayerSession;
using runtime::EscapeUrl, runtime::Format;
using Utils::StringUtil::JoinString;

namespace JSON = Tessel::json::JSON;

namespace {

// Assigned to `status` when a request succeeded but its body is of no use, so that the command
// still ends as failed.
ErrorInfo UnreadableAnswer() {
  return std::make_exception_ptr(FormatException("The game service's answer could not be read."));
}

// A response without text counts as an empty body, so callers have no optional to check.
std::string BodyOf(const HfiWebRequestCommand& request) { return request.Response().Text().value_or(""); }

/// Any JSON object reads as a session, so one without an id does not count.
bool IsSession(const std::optional<HFIGameSession>& session) { return session && session->gameSessionID; }

// Prunes the stored, comma-separated ids down to those of the listed games. With "A,B,A" stored
// and games A and C listed, "A" remains: B is not listed, the second A is a duplicate, and C is
// not added, since only stored ids are considered. While nobody is signed in the setting stays as
// it is.
void ForgetResultsOfOtherGames(const std::vector<saves::SaveMetaData>& games) {
  if (!online::SignedInAccount()) return;
  const std::string stored = Prefs().ProcessedGameResults.Get();
  std::vector<std::string> ids;
  boost::split(ids, stored, boost::is_any_of(","));
  std::vector<std::string> kept;
  for (const std::string& id : ids) {
    // A listed game without an id matches no stored id.
    const bool isActive = std::ranges::any_of(
        games, [&](const auto& game) { return game.gameID && game.gameID->ToString() == id; });
    if (isActive && !Utils::ListUtil::Contains(kept, id)) {
      kept.push_back(id);
    }
  }
  // The list is polled, and each write goes to disk.
  if (const std::string pruned = JoinString(kept, ","); pruned != stored) {
    Prefs().ProcessedGameResults.Set(pruned);
  }
}

}  // namespace

// The setting and the query are joined as they are, so the stored address must already end in its
// separator, and callers must escape the values they put into the query.
std::shared_ptr<HfiWebRequestCommand> online::GameServiceRequest(const std::string& query) {
  return Make<HfiWebRequestCommand>(Prefs().GameURL.Get() + query,
                                    WebRequestOptions{.headers = PlatformProvider::TokenHeaders()});
}

namespace qiv::src::matchMaking {

messages::ResignedFromGameCommand::ResignedFromGameCommand(const ResignedFromGame& message)
    : gameID(message.gameID), eloChange(message.eloChange), newEloRating(message.newEloRating) {}

Routine messages::ResignedFromGameCommand::execute() {
  const auto match = Finder::TryFind<online::IMatchModel>();
  // Being in a match is not enough: a resignation from another of the player's games must not show
  // up over this one.
  if (match && DataProvider::Get<SceneChangeModel>().IsInMatch() && match->GetGameID() == gameID) {
    CommandUtil::Execute(match->ShowResignation(eloChange, newEloRating));
  }
  // With no `co_yield` in the body, this statement is what makes the function a coroutine.
  co_return;
}

Routine commands::GetReconnectableGames::execute() {
  const bool isOffline =
      runtime::Application::InternetReachability() == runtime::NetworkReachability::NotReachable;
  if (Prefs().GameURL.Get().empty() || isOffline) {
    // An empty list, unlike an unset one, tells the caller that the command succeeded. Returning
    // here also leaves the stored results alone, as no list has come in to compare them with.
    Games.emplace();
    co_return;
  }
  const auto request = GameServiceRequest("getgames?client=" + EscapeUrl(client));
  co_yield request;
  status = request->Status();
  if (status.Failed()) co_return;
  Games = JSON::Deserialize<std::vector<saves::SaveMetaData>>(BodyOf(*request));
  if (Games) {
    // Done only with a list that could be read. Pruning against a failed answer would drop the ids
    // of games that are still active.
    ForgetResultsOfOtherGames(*Games);
  } else {
    status = UnreadableAnswer();
  }
}

// `client` is tested before it is moved from, and the move happens only in the branch that keeps
// it.
commands::PlayAsyncTurnCommand::PlayAsyncTurnCommand(GameID gameID, std::string client, int retries)
    : Client(client.empty() ? ClientVersion::Client() : std::move(client)),
      gameID(gameID),
      retries(retries) {}

// `status` passes through up to three stages: the request's own, an unreadable answer, and finally
// the rejoin's. `GameSession` therefore stays set when the session was fetched but the rejoin
// failed.
Routine commands::PlayAsyncTurnCommand::execute() {
  const auto request =
      GameServiceRequest(Format("playturn?gameID={0}&client={1}", gameID, EscapeUrl(Client)));
  co_yield request;
  status = request->Status();
  if (status.Failed()) co_return;
  GameSession = JSON::Deserialize<HFIGameSession>(BodyOf(*request));
  if (!IsSession(GameSession)) {
    status = UnreadableAnswer();
    co_return;
  }
  const auto match = Finder::TryFind<online::IMatchModel>();
  // Without a match model a command that fails takes the place of the rejoin, so the yield and the
  // status below need no separate case.
  const Failable rejoin = match ? match->ReJoinOnlineMatch(*GameSession, retries) : online::FailedJoin();
  co_yield rejoin;
  status = rejoin->Status();
}

// Address and token come from the constructor, not from the preferences and `TokenHeaders` that
// `GameServiceRequest` uses.
Routine commands::CheckForReconnectableLiveGameCommand::execute() {
  WebRequestOptions options;
  options.headers.Set(std::string(PlatformProvider::kTokenHeader), platformToken);
  const auto request = Make<HfiWebRequestCommand>(
      gameUrl + "checkforreconnectablelivegame?client=" + EscapeUrl(client), options);
  co_yield request;
  // This command has no status to set, so a failed request, an unreadable answer and the lack of a
  // live game all end it quietly.
  if (request->Status().Failed()) co_return;
  const auto seat = JSON::Deserialize<HFIPlayerSession>(BodyOf(*request));
  if (!seat || !IsSession(seat->gameSession)) co_return;
  const auto lobby = Finder::TryFind<online::ILobbyClient>();
  // The lobby takes precedence. Without one the match client's hook is called, which itself falls
  // back to `FailedJoin`.
  co_yield lobby ? lobby->ReconnectToLiveMatch(*seat, online::kDefaultScenario)
                 : online::ReconnectToLiveMatch(*seat, online::kDefaultScenario);
}

RequestFriendMatch::RequestFriendMatch(std::vector<AccountID> againstAccounts, std::vector<std::string> names,
                                       int aiCount, int aiLevel, std::string client)
    : Client(std::move(client)),
      againstAccounts(std::move(againstAccounts)),
      accountNames(std::move(names)),
      aiCount(aiCount),
      aiLevel(aiLevel) {}

Routine RequestFriendMatch::execute() {
  const auto request = GameServiceRequest(query());
  co_yield request;
  status = request->Status();
  if (status.Succeeded()) {
    // The handler runs as part of this command and changes `status` only if the answer holds no
    // session.
    co_yield StepThrough(HandleStartFriendGameResponse(BodyOf(*request)));
  }
}

// Each name is escaped on its own and then joined with a separator that is escaped already: "Ann"
// and "Bo" become "Ann,%20Bo". Escaping the joined text instead would turn the "%" of the
// separator into "%25".
std::string RequestFriendMatch::query() const {
  constexpr std::string_view kCommaAndBlank = ",%20";
  std::vector<std::string> names;
  std::ranges::transform(accountNames, std::back_inserter(names), EscapeUrl);
  return Format("startfriendgame?aiCount={0}&aiLevel={1}&accounts={2}&names={3}&client={4}", aiCount, aiLevel,
                JoinString(againstAccounts, kCommaAndBlank), JoinString(names, kCommaAndBlank),
                EscapeUrl(Client));
}

// Takes the body by value, so that the coroutine owns its text across suspensions.
Routine RequestFriendMatch::HandleStartFriendGameResponse(std::string body) {
  const auto session = JSON::Deserialize<HFIGameSession>(body);
  if (!IsSession(session)) {
    status = UnreadableAnswer();
    co_return;
  }
  // `FindOrThrow` needs a lobby to be present by now. The result of the join is not copied into
  // `status`.
  co_yield Finder::FindOrThrow<online::ILobbyClient>().JoinOnlineMatch(*session, online::kDefaultScenario);
}

}  // namespace qiv::src::matchMaking
