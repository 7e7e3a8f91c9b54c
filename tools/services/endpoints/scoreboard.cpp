/*
 * Keeps a score for each account and product, and ranks the accounts over HTTP and over the lobby
 * socket. Both ways read the full order from Standings and number its rows from 1. Page filters by
 * friends before it numbers, so friends are ranked among themselves, while RankedEntries filters
 * afterwards and keeps the rank among all players.
 */
#include <algorithm>
#include <limits>
#include <set>
#include <sstream>

#include "services/endpoints/endpoints.h"

namespace services {
namespace {

// Caps an HTTP page as well as a list for the lobby socket.
constexpr int kLargestPage = 200;
/// The one board of the lobby socket. It shows the scores across all products.
constexpr const char* kRankedBoard = "amber";

// The primary key is what turns a second insert for the same account and product into an update in
// AddToScore.
constexpr const char* kSchema = R"(
  CREATE TABLE IF NOT EXISTS scores (
    account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    product TEXT NOT NULL,
    score INTEGER NOT NULL,
    PRIMARY KEY (account, product));
)";

struct Standing {
  std::string accountId;
  std::int64_t score = 0;
};

// Duplicates merge, and an empty list gives an empty set. An empty item between two commas is
// kept: "a,,b" gives "a", "" and "b".
std::set<std::string> SplitAtCommas(const std::string& list) {
  std::set<std::string> items;
  std::istringstream stream(list);
  for (std::string item; std::getline(stream, item, ',');) {
    items.insert(item);
  }
  return items;
}

/// The best first. Without a product, all products count.
std::vector<Standing> Standings(const Host& host, const std::string& product) {
  // An empty product equals the '' in the query's list for every row, so all scores are summed;
  // "amber" equals only the rows of that product. Of two accounts with the same total, the one
  // whose row was inserted first ranks higher.
  std::vector<Standing> standings;
  for (const auto& row :
       host.database.Query("SELECT account, sum(score) AS total FROM scores WHERE ? IN ('', product) "
                           "GROUP BY account ORDER BY total DESC, min(rowid)",
                           {product})) {
    standings.push_back({row.Text(0), row.Number(1)});
  }
  return standings;
}

/// Where the page begins: half a page above the player that it is about, who may have no score at all.
std::ptrdiff_t FirstRow(const Request& request, const std::vector<Standing>& standings, int pageSize) {
  // When "relative" is given, "top" is ignored.
  const auto player = request.Query("relative");
  if (!player) return std::max(request.Number("top"), 0);
  const auto found = std::ranges::find(standings, *player, &Standing::accountId);
  // A player without a score puts the start past the last row, which makes the page empty.
  if (found == standings.end()) return std::ssize(standings);
  // With a page of 10, a player in row 12 gives a start at row 7; one in row 3 would give -2,
  // which is raised to 0.
  return std::max<std::ptrdiff_t>(found - standings.begin() - pageSize / 2, 0);
}

Response Page(const Host& host, const Request& request, const std::string& product) {
  std::vector<Standing> standings = Standings(host, product);
  // Filtering comes before FirstRow, so "relative" and "top" count rows among the friends only.
  if (const auto list = request.Query("friends")) {
    const std::set<std::string> friends = SplitAtCommas(*list);
    std::erase_if(standings, [&](const Standing& each) { return !friends.contains(each.accountId); });
  }

  // A negative size gives an empty page, not an error.
  const int pageSize = std::clamp(request.Number("n"), 0, kLargestPage);
  const std::ptrdiff_t first = FirstRow(request, standings, pageSize);
  using Limits = std::numeric_limits<std::int32_t>;
  Json scores = Json::array();
  // Stops at the page's end or the list's, whichever comes first, and does not run at all if the
  // start lies beyond the list.
  for (auto row = first; row < std::min(first + pageSize, std::ssize(standings)); ++row) {
    const Standing& standing = standings[static_cast<std::size_t>(row)];
    // A total may exceed 32 bits and is cut to that range: 3000000000 is sent as 2147483647. The
    // rank counts from 1, so row 0 has rank 1.
    scores.push_back({{"screenname", host.accounts.Find(standing.accountId).value().Username()},
                      {"score", std::clamp<std::int64_t>(standing.score, Limits::min(), Limits::max())},
                      {"rank", row + 1}});
  }
  return JsonResponse({{"game", product}, {"scores", scores}});
}

Response AddToScore(const Host& host, const Request& request) {
  // The first delta creates the row and later ones are added to it within a single statement, so
  // no score has to be read beforehand. Without a product the delta is stored under the empty name
  // and shows only in the sum across all products.
  host.database.Run(
      "INSERT INTO scores VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET score = score + excluded.score",
      {host.accounts.Require(request).id, request.Query("product").value_or(""), request.Number("delta")});
  return {};
}

// The filter sees the row in the full standings, which also gives the rank, so leaving players out
// does not move the others up.
Json RankedEntries(const Host& host,
                   const std::function<bool(std::ptrdiff_t row, const Standing&)>& isWanted) {
  const std::vector<Standing> standings = Standings(host, "");
  Json entries = Json::array();
  // The limit counts the entries taken, not the rows passed, so a friend in row 5000 is still
  // found.
  for (std::ptrdiff_t row = 0; row < std::ssize(standings) && std::ssize(entries) < kLargestPage; ++row) {
    const Standing& standing = standings[static_cast<std::size_t>(row)];
    if (!isWanted(row, standing)) continue;
    entries.push_back({{"accountID", standing.accountId},
                       {"username", host.accounts.Find(standing.accountId).value().screenName},
                       {"rank", row + 1},
                       {"score", standing.score}});
  }
  return {{"entries", {{kRankedBoard, entries}}}};
}

void AddRankedBoard(const Host& host) {
  host.lobby.On("GetLeaderBoardRankings", [&host](const lobby::Member& member, const Json& query) {
    // A missing or wrongly typed count throws a JSON exception, which makes the lobby connection
    // drop the message. Zero or less gives an empty list.
    const int count = query.at("count");
    member.Send("LeaderBoardRankings",
                RankedEntries(host, [&](auto row, const Standing&) { return row < count; }));
  });
  host.lobby.On("GetFriendRanks", [&host](const lobby::Member& member, const Json& query) {
    const std::set<std::string> friends = query.at("friends");
    const auto isFriend = [&](auto, const Standing& standing) {
      return friends.contains(standing.accountId);
    };
    member.Send("LeaderBoardRankings", RankedEntries(host, isFriend));
  });
  host.lobby.On("GetUserRankingView", [&host](const lobby::Member& member, const Json& query) {
    const std::vector<Standing> standings = Standings(host, "");
    // Turns the iterator into a row number; for a player without a score it equals the size of the
    // list.
    const auto own =
        std::ranges::find(standings, member.account.id, &Standing::accountId) - standings.begin();
    if (own == std::ssize(standings)) {
      member.Send("LeaderBoardQueryFailed", {{"error", "You have no score yet."}});
      return;
    }
    // For a player in row 5 with 2 above and 2 below, rows 3 to 7 are sent, as ranks 4 to 8. The
    // bounds may run past either end of the list, since they are only compared with rows that
    // exist.
    const std::ptrdiff_t first = own - query.at("above").get<int>();
    const std::ptrdiff_t last = own + query.at("below").get<int>();
    member.Send("LeaderBoardUserRankings",
                RankedEntries(host, [&](auto row, const Standing&) { return first <= row && row <= last; }));
  });
}

}  // namespace

void AddScoreboard(const Host& host) {
  host.database.Script(kSchema);
  AddRankedBoard(host);
  host.routes.Post("/prod/scoreboard/v1/scores", std::bind_front(AddToScore, host));
  host.routes.Get("/prod/scoreboard/v1/scores",
                  [&host](const Request& request) { return Page(host, request, ""); });
  host.routes.Get("/prod/scoreboard/v1/{product}/scores", [&host](const Request& request) {
    return Page(host, request, request.parameters.at("product"));
  });
}

}  // namespace services
