#pragma once

#include <boost/describe/enum.hpp>

#include <string>

// The save files hold these by number, so their order is fixed.

namespace barrow {

enum class PlayerStatus : int { Unknown, Lost, Surfaced, Escaped, Captured };
BOOST_DESCRIBE_ENUM(PlayerStatus, Unknown, Lost, Surfaced, Escaped, Captured)

enum class GameMode : int { Multiplayer, Solo, SoloCampaign };
BOOST_DESCRIBE_ENUM(GameMode, Multiplayer, Solo, SoloCampaign)

enum class EventCategory : int {
  None,
  Secret,
  Skill,
  Boots,
  Gold,
  Barrow,
  Draw,
  Clear,
  Fight,
  Progress,
  Credits
};
BOOST_DESCRIBE_ENUM(EventCategory, None, Secret, Skill, Boots, Gold, Barrow, Draw, Clear, Fight, Progress,
                    Credits)

enum class MonsterSeverity : int { Calm, Angry, Furious };
BOOST_DESCRIBE_ENUM(MonsterSeverity, Calm, Angry, Furious)

/// The numbers on a score sheet. A campaign saves them by name.
enum class PlayerValues : int {
  Tokens,
  Cards,
  Gold,
  TotalScore,
  MemoryCores,
  Archives,
  Rating,
  MarketItems,
  ScienceCards,
  Credits,
  PowerCrystals,
  ResistanceCards,
  OutlawCards,
  HeartsRemaining,
  FactionCards,
  Bonus,
};
BOOST_DESCRIBE_ENUM(PlayerValues, Tokens, Cards, Gold, TotalScore, MemoryCores, Archives, Rating, MarketItems,
                    ScienceCards, Credits, PowerCrystals, ResistanceCards, OutlawCards, HeartsRemaining,
                    FactionCards, Bonus)

enum class Operation : int { Add, Subtract, Multiply, Divide };
BOOST_DESCRIBE_ENUM(Operation, Add, Subtract, Multiply, Divide)

/// The moments of a campaign encounter to which its events react.
enum class Trigger : int { GameBegin, EnterLocation, EventCompleted, EventAdded };
BOOST_DESCRIBE_ENUM(Trigger, GameBegin, EnterLocation, EventCompleted, EventAdded)

enum class CampaignEventStyle : int { Normal, Notification };
BOOST_DESCRIBE_ENUM(CampaignEventStyle, Normal, Notification)

std::string ToString(PlayerStatus status);
std::string ToString(GameMode mode);
std::string ToString(MonsterSeverity severity);
std::string ToString(PlayerValues value);

/// `Unknown` for a number that is no status.
PlayerStatus KnownStatus(PlayerStatus status);

namespace OperationUtil {
/// Division truncates toward zero, and gives 0 for a divisor of 0.
int ApplyModifier(int a, int b, Operation operation);
}  // namespace OperationUtil

}  // namespace barrow
