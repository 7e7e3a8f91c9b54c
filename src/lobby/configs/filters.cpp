/*
 * Narrows the options on offer by what is already written in a message or a listed game. The
 * create filters read entries of the message being built, so the options they depend on must have
 * been written into it first. The join filter compares the seated players' metadata and the ban
 * list with the faction table.
 */
#include "lobby/configs/filters.h"

#include <algorithm>

#include "lobby/configs/factions.h"

namespace ldg::data::configs {

namespace {

/// The joining player's filter knows no others.
bool IsJoinable(const FactionInfo& faction) { return faction.name != "Tamsin" && faction.name != "Grelling"; }

}  // namespace

AdvancedSetupFactionBanFilter::Items AdvancedSetupFactionBanFilter::GetFilteredOptions(
    Items options, const CreateLobbyGame& message) const {
  return IsTrue(EntryOf(message.options, AdvancedSetupOptionKey)) ? Items() : options;
}

MorrowModePlayerSlotFilter::Items MorrowModePlayerSlotFilter::GetFilteredOptions(
    Items options, const CreateLobbyGame& message) const {
  if (IsTrue(EntryOf(message.options, MorrowModeOptionKey))) {
    // Leaves the list empty if the required value is not among the options.
    std::erase_if(options, [this](const std::string& option) { return option != requiredPlayerSlotValue; });
  }
  return options;
}

JoinFactionFilter::Items JoinFactionFilter::GetFilteredOptions(Items options,
                                                               const HFIPendingGameMetadata& game) const {
  bool secondPellucidIsTaken = false;
  for (const auto& player : game.playersInGame.value_or(std::vector<AccountIDUsernameMetadata>())) {
    const FactionInfo* taken = FactionNamed(EntryOf(player.metadata, FactionKey));
    // Players without a faction, or with "Invalid", are not in the table and take nothing away.
    if (!taken || !IsJoinable(*taken)) continue;
    // The first "Pellucid" swaps the key for the second one in place, and a "SecondPellucid"
    // player then erases that. If the latter is seated first, the flag makes a later "Pellucid"
    // erase its key instead of offering the second again.
    if (taken->key == kPellucid.key && !secondPellucidIsTaken) {
      std::ranges::replace(options, kPellucid.key, kSecondPellucid.key);
    } else {
      std::erase(options, taken->key);
      secondPellucidIsTaken = secondPellucidIsTaken || taken->key == kSecondPellucid.key;
    }
  }

  const std::string banned = EntryOf(game.options, BannedFactionsKey);
  // Runs after the swap, so a ban on "5" also removes a second Pellucid that the loop above put
  // in.
  for (const FactionInfo& faction : kFactions) {
    if (IsJoinable(faction) && Lists(banned, faction.number)) {
      std::erase(options, faction.key);
    }
  }
  return options;
}

}  // namespace ldg::data::configs
