#pragma once

#include <optional>
#include <vector>

#include "companions/zephyr/game/zephyr_model.h"
#include "companions/zephyr/prompts/zephyr_prompt.h"

// The rounds of a game of three or four. A `RoundInstance` counts, from 0, among the round's beats of that
// kind.
namespace zephyr {

/// The round screen.
class ZephyrScoutPrompt : public ReturnableZephyrPrompt {
 public:
  explicit ZephyrScoutPrompt(const Flavors& flavors) : ReturnableZephyrPrompt({"Zephyr", "Scout"}, flavors) {}

  void Dismiss() override;
  std::shared_ptr<IReturnablePrompt> Return() override;

  /// Only its first showing begins a new round.
  int RoundIncrement = 1;
};

/// It has a way back if the back stack held a prompt when it was made.
class ZephyrSubcommitteeAnnouncementPrompt : public ReturnableZephyrPrompt,
                                             public Replaceable,
                                             public DynamicBack {
 public:
  ZephyrSubcommitteeAnnouncementPrompt(int humanPlayers, bool isSelection, bool randomizePlayers,
                                       const Flavors& flavors);

  const int HumanPlayers;
  const bool IsSelection;
  const bool RandomizePlayers;
};

class ZephyrMissionAnnouncementPrompt : public ReturnableZephyrPrompt {
 public:
  ZephyrMissionAnnouncementPrompt(int roundInstance, const Flavors& flavors)
      : ReturnableZephyrPrompt({"Zephyr", "MissionAnnouncement"}, flavors), RoundInstance(roundInstance) {}

  const int RoundInstance;
};

class ZephyrSaleAnnouncementPrompt : public ReturnableZephyrPrompt {
 public:
  explicit ZephyrSaleAnnouncementPrompt(const Flavors& flavors)
      : ReturnableZephyrPrompt({"Zephyr", "SaleAnnouncement"}, flavors) {}
};

class ZephyrEventAnnouncementPrompt : public ReturnableZephyrPrompt, public Replaceable, public DynamicBack {
 public:
  enum class EventState { Announcement, MissionSelection, FactionSelection, Return };

  ZephyrEventAnnouncementPrompt(int roundInstance, const Flavors& flavors)
      : ReturnableZephyrPrompt({"Zephyr", "EventAnnouncement"}, flavors), RoundInstance(roundInstance) {}

  std::shared_ptr<IReturnablePrompt> Return() override;

  const int RoundInstance;
  EventState State = EventState::Announcement;
  /// An announcement brings no result with it: the results that it collects go to the schedule.
  const std::optional<EventCompletion> Completion;
};

class ZephyrEventCompletionPrompt : public ReturnableZephyrPrompt, public Replaceable, public DynamicBack {
 public:
  ZephyrEventCompletionPrompt(int roundInstance, const Flavors& flavors)
      : ReturnableZephyrPrompt({"Zephyr", "EventCompletion"}, flavors), RoundInstance(roundInstance) {}

  const int RoundInstance;
  /// Without one, the behaviour looks it up.
  std::optional<EventCompletion> Completion;
};

struct ZephyrAuctionBidInfo {
  int bid = 0;
};

class ZephyrAuctionAnnouncementPrompt : public ReturnableZephyrPrompt, public DynamicBack {
 public:
  enum class AuctionState { Announcement, LeaderSelect, BidSet, Results, Return };

  ZephyrAuctionAnnouncementPrompt(int auctionInstance, const Flavors& flavors);

  std::shared_ptr<IReturnablePrompt> Return() override;

  /// 0 for the auction in the middle of the game, and otherwise the late one.
  const int AuctionInstance;
  /// By player.
  std::vector<ZephyrAuctionBidInfo> bids;
  AuctionState State = AuctionState::Announcement;
};

}  // namespace zephyr
