#include <algorithm>
#include <charconv>
#include <limits>
#include <set>
#include <sstream>

#include "services/endpoints/endpoints.h"

namespace services {
namespace {

constexpr int kLargestPage = 200;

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

int NumberIn(const Request& request, const std::string& name) {
  const std::string text = request.Query(name).value_or("");
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) {
    throw HttpError(400, "\"" + name + "\" must be a number.");
  }
  return number;
}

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
  const auto player = request.Query("relative");
  if (!player) return std::max(NumberIn(request, "top"), 0);
  const auto found = std::ranges::find(standings, *player, &Standing::accountId);
  if (found == standings.end()) return std::ssize(standings);
  return std::max<std::ptrdiff_t>(found - standings.begin() - pageSize / 2, 0);
}

Response Page(const Host& host, const Request& request, const std::string& product) {
  std::vector<Standing> standings = Standings(host, product);
  if (const auto list = request.Query("friends")) {
    const std::set<std::string> friends = SplitAtCommas(*list);
    std::erase_if(standings, [&](const Standing& each) { return !friends.contains(each.accountId); });
  }

  const int pageSize = std::clamp(NumberIn(request, "n"), 0, kLargestPage);
  const std::ptrdiff_t first = FirstRow(request, standings, pageSize);
  using Limits = std::numeric_limits<std::int32_t>;
  Json scores = Json::array();
  for (auto row = first; row < std::min(first + pageSize, std::ssize(standings)); ++row) {
    const Standing& standing = standings[static_cast<std::size_t>(row)];
    scores.push_back({{"screenname", host.accounts.Find(standing.accountId).value().Username()},
                      {"score", std::clamp<std::int64_t>(standing.score, Limits::min(), Limits::max())},
                      {"rank", row + 1}});
  }
  return JsonResponse({{"game", product}, {"scores", scores}});
}

Response AddToScore(const Host& host, const Request& request) {
  host.database.Run(
      "INSERT INTO scores VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET score = score + excluded.score",
      {host.accounts.Require(request).id, request.Query("product").value_or(""), NumberIn(request, "delta")});
  return {};
}

}  // namespace

void AddScoreboard(const Host& host) {
  host.database.Script(kSchema);
  host.routes.Post("/prod/scoreboard/v1/scores", std::bind_front(AddToScore, host));
  host.routes.Get("/prod/scoreboard/v1/scores",
                  [&host](const Request& request) { return Page(host, request, ""); });
  host.routes.Get("/prod/scoreboard/v1/{product}/scores", [&host](const Request& request) {
    return Page(host, request, request.parameters.at("product"));
  });
}

}  // namespace services
