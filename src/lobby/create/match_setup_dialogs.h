#pragma once

#include <map>

#include "lobby/vocabulary.h"
#include "online/games/lobby_hooks.h"

namespace qiv::src::menus {
class RankedGameSelect;
}
namespace runtime {
class Dropdown;
class InputField;
class Label;
}  // namespace runtime

namespace boardgames::menus {

/// One seat of a set-up dialog.
struct PlayerSlot {
  /// In the order of the dropdown's options.
  enum class Type { Human = 0, AI = 1, Empty = 2 };

  Type type() const;
  bool IsHuman() const { return type() == Type::Human; }
  bool IsAI() const { return type() == Type::AI; }
  bool IsEmpty() const { return type() == Type::Empty; }
  std::string Name() const;

  Ref<runtime::Dropdown> Dropdown;
  /// May be missing.
  Ref<runtime::InputField> InputField{};
};

/// Sets a match up seat by seat. Every showing starts with humans in all of them.
class MatchSetupDialog : public DialogRenderer {
 public:
  Routine Show() override;

  std::vector<PlayerSlot> slots;

 protected:
  virtual void resetMenuState();
  virtual void resetSlotState(const PlayerSlot& slot);
  int getHumanPlayerCount() const;
  int getAIPlayerCount() const;
};

/// Creates a lobby match. Whoever opens it hands it the socket, and calls `GameCreated` with the answer.
class OnlineMatchSetupDialog : public MatchSetupDialog {
 public:
  struct GameTypeConfig {
    /// Of its description.
    std::string locKey;
    std::string matchType;
  };

  void SetSocket(lobby::SocketPtr value) { socket = std::move(value); }
  void Event_GameTypeChanged(int key);
  void CreateGame();
  void GameCreated(const HFIPendingGameMetadata& gameSession);

  Ref<runtime::Label> gameTypeDescription;
  Ref<runtime::Dropdown> gameTypeDropdown;
  Ref<runtime::InputField> password;
  /// One for each option of the dropdown; with any other number they are all ignored.
  std::vector<GameTypeConfig> gameTypeConfigs;

 private:
  void Start() override;
  void resetMenuState() override;
  /// Pairs each option of the dropdown with its game type, unless their numbers differ.
  void ingestDescKeys();
  bool isCasualMatch() const { return matchType == lobby::kCasual; }

  std::optional<std::string> matchType;
  bool isCreatingGame = false;
  lobby::SocketPtr socket;
  /// By the dropdown's option index.
  std::map<int, GameTypeConfig> gameTypeConfigMap;
  /// Tells whether the player already has a casual match waiting. Found at start, where there is one.
  Ref<qiv::src::menus::RankedGameSelect> rankedGameSelect;
};

/// Seats several players at one device. A game derives from it to start its match.
class PassAndPlaySetupDialog : public MatchSetupDialog, public online::IPassAndPlaySetup {
 public:
  /// The third and fourth seats have a name only while they are human.
  void Event_Player3ConfigUpdated() { showNameIfHuman(slots.at(2)); }
  void Event_Player4ConfigUpdated() { showNameIfHuman(slots.at(3)); }
  virtual void GoToGame() {}

  /// The name of a player who has given none.
  static std::string getNameForPlayer(int index);

 protected:
  void resetSlotState(const PlayerSlot& slot) override;

 private:
  static void showNameIfHuman(const PlayerSlot& slot);
};

}  // namespace boardgames::menus
