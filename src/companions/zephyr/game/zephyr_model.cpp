/*
 * Lists the members of the save structures by name and checks that a model's numbers are in range.
 * Each Describe method hands one structure's fields to a MemberList, and the schedule, churn cards
 * and event completions inside ZephyrModel have Describe methods of their own. Validate checks the
 * members that both kinds of game share, then adds ValidateRoundGame when the game does not use
 * the deck. The checks go through RequireBetween, whose exception ends the validation at the first
 * bad value.
 */
#include "companions/zephyr/game/zephyr_model.h"

#include <fmt/format.h>

#include "companions/zephyr/schedule/definitions.h"
#include "runtime/core/exceptions.h"
#include "runtime/json/members.h"

namespace zephyr {
namespace {

/// Far more than a game can reach, and far from overflowing.
constexpr int kLargestCount = 1000;

// Both bounds are themselves allowed. As a bad value throws, the checks that follow may rely on
// the ones before them.
void RequireBetween(std::string_view member, int value, int least, int most) {
  if (value >= least && value <= most) return;
  throw runtime::FormatException(fmt::format("\"{}\" holds {}, which is out of range.", member, value));
}

// Needs a playerCount that Validate has already checked, because it ends the loop over the seats
// and bounds the player indexes below.
void ValidateRoundGame(const ZephyrModel& model) {
  RequireBetween("currentRound", model.currentRound, 0, kLargestCount);
  for (std::size_t player = 0; std::cmp_less(player, model.playerCount); ++player) {
    // A list shorter than playerCount is not read past its end: with three players and two
    // leaders, player 2 counts as None.
    const ZephyrLeaders leader = player < model.leaders.size() ? model.leaders[player] : ZephyrLeaders::None;
    // Stricter than the check in Validate: 0 passes there but is refused here for a seat that is
    // in play.
    RequireBetween("leaders", static_cast<int>(leader), 1, kLeaderCount);
  }
  for (const EventCompletion& completion : model.eventCompletions) {
    // Players count from 0, so a game of four allows 0 to 3.
    RequireBetween("player", completion.player, 0, model.playerCount - 1);
    RequireBetween("missionId", completion.missionId, 0, EventChoice::kIdCount - 1);
    // The default of -1 is accepted here, while a missionId left at its own default of -1 is
    // refused.
    RequireBetween("factionId", completion.factionId, -1, std::ssize(kGuilds) - 1);
    RequireBetween("additionalPlayers", static_cast<int>(completion.additionalPlayers.size()), 0,
                   model.playerCount - 1);
    for (const int player : completion.additionalPlayers) {
      RequireBetween("additionalPlayers", player, 0, model.playerCount - 1);
    }
  }
}

}  // namespace

using runtime::MemberList;

void ConcordChurnCardModel::Describe(MemberList& members) {
  members.Add("deckIndex", deckIndex).Add("firstSpot", firstSpot).Add("secondSpot", secondSpot);
}

void EventCompletion::Describe(MemberList& members) {
  members.Add("name", name)
      .Add("subtitle", subtitle)
      .Add("description", description)
      .Add("round", round)
      .Add("player", player)
      .Add("additionalPlayers", additionalPlayers)
      .Add("missionId", missionId)
      .Add("factionId", factionId);
}

void ZephyrScheduleModel::Describe(MemberList& members) {
  members.Add("subcommittees", subcommittees)
      .Add("missions", missions)
      .Add("missionSubIds", missionSubIds)
      .Add("events", events)
      .Add("eventSubIds", eventSubIds)
      .Add("midAuction", midAuction)
      .Add("midAuctionSubId", midAuctionSubId)
      .Add("lateAuction", lateAuction)
      .Add("lateAuctionSubId", lateAuctionSubId)
      .Add("sale", sale)
      .Add("missionRounds", missionRounds)
      .Add("midAuctionRound", midAuctionRound)
      .Add("lateAuctionRound", lateAuctionRound)
      .Add("saleRound", saleRound);
}

// Lists the members of both kinds of game whatever playerCount is, so a deck game also carries its
// schedule members.
void ZephyrModel::Describe(MemberList& members) {
  members.Add("expansionLevel", expansionLevel)
      .Add("cofferEnabled", cofferEnabled)
      .Add("playerCount", playerCount)
      .Add("needReshuffle", needReshuffle)
      .Add("topCardsKnown", topCardsKnown)
      .Add("leaders", leaders)
      .Add("rivals", rivals)
      .Add("difficulty", difficulty)
      .Add("deck", deck)
      .Add("discard", discard)
      .Add("box", box)
      .Add("deckChurn", deckChurn)
      .Add("discardChurn", discardChurn)
      .Add("currentRound", currentRound)
      .Add("schedule", schedule)
      .Add("activeReminder", activeReminder)
      .Add("eventCompletions", eventCompletions)
      .Add("subcommitteeJoined", subcommitteeJoined);
}

// playerCount must be checked first, since UsesDeck and ValidateRoundGame both depend on it. A
// count of 0 throws here and never reaches the branch for larger games.
void ZephyrModel::Validate() const {
  RequireBetween("playerCount", playerCount, 1, kMostPlayers);
  RequireBetween("topCardsKnown", topCardsKnown, 0, kLargestCount);
  for (const ZephyrLeaders leader : leaders) {
    RequireBetween("leaders", static_cast<int>(leader), 0, kLeaderCount);
  }
  for (const ZephyrLeaders rival : rivals) {
    RequireBetween("rivals", static_cast<int>(rival), 0, kLeaderCount);
  }
  if (!UsesDeck()) {
    ValidateRoundGame(*this);
  }
}

}  // namespace zephyr
