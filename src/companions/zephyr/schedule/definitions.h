#pragma once

#include <memory>
#include <string>
#include <vector>

#include "companions/framework/content.h"
#include "companions/zephyr/game/enums.h"

// What the schedule of a game of three or four is drawn from. Every text is a key unless it says otherwise.
namespace zephyr {

using companions::ContentCheck;

/// Which games an entry is part of.
struct Availability {
  /// All of these must be in the game.
  ZephyrExpansionLevel needs{};
  bool COFFEROnly = false;

  bool IsAvailable(ZephyrExpansionLevel level, bool COFFEREnabled) const {
    return HasFlag(level, needs) && (COFFEREnabled || !COFFEROnly);
  }
};

/// Something that the companion announces in one round.
struct ScheduleBeatDefinition : Availability {
  void Describe(runtime::MemberList& members);
  void Check(const ContentCheck& check) const;
  bool Covers(int round) const { return round >= startRound && round <= endRound; }

  std::string name;
  /// A line of story, and then what the players do.
  std::string story;
  std::string body;
  Symbol symbol = Symbol::Renown;
  /// Beats with the same id are variants of one, and are never both drawn.
  int beatId = 0;
  int beatSubId = 0;
  int startRound = 0;
  int endRound = 0;
  /// Honoured for events only.
  bool NoCOFFEROnly = false;
};

struct MissionDefinition : ScheduleBeatDefinition {
  void Describe(runtime::MemberList& members);

  /// The third mission of a game never has the type of the second.
  int missionType = 0;
};

/// One for each guild, in the order of `kGuilds`.
struct SubEventChoice {
  void Describe(runtime::MemberList& members);
  void Check(const ContentCheck& check) const;

  /// A finished text.
  std::string description;
  std::string completionTitle;
  std::string completionDescription;
};

/// An option that a player picks in secret.
struct EventChoice {
  static constexpr int kIdCount = 11;

  void Describe(runtime::MemberList& members);
  void Check(const ContentCheck& check) const;

  /// Also the index of its button. An id stands for the same option in every event.
  int choiceID = 0;
  std::string description;
  std::string completionTitle;
  /// With sub-choices, it has a placeholder for theirs.
  std::string completionDescription;
  /// In rounds.
  int completionDelay = 0;
  /// Of its reward.
  Symbol symbol = Symbol::Renown;
  std::vector<SubEventChoice> subChoices;
};

struct EventDefinition : ScheduleBeatDefinition {
  void Describe(runtime::MemberList& members);
  void Check(const ContentCheck& check) const;
  bool IsAvailable(ZephyrExpansionLevel level, bool COFFEREnabled) const;
  float Weight() const { return baseWeight * subWeight; }

  /// These two may be empty.
  std::string subtitle;
  std::string reminder;
  float baseWeight = 1;
  float subWeight = 1;
  std::vector<EventChoice> secretChoices;
  /// Shown instead when the players come back to the event. It may be null.
  std::shared_ptr<EventDefinition> returnReplacement;
};

struct AuctionDefinition : ScheduleBeatDefinition {
  /// From `Coin` to `Contract`.
  using AuctionResourceType = Symbol;
  static constexpr int kLargestBid = 9;

  void Describe(runtime::MemberList& members);
  void Check(const ContentCheck& check) const;

  /// What a bidder is reminded of; it may be empty.
  std::string reminder;
  /// Only secret bids are made in the app.
  bool secretAuction = false;
  int maxBid = kLargestBid;
  AuctionResourceType costResource = Symbol::Coin;
  AuctionResourceType rewardResource = Symbol::Coin;
  /// The size of the reward, for the highest bid first.
  std::vector<int> rewardRanks;
};

struct SaleDefinition : ScheduleBeatDefinition {};

struct SubcommitteeDefinition : Availability {
  /// One of each is in every game; any other type is drawn only to fill up.
  static constexpr int kTypeCount = 3;

  void Describe(runtime::MemberList& members);
  void Check(const ContentCheck& check) const;

  std::string name;
  /// A few words for its button.
  std::string summary;
  /// With ".tidefall" appended, it may name a text for that base game.
  std::string instructions;
  Symbol symbol = Symbol::Renown;
  int subcommitteeId = 0;
  int subcommitteeType = 0;
};

/// The pools of all expansions together.
struct SchedulePools {
  static constexpr int kFirstEventRound = 4;
  static constexpr int kLastEventRound = 7;

  /// Those that ship with the app.
  static const SchedulePools& Get();

  void Describe(runtime::MemberList& members);
  /// Also that a schedule can be completed in every kind of game, whatever is drawn first.
  void Check(const ContentCheck& check) const;

  std::vector<SubcommitteeDefinition> subcommittees;
  std::vector<MissionDefinition> missions;
  std::vector<EventDefinition> events;
  std::vector<AuctionDefinition> auctions;
  std::vector<SaleDefinition> sales;
};

/// The entries of a pool that a game may draw.
template <class Definition>
std::vector<const Definition*> Available(const std::vector<Definition>& pool, ZephyrExpansionLevel level,
                                         bool COFFEREnabled) {
  std::vector<const Definition*> available;
  for (const Definition& definition : pool) {
    if (definition.IsAvailable(level, COFFEREnabled)) {
      available.push_back(&definition);
    }
  }
  return available;
}

}  // namespace zephyr
