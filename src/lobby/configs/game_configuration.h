#pragma once

#include "lobby/configs/match_options.h"

namespace ldg::data::configs {

enum class GameMode { Casual = 0, Live = 1 };
BOOST_DESCRIBE_ENUM(GameMode, Casual, Live)

/// How a match of one title is set up. The values of its options are live state: dialogs reset them, and
/// controls write the player's choices into them.
class GameConfiguration {
 public:
  template <class Option>
  using List = std::vector<std::shared_ptr<Option>>;
  using Players = std::optional<std::vector<AccountIDUsernameMetadata>>;

  struct Settings {
    std::string gameName;
    std::string client;
    bool useStandardPlayerSetup = true;
    bool hasOpponentConfig = false;
    int maxHumanPlayers = 4;
    int maxAIPlayers = 2;
    bool allowPasswordGame = true;
    bool showMatchType = true;
    std::vector<GameMode> allowedGameModes{GameMode::Casual, GameMode::Live};
    List<CreateMatchOptionToggle> createToggles;
    List<CreateMatchOptionCustomChoice> createCustomChoices;
    List<CreateMatchOptionMultiChoice> createMultiChoices;
    List<JoinMatchOptionCustomChoice> joinCustomChoices;
  };

  explicit GameConfiguration(Settings settings) : settings(std::move(settings)) {}
  virtual ~GameConfiguration() = default;

  const std::string& GameName() const { return settings.gameName; }
  const std::string& Client() const { return settings.client; }
  /// Seat buttons in place of the create options.
  bool UseStandardPlayerSetup() const { return settings.useStandardPlayerSetup; }
  /// Joining always leads through the join dialog.
  bool HasOpponentConfig() const { return settings.hasOpponentConfig; }
  int MaxHumanPlayers() const { return settings.maxHumanPlayers; }
  int MaxAIPlayers() const { return settings.maxAIPlayers; }
  bool AllowPasswordGame() const { return settings.allowPasswordGame; }
  /// Whether the lobby's rows show it.
  bool ShowMatchType() const { return settings.showMatchType; }
  bool IsGameModeAllowed(GameMode mode) const;

  const List<CreateMatchOptionToggle>& CreateToggles() const { return settings.createToggles; }
  const List<CreateMatchOptionCustomChoice>& CreateCustomChoices() const {
    return settings.createCustomChoices;
  }
  const List<CreateMatchOptionMultiChoice>& CreateMultiChoices() const { return settings.createMultiChoices; }
  const List<JoinMatchOptionCustomChoice>& JoinCustomChoices() const { return settings.joinCustomChoices; }
  /// The toggles, then the custom choices, then the multi choices.
  List<CreateMatchOption> AllCreateOptions() const;
  List<JoinMatchOption> AllJoinOptions() const;

  /// Sprite tags that sum up a listed match.
  virtual std::string GetMatchIcons(const StringMap& options, const Players& playerMetadata) const;
  /// Judges the create options as they were last written into a message. On a no, `error` gets a text key.
  bool IsValidMatchConfiguration(std::string& error) const;

 protected:
  virtual bool isValidMatchConfiguration(const ConfigValues& values, std::string& error) const;

 private:
  Settings settings;
};

}  // namespace ldg::data::configs
