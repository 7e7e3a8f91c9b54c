#pragma once

#include "lobby/configs/match_options.h"

// Most configurers go by the position of the chosen option, so the order of a configuration's options fixes
// what is sent.

namespace ldg::data::configs {

/// A configurer for the values of one class.
template <class Value>
class MatchValueConfigurerOf : public MatchValueConfigurer {
 public:
  using Result = std::optional<std::string>;

  Result Convert(const IMatchConfigValue& value, CreateLobbyGame* lobbyGame) const final {
    const auto* typed = dynamic_cast<const Value*>(&value);
    if (!typed) throw runtime::InvalidCastException("The configurer of '" + value.Key + "' does not fit it.");
    return convert(*typed, lobbyGame);
  }

 protected:
  virtual Result convert(const Value& value, CreateLobbyGame* lobbyGame) const = 0;
};

using ChoiceConfigurer = MatchValueConfigurerOf<StringCustomChoiceConfigValue>;

/// Gives each position a word, and has no result for any other.
class WordPerOptionConfigurer : public ChoiceConfigurer {
 protected:
  explicit WordPerOptionConfigurer(std::vector<std::string> words) : words(std::move(words)) {}
  Result convert(const StringCustomChoiceConfigValue& value, CreateLobbyGame* lobbyGame) const override;

 private:
  std::vector<std::string> words;
};

class AITypeValueConfigurer : public WordPerOptionConfigurer {
 public:
  AITypeValueConfigurer() : WordPerOptionConfigurer({"false", "true"}) {}
};

class ChosenMapValueConfigurer : public WordPerOptionConfigurer {
 public:
  ChosenMapValueConfigurer() : WordPerOptionConfigurer({"Fall", "Winter", "Lake", "Mountain"}) {}
};

class DeckTypeValueConfigurer : public WordPerOptionConfigurer {
 public:
  DeckTypeValueConfigurer() : WordPerOptionConfigurer({"Standard", "Halverd"}) {}
};

class LeaderAssignmentModeValueConfigurer : public WordPerOptionConfigurer {
 public:
  LeaderAssignmentModeValueConfigurer() : WordPerOptionConfigurer({"Standard", "Draft", "Random"}) {}
};

/// Also sets the option "victoryScore".
class GameLengthValueConfigurer : public WordPerOptionConfigurer {
 public:
  GameLengthValueConfigurer() : WordPerOptionConfigurer({"Short", "Normal", "Long"}) {}

 private:
  Result convert(const StringCustomChoiceConfigValue& value, CreateLobbyGame* lobbyGame) const override;
};

/// Also counts the creator's seat.
class PlayerColorValueConfigurer : public WordPerOptionConfigurer {
 public:
  PlayerColorValueConfigurer() : WordPerOptionConfigurer({"Blue", "Yellow", "Green", "Red"}) {}

 private:
  Result convert(const StringCustomChoiceConfigValue& value, CreateLobbyGame* lobbyGame) const override;
};

/// Also counts the first two seats.
class PlayerFactionValueConfigurer : public WordPerOptionConfigurer {
 public:
  PlayerFactionValueConfigurer();

 private:
  Result convert(const StringCustomChoiceConfigValue& value, CreateLobbyGame* lobbyGame) const override;
};

/// The position itself.
class AIDifficultyValueConfigurer : public ChoiceConfigurer {
  Result convert(const StringCustomChoiceConfigValue& value, CreateLobbyGame* lobbyGame) const override;
};

/// Writes nothing, but counts a human seat for the first option and an AI seat for the second.
class PlayerSlotValueConfigurer : public ChoiceConfigurer {
  Result convert(const StringCustomChoiceConfigValue& value, CreateLobbyGame* lobbyGame) const override;
};

/// The seconds of a turn. The first option also makes the match live, and the second casual.
class TurnTimersValueConfigurer : public ChoiceConfigurer {
  Result convert(const StringCustomChoiceConfigValue& value, CreateLobbyGame* lobbyGame) const override;
};

/// "True" or "False".
class AdvancedSetupValueConfigurer : public MatchValueConfigurerOf<ToggleConfigValue> {
  Result convert(const ToggleConfigValue& value, CreateLobbyGame* lobbyGame) const override;
};

/// The numbers of all picks in ascending order, as in "1,3,5".
class BannedFactionsValueConfigurer : public MatchValueConfigurerOf<StringMultiChoiceConfigValue> {
  Result convert(const StringMultiChoiceConfigValue& value, CreateLobbyGame* lobbyGame) const override;
};

}  // namespace ldg::data::configs
