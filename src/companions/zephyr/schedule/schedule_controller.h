#pragma once

#include <optional>
#include <vector>

#include "companions/zephyr/game/zephyr_model.h"
#include "companions/zephyr/schedule/definitions.h"
#include "runtime/vocabulary.h"

namespace zephyr {

/// A beat and the round in which it falls. Without a beat, the round is 0.
template <class Beat>
struct BeatTrigger {
  const Beat* beat = nullptr;
  int round = 0;
};

/// The schedule of a game of three or four with one combination of expansions: what is announced in which
/// round, which subcommittees have been joined, and the results of secret choices that are still to come.
/// A beat that is not there is a null pointer.
class ScheduleController {
 public:
  /// The pools must outlive it.
  ScheduleController(const SchedulePools& pools, ZephyrExpansionLevel level) : pools(&pools), level(level) {}

  void GenerateSchedule(int playerCount, bool COFFEREnabled);
  /// The joined flags stay.
  void ClearSchedule();

  /// In the order in which they were drawn.
  const std::vector<const SubcommitteeDefinition*>& GetSubcommitteeDefinitions() const {
    return chosenSubcommittees;
  }
  /// `instance` counts, from 0, among those of the round.
  const MissionDefinition* GetMissionDefinition(int round, int instance) const;
  const EventDefinition* GetEventDefinition(int round, int instance) const;
  const AuctionDefinition* MidAuction() const { return chosenMidAuction.beat; }
  const AuctionDefinition* LateAuction() const { return chosenLateAuction.beat; }
  const SaleDefinition* Sale() const { return chosenSale.beat; }
  int MidAuctionRound() const { return chosenMidAuction.round; }
  int LateAuctionRound() const { return chosenLateAuction.round; }
  int SaleRound() const { return chosenSale.round; }

  void AddEventCompletion(EventCompletion completion) { eventCompletions.push_back(std::move(completion)); }
  std::optional<EventCompletion> GetEventCompletion(int round, int instance) const;
  bool HasEventCompletion(int round, int instance) const {
    return GetEventCompletion(round, instance).has_value();
  }
  /// Makes one result of those that several players share.
  void CondenseEventCompletions();

  void JoinSubcommittee(int index) { subcommittessJoined.at(index) = true; }
  bool IsSubcommitteeVacant(int index) const { return !subcommittessJoined.at(index); }
  int TotalOccupiedSubcommittees() const;

  void SaveSchedule(ZephyrModel& model) const;
  /// Skips the ids that match no definition.
  void LoadSchedule(const ZephyrModel& model);
  void SaveEventCompletions(ZephyrModel& model) const { model.eventCompletions = eventCompletions; }
  void LoadEventCompletion(const ZephyrModel& model) { eventCompletions = model.eventCompletions; }

 private:
  void pickSubcommittees(int playerCount, bool COFFEREnabled);
  void pickMissions(bool COFFEREnabled);
  void pickEvents(bool COFFEREnabled);
  void pickAuctionsAndSale(bool COFFEREnabled);

  const SchedulePools* pools;
  ZephyrExpansionLevel level;

  std::vector<const SubcommitteeDefinition*> chosenSubcommittees;
  std::vector<bool> subcommittessJoined;
  std::vector<BeatTrigger<MissionDefinition>> chosenMissions;
  std::vector<BeatTrigger<EventDefinition>> chosenEvents;
  BeatTrigger<AuctionDefinition> chosenMidAuction;
  BeatTrigger<AuctionDefinition> chosenLateAuction;
  BeatTrigger<SaleDefinition> chosenSale;
  std::vector<EventCompletion> eventCompletions;
};

/// Marks the panel of a beat.
class ScheduledBeatBehavior : public Component {
 public:
  const ScheduleBeatDefinition* BeatDefinition = nullptr;
};

/// Marks the button of a subcommittee.
class SubcommitteeBehavior : public Component {
 public:
  const SubcommitteeDefinition* definition = nullptr;
};

/// What each player of a blitz game chose in secret. It is never saved.
class ZephyrBlitzController {
 public:
  void ResetChoices(int playerCount) {
    for (std::vector<int>* choices : {&firstSchemeChoices, &secondSchemeChoices, &shadowBackerChoices}) {
      choices->assign(playerCount, 0);
    }
  }

  int GetFirstSchemeChoice(int player) const { return firstSchemeChoices.at(player); }
  void SetFirstSchemeChoice(int player, int choice) { firstSchemeChoices.at(player) = choice; }
  int GetSecondSchemeChoice(int player) const { return secondSchemeChoices.at(player); }
  void SetSecondSchemeChoice(int player, int choice) { secondSchemeChoices.at(player) = choice; }
  int GetShadowBackerChoice(int player) const { return shadowBackerChoices.at(player); }
  void SetShadowBackerChoice(int player, int choice) { shadowBackerChoices.at(player) = choice; }

 private:
  /// By player.
  std::vector<int> firstSchemeChoices;
  std::vector<int> secondSchemeChoices;
  std::vector<int> shadowBackerChoices;
};

}  // namespace zephyr
