#pragma once

#include <boost/describe/enum.hpp>

#include <string>

// The save file holds these as numbers, and their names are prompt flavours and parts of text keys.
namespace zephyr {

/// A game is played with a base game, `Base` or `Tidefall`, and any of the two expansions.
enum class ZephyrExpansionLevel { Base = 1, Gearworks = 2, Evergreen = 4, Tidefall = 8 };
BOOST_DESCRIBE_ENUM(ZephyrExpansionLevel, Base, Gearworks, Evergreen, Tidefall)

constexpr ZephyrExpansionLevel operator|(ZephyrExpansionLevel left, ZephyrExpansionLevel right) {
  return ZephyrExpansionLevel(static_cast<int>(left) | static_cast<int>(right));
}

/// Whether all of `flags` are set.
constexpr bool HasFlag(ZephyrExpansionLevel level, ZephyrExpansionLevel flags) {
  return (level | flags) == level;
}

constexpr ZephyrExpansionLevel WithFlag(ZephyrExpansionLevel level, ZephyrExpansionLevel flag, bool isSet) {
  return isSet ? level | flag : ZephyrExpansionLevel(static_cast<int>(level) & ~static_cast<int>(flag));
}

/// "Base, Gearworks"; empty without any flag.
std::string ToString(ZephyrExpansionLevel level);

/// The combinations that have decks and a schedule of their own.
inline constexpr ZephyrExpansionLevel kPlayableLevels[] = {
    ZephyrExpansionLevel(1), ZephyrExpansionLevel(3),  ZephyrExpansionLevel(5),  ZephyrExpansionLevel(7),
    ZephyrExpansionLevel(8), ZephyrExpansionLevel(10), ZephyrExpansionLevel(12), ZephyrExpansionLevel(14)};

/// Any other combination is played as the plain base game.
ZephyrExpansionLevel PlayableLevel(ZephyrExpansionLevel level);

enum class ZephyrGameMode { Solo = 1, TwoPlayer = 2, TRIAD = 3, Blitz = 4 };
BOOST_DESCRIBE_ENUM(ZephyrGameMode, Solo, TwoPlayer, TRIAD, Blitz)

enum class ZephyrLeaders {
  None,
  // The base game
  Vane,
  Okoro,
  Brannock,
  Quill,
  Sandoval,
  Hesper,
  Marrowby,
  Pell,
  // Gearworks
  Tinwhistle,
  Adeyemi,
  Voss,
  Halloran,
  Sayuri,
  Brassjack,
  // Tidefall
  Corrigan,
  Mirren,
  Oyelaran,
  Skua,
  Dunmore,
  Falk,
  Tevita,
  Larkspur,
  // Only with COFFER
  Penhallow,
};
BOOST_DESCRIBE_ENUM(ZephyrLeaders, None, Vane, Okoro, Brannock, Quill, Sandoval, Hesper, Marrowby, Pell,
                    Tinwhistle, Adeyemi, Voss, Halloran, Sayuri, Brassjack, Corrigan, Mirren, Oyelaran, Skua,
                    Dunmore, Falk, Tevita, Larkspur, Penhallow)

inline constexpr int kLeaderCount = static_cast<int>(ZephyrLeaders::Penhallow);
inline constexpr int kDifficultyCount = 4;
inline constexpr int kMostPlayers = 4;

/// "zephyr.leader.Vane"
std::string NameKeyOf(ZephyrLeaders leader);

/// What cards and announcements show as symbols. The first nine are an auction's resources.
enum class Symbol {
  Coin,
  Zephyr,
  Troops,
  Card,
  Intrigue,
  Advisor,
  Research,
  Spy,
  Contract,
  Renown,
  Squall,
  Favour,
  Lamplighters,
  Cloudherds,
  Stormwrights,
  Salvagers,
};
BOOST_DESCRIBE_ENUM(Symbol, Coin, Zephyr, Troops, Card, Intrigue, Advisor, Research, Spy, Contract, Renown,
                    Squall, Favour, Lamplighters, Cloudherds, Stormwrights, Salvagers)

/// By faction index.
inline constexpr Symbol kGuilds[] = {Symbol::Lamplighters, Symbol::Cloudherds, Symbol::Stormwrights,
                                     Symbol::Salvagers};

/// "InlineSprites/ZephyrCoin", which a text shows with `<sprite name=ZephyrCoin>`.
std::string ArtOf(Symbol symbol);
/// "zephyr.symbol.Coin"
std::string NameKeyOf(Symbol symbol);

}  // namespace zephyr
