#pragma once

#include <variant>

#include "lobby/room/base_game_lobby_view.h"

namespace runtime {
class Button;
class Label;
}  // namespace runtime

namespace boardgames::menus {

/// The room in which the seated players wait for their match. It locks, leaving no way out, once the match
/// is full or starting.
class WaitingForPlayersDialog : public BaseGameLobbyView {
 public:
  struct PlayerUIElement {
    Ref<SceneObject> parent;
    Ref<runtime::Label> nameText;
    /// Has the bools "Visible", "HasPlayer" and "HasAI". May be missing.
    Ref<runtime::Animator> animator;
  };
  struct GameBackground {
    /// A client code in lower case.
    std::string gameName;
    Ref<SceneObject> background;
  };

  void Init(const HFIPendingGameMetadata& game, lobby::SocketPtr socket) override;
  void TryGoto(bool skipOnReturn) override;
  Routine Show() override;

  /// Gives up the seat in a live match, and keeps it in a casual one.
  void GoBack() override;
  void LeaveButton();
  /// For the creator, once a second player sits.
  virtual void StartGame();
  void Event_ShowChatFriends(bool enabled);

  bool HandleLobbyGameStarted(const LobbyGameStarted& message) override;
  void HandleLobbyGameRemoved(const LobbyGameRemoved& message) override;
  void HandleLobbyJoined(const LobbyJoined& message) override;
  void HandleLobbyLeft(const LobbyLeft& message) override;

  /// In seat order. Seats beyond the last are tracked but not drawn.
  std::vector<PlayerUIElement> uiSlots;
  /// May be missing.
  Ref<runtime::Label> GameTitle;
  /// These two have a caption with a localizer.
  Ref<runtime::Button> Back;
  Ref<runtime::Button> StartGameEarly;
  Ref<runtime::Button> Leave;
  Ref<runtime::Label> Description;
  /// The title names the match type instead of the creator.
  bool titleIsLobbyType = false;
  bool showAIDifferent = false;
  Ref<DialogRenderer> friendListMenu;
  Ref<DialogRenderer> chatMenu;
  std::vector<GameBackground> gameBackgrounds;
  Ref<SceneObject> defaultBackground;

 protected:
  virtual std::string aiPlayerLocKey() const { return "lobby.aiplayer"; }
  virtual std::string leaveGameLocKey() const { return "game.over.prompt.confirm"; }
  virtual std::string startGameLocKey() const { return "gameoptions.startgame"; }
  virtual std::string getPlayerSymbolString(int slot) const { return std::to_string(slot); }
  virtual void hideSlot(int slot);
  virtual void setAnimatorStateJoined(runtime::Animator& slot, bool isAI);
  virtual void setAnimatorStateLeft(runtime::Animator& slot);

 private:
  enum class Occupant { Nobody, Player, AI };

  void showTitle();
  void showTexts();
  void showBackground();
  void fillSlots();
  void drawSlot(int slot, Occupant occupant, const std::string& name);
  void drawOpenSlot(int slot);
  void drawPlayerSlot(int slot);
  void setUnusedSlotVisibility(bool visible);

  void addPlayer(const AccountIDUsernameMetadata& player);
  void announceSeat(int slot);
  void removePlayer(const std::optional<AccountID>& account);
  int playerCount() const { return static_cast<int>(Players.size()); }
  int slotCount() const { return static_cast<int>(uiSlots.size()); }

  bool isCasual() const { return GameMetadata && GameMetadata->matchType == lobby::kCasual; }
  bool isConnected() const;
  bool canStartGame() const;
  void limitLobbyChanges(bool prevent);
  void SendLeave();
  void handleError();

  std::vector<AccountIDUsernameMetadata> Players;
  /// What has arrived between `Init` and the end of `Show`, in order.
  std::vector<std::variant<LobbyJoined, LobbyLeft>> pendingSeatChanges;
  /// One request to start or to leave is written for each `Init`.
  bool responseWritten = false;
  bool isGamepad = false;
  bool goingBack = false;
  bool preventingLobbyChanges = false;
  bool initialized = false;
  bool shown = false;
};

}  // namespace boardgames::menus
