#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace ldg::data::configs {

/// The ways in which one of Cascade's factions is spelt.
struct FactionInfo {
  /// As an option, which is a text key.
  std::string_view key;
  /// In a player's metadata.
  std::string_view name;
  /// In the list of banned factions.
  std::string_view number;
  std::string_view sprite;
  std::string_view bannedSprite;
};

inline constexpr FactionInfo kPellucid{"factionnames.pellucid", "Pellucid", "3", "Pellucid",
                                       "PellucidBanned"};
inline constexpr FactionInfo kSecondPellucid{"factionnames.secondpellucid", "SecondPellucid", "5", "Pellucid",
                                             "PellucidBanned"};
/// Leaves the choice to the game.
inline constexpr FactionInfo kAnyFaction{"factionnames.invalid", "Invalid", "4", "", ""};

inline constexpr std::array kFactions{
    FactionInfo{"factionnames.tallowmere", "Tallowmere", "0", "Tallow", "TallowBanned"},
    FactionInfo{"factionnames.skarnholt", "Skarnholt", "1", "Skarn", "SkarnBanned"},
    FactionInfo{"factionnames.fennwick", "Fennwick", "2", "Fenn", "FennBanned"},
    kPellucid,
    kSecondPellucid,
    FactionInfo{"factionnames.ossory", "Ossory", "6", "Ossory", "OssoryBanned"},
    FactionInfo{"factionnames.morwen", "Morwen", "7", "Morwenfolk", "MorwenfolkBanned"},
    FactionInfo{"factionnames.tamsin", "Tamsin", "8", "Tams", "Tams"},
    FactionInfo{"factionnames.grelling", "Grelling", "9", "Grell", "Grell"},
};

/// Null for a name that is none of `kFactions`.
inline const FactionInfo* FactionNamed(std::string_view name) {
  const auto found = std::ranges::find(kFactions, name, &FactionInfo::name);
  return found == kFactions.end() ? nullptr : &*found;
}

}  // namespace ldg::data::configs
