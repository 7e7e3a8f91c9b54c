/*
 * Fetches one page of a scoreboard over the web. `execute` builds the address from the query,
 * waits for the answer and parses its JSON into `page`. A failed request or an answer that holds
 * no page ends as a failed status, so callers check the status before the page.
 */
#include "platform/scoreboard/scoreboard.h"

#include "content/web/web_request_command.h"
#include "foundation/util/string_util.h"
#include "runtime/core/format.h"
#include "serialization/json/json.h"

namespace platformCore::scoreboard {

using runtime::Format;

std::string ScoreboardEntry::ToString() const {
  return Format("ScoreboardEntry(screenname: {0} score: {1} rank: {2})", screenname, score, rank);
}

void ScoreboardEntry::Describe(runtime::MemberList& members) {
  members.Add("screenname", screenname).Add("score", score).Add("rank", rank);
}

std::string Scoreboard::ToString() const {
  return "Scoreboard(game: " + game + " scores: " + Utils::StringUtil::JoinString(scores, ", ");
}

void Scoreboard::Describe(runtime::MemberList& members) { members.Add("game", game).Add("scores", scores); }

Routine FetchScoreboard::execute() {
  const auto request = Make<hfi::core::networking::commands::HfiWebRequestCommand>(url());
  co_yield request;
  status = request->Status();
  if (status.Failed()) co_return;

  page = Tessel::json::JSON::Deserialize<scoreboard::Scoreboard>(request->Response().Text().value_or(""));
  if (!page) {
    status = std::make_exception_ptr(FormatException("The answer holds no scoreboard."));
  }
}

std::string FetchScoreboard::url() const {
  // Product "chess", top 1 and number 10 give "/scoreboard/v1/chess/scores?top=1&n=10" after the
  // service's address; with `global` set, "chess/" is left out.
  const std::string product = query.global || query.product.empty() ? "" : query.product + "/";
  std::string address =
      Format("{0}/scoreboard/v1/{1}scores?top={2}&n={3}", serviceURL, product, query.top, query.number);
  if (query.relative) {
    address += "&relative=" + query.relative->ToString();
  }
  // A list that is present but empty still adds "&friends="; only an absent one leaves it out.
  if (query.friends) {
    address += "&friends=" + Utils::StringUtil::JoinString(*query.friends, ",");
  }
  return address;
}

}  // namespace platformCore::scoreboard
