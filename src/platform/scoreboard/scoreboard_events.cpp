/*
 * Keeps score events as counts per account in the preferences and posts them to the scoreboard
 * service, taking each one off its count once delivered. Recording raises a count and may then
 * start a flush, which walks a snapshot of the counts and makes one post per occurrence. The
 * stored counts are the state the commands share: each change reads them anew and writes them back
 * whole, so an event recorded during a flush is not lost. Flushes of the same account take turns.
 */
#include "platform/scoreboard/scoreboard_events.h"

#include <set>

#include "content/web/post_requests.h"
#include "platform/vocabulary.h"
#include "runtime/core/format.h"
#include "runtime/core/guid.h"
#include "runtime/device/preferences.h"

namespace platformCore::scoreboard {
namespace {

using namespace hfi::core::networking::commands;
namespace JSON = Tessel::json::JSON;

constexpr int kFirstServerError = 500;

/// Event name, then delta, then how often it occurred.
using PendingEvents = OrderedMap<std::string, OrderedMap<int, int>>;

struct RunningFlushes {
  /// Shared with the flushes, which may outlive the statics.
  std::shared_ptr<std::set<std::string>> accounts = std::make_shared<std::set<std::string>>();
};

std::string KeyOf(const std::string& account) { return "Scoreboard#" + account; }

/// Whether a valid token is held that may post the account's events: the events of a player who has signed
/// out would count for whoever signed in after them. The account is written as an `AccountID` writes itself;
/// the events counted before any account was known go with whoever is signed in.
bool IsTokenOf(const std::string& account) {
  const auto& token = PlatformProvider::Token();
  // This check has to come first, because it ensures that the token and its account ID exist
  // before they are dereferenced below.
  if (!IsValid(token)) return false;
  if (account.empty()) return true;
  // The same Guid can be spelled in several ways, so an ID that parses is compared in the form
  // `ToString` gives it. Any other is compared as it stands.
  const std::optional<runtime::Guid> id = runtime::Guid::TryParse(*token->accountID);
  return id ? id->ToString() == account : *token->accountID == account;
}

PendingEvents ReadPending(const std::string& account) {
  return JSON::Deserialize<PendingEvents>(runtime::Preferences::GetString(KeyOf(account)))
      .value_or(PendingEvents());
}

void ChangeCount(const std::string& account, const std::string& eventName, int delta, int change) {
  PendingEvents pending = ReadPending(account);
  OrderedMap<int, int>& counts = pending[eventName];
  // An absent count starts at 0. With {"win": {5: 1}} stored, a change of -1 gives 0, so the delta
  // 5 is erased, then "win" as well, and only counts above zero are ever written.
  counts[delta] += change;
  if (counts[delta] <= 0) {
    counts.erase(delta);
  }
  if (counts.empty()) {
    pending.erase(eventName);
  }
  runtime::Preferences::SetString(KeyOf(account), JSON::ToJSON(pending));
}

}  // namespace

RecordScoreboardEvent::RecordScoreboardEvent(std::string eventName, int delta, std::string account,
                                             std::string serviceURL, std::string product, bool flushWhenDone)
    : eventName(std::move(eventName)),
      delta(delta),
      account(std::move(account)),
      serviceURL(std::move(serviceURL)),
      product(std::move(product)),
      flushWhenDone(flushWhenDone) {}

Routine RecordScoreboardEvent::execute() {
  // Counted before the flush starts, so that the flush's snapshot includes this occurrence.
  ChangeCount(account, eventName, delta, +1);
  if (flushWhenDone) {
    co_yield Make<FlushScoreboardEvents>(account, serviceURL, product);
  }
}

FlushScoreboardEvents::FlushScoreboardEvents(std::string account, std::string serviceURL, std::string product)
    : account(std::move(account)), serviceURL(std::move(serviceURL)), product(std::move(product)) {}

Routine FlushScoreboardEvents::execute() {
  const auto flushing = Static<RunningFlushes>().accounts;
  // The insertion fails while another flush holds the account, and this one tries again each
  // frame.
  while (!flushing->insert(account).second) {
    co_yield NextFrame();
  }
  // Set up only after the entry is won, or a flush still waiting would release the entry of the
  // one that runs.
  const ScopeExit release([&] { flushing->erase(account); });

  // A copy, since `postEach` changes the stored counts while the loops run. What is recorded from
  // here on waits for a later flush.
  const PendingEvents pending = ReadPending(account);
  for (const auto& [eventName, counts] : pending) {
    for (const auto& [delta, count] : counts) {
      co_yield postEach(eventName, delta, count);
    }
  }
}

Routine FlushScoreboardEvents::postEach(std::string eventName, int delta, int count) {
  // The token is checked before each post, because the player may sign out while the previous one
  // is under way. A failed post does not end the loop: of three, with the second lost, one stays
  // counted.
  for (int posted = 0; posted < count && IsTokenOf(account); ++posted) {
    const auto post =
        Make<PostScoreboardEvent>(PlatformProvider::TokenString(), serviceURL, product, eventName, delta);
    co_yield post;
    if (post->Status().Succeeded()) {
      ChangeCount(account, eventName, delta, -1);
    }
  }
}

PostScoreboardEvent::PostScoreboardEvent(std::string token, std::string serviceURL, std::string product,
                                         std::string eventName, int delta)
    : token(std::move(token)),
      serviceURL(std::move(serviceURL)),
      product(std::move(product)),
      eventName(std::move(eventName)),
      delta(delta) {
  // Counts as failed until `execute` has an outcome, so that a post cut short is not taken for
  // delivered.
  status = CoreErrors::UNEXPECTED_EXCEPTION;
}

Routine PostScoreboardEvent::execute() {
  // With no service to post to, the occurrence passes as delivered, and `postEach` takes it off
  // the count.
  if (serviceURL.empty()) {
    status = ErrorInfo::NONE;
    co_return;
  }

  WebRequestOptions options;
  options.headers.Set(std::string(PlatformProvider::kTokenHeader), token);
  const std::string url = runtime::Format("{0}/scoreboard/v1/scores?product={1}&event={2}&delta={3}",
                                          serviceURL, product, eventName, delta);
  const auto request = Make<HttpPostRequest>(url, std::string(), std::move(options));
  co_yield request;

  const int code = request->Response().Code;
  // A 503 is lost and stays counted, while a 404 is taken off like a success.
  const bool lost = request->Status().Code == HfiWebRequestCommand::NetworkError || code >= kFirstServerError;
  status = lost ? ErrorInfo(code, request->Status().Exception) : ErrorInfo::NONE;
}

}  // namespace platformCore::scoreboard
