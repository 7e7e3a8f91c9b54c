/*
 * Forwards calls from the online screens to functions that a match client has stored in two static
 * structs. Each slot is looked up at the time of the call and tested first, because calling an
 * empty `std::function` throws. Joins fall back to a failing command, while the other calls do
 * nothing.
 */
#include "online/games/match_hooks.h"

namespace online {
namespace {

constexpr int kJoinFailure = 500;

// The status is set when the command runs, so a caller has to yield it before reading the status.
class FailToJoin : public FailableCommand {
  Routine execute() override {
    const runtime::Exception reason("dialogmessages.continuegame.playeractivationfailure");
    status = {kJoinFailure, std::make_exception_ptr(reason)};
    co_return;
  }
};

}  // namespace

Failable FailedJoin() { return Make<FailToJoin>(); }

Failable JoinLiveMatch(const HFIGameSession& session, bool isRejoin, const std::string& scenario,
                       int retries) {
  const auto& join = Static<LiveMatchClient>().join;
  // Either branch gives a command, so callers can yield the result without asking whether a client
  // exists.
  return join ? join(session, isRejoin, scenario, retries) : FailedJoin();
}

Failable ReconnectToLiveMatch(const HFIPlayerSession& session, const std::string& scenario) {
  const auto& reconnect = Static<LiveMatchClient>().reconnect;
  return reconnect ? reconnect(session, scenario) : FailedJoin();
}

void CreateOfflineMatch(const saves::MatchInitData& data) {
  if (const auto& create = Static<MatchScene>().createMatch) create(data);
}

void ObserveGameMessages(const GameID& gameID) {
  if (const auto& observe = Static<MatchScene>().observe) observe(gameID);
}

void HintNextGame() {
  if (const auto& hint = Static<MatchScene>().hintNextGame) hint();
}

void AllowBoardSelections() {
  if (const auto& allow = Static<MatchScene>().allowSelections) allow();
}

}  // namespace online
