#pragma once

#include "lobby/vocabulary.h"

namespace runtime {
class Button;
class InputField;
}  // namespace runtime

namespace boardgames::menus {

/// Sets up a lobby match of at most four seats, asks the server for it, and leads on to the waiting room. The
/// chosen button of each group is the one that is not interactable.
class ConfigureGameDialog : public DialogRenderer {
 public:
  void SetSocket(lobby::SocketPtr value) { socket = std::move(value); }
  /// The title to preselect; empty for the first.
  void SetActiveClient(std::string client) { activeClient = std::move(client); }
  Routine Show() override;

  void SetTwoPlayers();
  void SetThreePlayers();
  void SetFourPlayers();
  void SetZeroAIPlayers();
  void SetOneAIPlayers();
  void SetTwoAIPlayers();
  virtual void SetButtonsForSelectedNumberOfPlayers();
  /// Refused while the player already waits in a casual match.
  virtual void SetCasualMatchType();
  virtual void SetLiveMatchType();

  virtual void CreateGame();
  /// The server's answer.
  void GameCreated(const HFIPendingGameMetadata& game);

  Ref<runtime::Button> TwoPlayersButton;
  Ref<runtime::Button> ThreePlayersButton;
  Ref<runtime::Button> FourPlayersButton;
  Ref<runtime::Button> ZeroAIPlayersButton;
  Ref<runtime::Button> OneAIPlayersButton;
  Ref<runtime::Button> TwoAIPlayersButton;
  Ref<runtime::Button> CasualButton;
  Ref<runtime::Button> LiveButton;
  Ref<runtime::InputField> password;
  Ref<runtime::Button> CreateGameButton;

 protected:
  virtual void updateMatchMessage(CreateLobbyGame& /*message*/) {}
  /// Tells the player when the answer is no.
  virtual bool canMakeCasualMatch();
  /// Tells the player when there is no connection; otherwise marks the request as under way.
  bool beginRequest();
  void setMatchType(std::string type);
  /// A request with its name and password, and with empty maps.
  std::shared_ptr<CreateLobbyGame> newRequest() const;
  void addSeatsAndType(CreateLobbyGame& message) const;

  int numberOfPlayers = 4;
  int numberOfAIPlayers = 0;
  bool isCreatingGame = false;
  std::string matchType = lobby::kLive;
  lobby::SocketPtr socket;
  std::string activeClient;

 private:
  void setSeats(int humans, int computers, const Ref<runtime::Button>& pressed);
  void attemptReselectChosenOption(const Ref<runtime::Button>& button);
};

/// "Wren's Game", after the player's screen name.
std::string OwnMatchName();
/// Puts an error dialog over the screen.
void PushError(const std::string& messageKey);

inline constexpr const char* kAlreadyCreatedCasual = "playonline.casual.error.alreadycreatedone";

}  // namespace boardgames::menus
