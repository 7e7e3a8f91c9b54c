#pragma once

#include <string>
#include <vector>

#include "companions/zephyr/game/enums.h"

namespace runtime {
class MemberList;
}

namespace zephyr {

/// The picks of one churn card.
struct ConcordChurnCardModel {
  void Describe(runtime::MemberList& members);

  /// In its pile, from the bottom.
  int deckIndex = 0;
  int firstSpot = 0;
  int secondSpot = 0;
};

/// What a player chose in secret, waiting for its round.
struct EventCompletion {
  void Describe(runtime::MemberList& members);
  bool operator==(const EventCompletion&) const = default;

  /// Text keys: of the event, and of the result's title.
  std::string name{};
  std::string subtitle{};
  /// A finished text.
  std::string description{};
  int round = 0;
  int player = 0;
  std::vector<int> additionalPlayers{};
  /// The `choiceID` of the option, and the index of its sub-choice.
  int missionId = -1;
  int factionId = -1;
};

/// A drawn schedule, by ids. The event at index i falls in round 4 + i.
struct ZephyrScheduleModel {
  void Describe(runtime::MemberList& members);

  std::vector<int> subcommittees;
  std::vector<int> missions;
  std::vector<int> missionSubIds;
  std::vector<int> events;
  std::vector<int> eventSubIds;
  int midAuction = 0;
  int midAuctionSubId = 0;
  int lateAuction = 0;
  int lateAuctionSubId = 0;
  int sale = 0;
  std::vector<int> missionRounds;
  int midAuctionRound = 0;
  int lateAuctionRound = 0;
  int saleRound = 0;
};

/// The save file. A game of one or two uses the deck's members and a larger one the schedule's; each leaves
/// the others as they were.
struct ZephyrModel {
  void Describe(runtime::MemberList& members);

  bool UsesDeck() const { return playerCount == 1 || playerCount == 2; }
  /// Throws FormatException for a game that could not be resumed.
  void Validate() const;

  ZephyrExpansionLevel expansionLevel{};
  bool cofferEnabled = false;
  int playerCount = 0;
  bool needReshuffle = false;
  int topCardsKnown = 0;
  std::vector<ZephyrLeaders> leaders;
  std::vector<ZephyrLeaders> rivals;
  /// Never set: the difficulty is a preference.
  int difficulty = 0;
  /// Card ids from the bottom up, and then the face-up card or -1.
  std::vector<int> deck;
  std::vector<int> discard;
  std::vector<int> box;
  std::vector<ConcordChurnCardModel> deckChurn;
  std::vector<ConcordChurnCardModel> discardChurn;
  int currentRound = 0;
  ZephyrScheduleModel schedule;
  std::string activeReminder;
  std::vector<EventCompletion> eventCompletions;
  std::vector<bool> subcommitteeJoined;
};

}  // namespace zephyr
