/*
 * Turns chosen option values into wire text and, for some options, adjusts the seat counts, match
 * type or extra options of the lobby game on the way. The conversions of choices mostly go by
 * position, so reordering a configuration's options changes what they send. No result and an empty
 * result differ: without a result the caller falls back to the value's own text, while an empty
 * one leaves the entry out of the message.
 */
#include "lobby/configs/configurers.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "foundation/util/dictionary_util.h"
#include "foundation/util/string_util.h"

namespace ldg::data::configs {

namespace {

using Choice = StringCustomChoiceConfigValue;
using Result = std::optional<std::string>;

constexpr std::size_t kFirst = 0;
constexpr std::size_t kSecond = 1;

// Join options pass a null message, so a configurer that cannot work without one comes through
// here and throws.
CreateLobbyGame& Required(CreateLobbyGame* lobbyGame) {
  if (!lobbyGame) throw runtime::InvalidOperationException("This configurer serves create options only.");
  return *lobbyGame;
}

Result TimeTurns(CreateLobbyGame& lobbyGame, const char* matchType, std::chrono::seconds turn) {
  lobbyGame.matchType = matchType;
  return std::to_string(turn.count());
}

}  // namespace

Result WordPerOptionConfigurer::convert(const Choice& value, CreateLobbyGame* /*lobbyGame*/) const {
  const auto index = value.ChosenIndex();
  // A position past the last word gives no result instead of failing, so a configuration may offer
  // more options than there are words.
  return index && *index < words.size() ? Result(words[*index]) : std::nullopt;
}

Result GameLengthValueConfigurer::convert(const Choice& value, CreateLobbyGame* lobbyGame) const {
  constexpr std::array kVictoryScores{"16", "21", "35"};
  Result length = WordPerOptionConfigurer::convert(value, lobbyGame);
  if (length) {
    // A length exists only if the position is below the three words, so neither `value()` nor
    // `at()` can throw here. The first option sends "Short" and a victory score of "16".
    Utils::DictionaryUtil::Put(Required(lobbyGame).options, "victoryScore",
                               kVictoryScores.at(value.ChosenIndex().value()));
  }
  return length;
}

Result PlayerColorValueConfigurer::convert(const Choice& value, CreateLobbyGame* lobbyGame) const {
  if (lobbyGame) {
    // Counts the seat even when no colour is chosen. Joining passes no message and counts nothing.
    lobbyGame->numberOfPlayers += 1;
  }
  return WordPerOptionConfigurer::convert(value, lobbyGame);
}

PlayerFactionValueConfigurer::PlayerFactionValueConfigurer()
    : WordPerOptionConfigurer({"Invalid", "Tallowmere", "Skarnholt", "Fennwick", "Pellucid", "Ossory",
                               "Morwen", "Tamsin", "Grelling"}) {}

Result PlayerFactionValueConfigurer::convert(const Choice& value, CreateLobbyGame* lobbyGame) const {
  if (lobbyGame) {
    lobbyGame->numberOfPlayers += 2;
  }
  // Goes by key because the word table has no entry for the second Pellucid. It must come before
  // the lookup by position.
  if (value.Value == "factionnames.secondpellucid") return "SecondPellucid";
  return WordPerOptionConfigurer::convert(value, lobbyGame);
}

Result AIDifficultyValueConfigurer::convert(const Choice& value, CreateLobbyGame* /*lobbyGame*/) const {
  const auto index = value.ChosenIndex();
  return index ? std::to_string(*index) : "";
}

Result PlayerSlotValueConfigurer::convert(const Choice& value, CreateLobbyGame* lobbyGame) const {
  // Any other position, such as the third, counts no seat.
  if (value.ChosenIndex() == kFirst) {
    ++Required(lobbyGame).numberOfPlayers;
  } else if (value.ChosenIndex() == kSecond) {
    ++Required(lobbyGame).numberOfAIPlayers;
  }
  // Empty instead of no result, since otherwise the option's own text would be written.
  return "";
}

Result TurnTimersValueConfigurer::convert(const Choice& value, CreateLobbyGame* lobbyGame) const {
  using std::chrono::days, std::chrono::minutes;
  // The duration converts to seconds: three minutes are sent as "180", three days as "259200".
  if (value.ChosenIndex() == kFirst) return TimeTurns(Required(lobbyGame), lobby::kLive, minutes(3));
  if (value.ChosenIndex() == kSecond) return TimeTurns(Required(lobbyGame), lobby::kCasual, days(3));
  return "";
}

Result AdvancedSetupValueConfigurer::convert(const ToggleConfigValue& value,
                                             CreateLobbyGame* /*lobbyGame*/) const {
  return value.toggleValue ? "True" : "False";
}

Result BannedFactionsValueConfigurer::convert(const StringMultiChoiceConfigValue& value,
                                              CreateLobbyGame* /*lobbyGame*/) const {
  std::vector<int> numbers;
  for (const OptionData& pick : value.Value) {
    numbers.insert(numbers.end(), pick.Values.begin(), pick.Values.end());
  }
  // Sorting makes the text independent of the order of picking: picks with the numbers 3, 5 and
  // then 1 give "1,3,5".
  std::ranges::sort(numbers);
  return Utils::StringUtil::JoinString(numbers, ",");
}

}  // namespace ldg::data::configs
