/*
 * Asks the session for ranked lists, one question per command. LeaderboardQuery::execute runs the
 * whole exchange, while each subclass's prepare registers for its reply type and builds the
 * request. The reply handlers store the rows in Entries through take, which ends the wait.
 * ShowAndUpdateLeaderboards runs the queries one after another and works out which row to bring
 * into view.
 */
#include "online/leaderboards/leaderboard_commands.h"

#include "foundation/util/dictionary_util.h"
#include "foundation/util/list_util.h"
#include "online/games/signed_in_account.h"
#include "platform/vocabulary.h"
#include "serialization/session/session_provider.h"

namespace qiv::leaderboards {
namespace {

using namespace hfi::core::data::leaderboards;
using hfi::core::session::SessionProvider;

const std::string kBoard = "amber";
constexpr double kTimeLimitSeconds = 10;
constexpr int kTopCount = 20;
constexpr int kRowsAbove = 11;
constexpr int kRowsBelow = 9;

}  // namespace

Routine LeaderboardQuery::execute() {
  const Ref session = SessionProvider::Find();
  const auto fail = [this] { status = CoreErrors::UNEXPECTED_EXCEPTION; };
  if (!session->Initialized()) {
    fail();
    co_return;
  }
  // Stands before the first AddListener so that every later way out removes the listeners, an
  // exception from prepare included. They capture this and must not outlive the command.
  const ScopeExit stopListening([&] {
    if (!session) return;
    session->RemoveListeners(this);
  });
  session->AddListener<LeaderBoardQueryFailed>(this, fail);
  session->AddListener<SessionProvider::Disconnected>(this, fail);
  // prepare is evaluated before Write is called, so the listener is in place before the question
  // goes out.
  session->Write(prepare(*session));

  // Ends on an answer, a reported failure or the time limit. A reply that leaves Entries unset
  // does not end it.
  co_yield WaitWhile([this] { return !Entries && status.Succeeded(); }, kTimeLimitSeconds);
  if (Entries) {
    // An answer outweighs a failure that came in during the same wait, such as a disconnection
    // right after the reply.
    status = ErrorInfo::NONE;
  } else if (status.Succeeded()) {
    status = CoreErrors::GENERIC_INTERRUPTION;
  }
}

void LeaderboardQuery::take(const std::optional<OrderedMap<std::string, Rankings>>& boards) {
  Entries = Utils::DictionaryUtil::ValueOr(boards, kBoard);
}

std::shared_ptr<WireObject> TopLeaderboardsCommand::prepare(SessionProvider& session) {
  session.AddListener<LeaderBoardRankings>(this,
                                           [this](const LeaderBoardRankings& reply) { take(reply.entries); });
  const auto request = std::make_shared<GetLeaderBoardRankings>();
  request->boardNames = {kBoard};
  request->count = userCount;
  return request;
}

std::shared_ptr<WireObject> UserLeaderboardsCommand::prepare(SessionProvider& session) {
  session.AddListener<LeaderBoardUserRankings>(
      this, [this](const LeaderBoardUserRankings& reply) { take(reply.entries); });
  const auto request = std::make_shared<GetUserRankingView>();
  request->boardNames = {kBoard};
  request->above = top;
  request->below = bottom;
  return request;
}

std::shared_ptr<WireObject> FriendLeaderboardsCommand::prepare(SessionProvider& session) {
  // Listens for the same reply type as TopLeaderboardsCommand, so the two would take each other's
  // answers if they overlapped.
  session.AddListener<LeaderBoardRankings>(this, [this](const LeaderBoardRankings& reply) {
    take(reply.entries);
    std::ranges::stable_sort(*Entries, {}, &LeaderBoardEntry::rank);
  });
  const auto request = std::make_shared<GetFriendRanks>();
  request->BoardName = kBoard;
  for (const RosterEntry& entry : Finder::FindOrThrow<PlatformProvider>().Friends().All()) {
    request->Friends.push_back(runtime::ToText(entry.AccountID()));
  }
  request->Friends.push_back(userAccountID.ToString());
  return request;
}

Routine ShowAndUpdateLeaderboards::execute() {
  accountID = online::SignedInAccountID().value_or(AccountID());
  const auto top = Make<TopLeaderboardsCommand>(kTopCount);
  co_yield top;
  rankings = top->Entries.value_or(Rankings());
  rankingIndex = Utils::ListUtil::FirstIndexOf(
      rankings, [this](const LeaderBoardEntry& entry) { return entry.accountID == accountID; });

  if (rankingIndex == -1) {
    const auto around = Make<UserLeaderboardsCommand>(kRowsAbove, kRowsBelow);
    co_yield around;
    if (Utils::ListUtil::IsEmpty(around->Entries)) {
      // The top list stays. ChangingTab does not scroll for so low an index, so it is shown from
      // its start.
      rankingIndex = 1;
    } else {
      rankings = *around->Entries;
      // The 11 rows above the player have indexes 0 to 10, which puts the player's own row at 11.
      rankingIndex = kRowsAbove;
    }
  }

  const auto friends = Make<FriendLeaderboardsCommand>(accountID);
  co_yield friends;
  friendRankings = friends->Entries.value_or(Rankings());
}

}  // namespace qiv::leaderboards
