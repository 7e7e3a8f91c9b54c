#pragma once

#include "lobby/room/base_game_lobby_view.h"

namespace runtime {
class Button;
class InputField;
class Label;
}  // namespace runtime
namespace hfi::core::commands {
class InterruptableCommand;
}

namespace boardgames::menus {

/// Asks for a match's password. The lobby client waits until it is `Done` or `Canceled` and sends the
/// request; the dialog takes the answer, and hands over to the waiting room.
class GamePasswordPromptDialog : public BaseGameLobbyView {
 public:
  using Wait = std::shared_ptr<hfi::core::commands::InterruptableCommand>;

  using BaseGameLobbyView::Init;
  /// `wait` is interrupted when the match is removed.
  virtual GamePasswordPromptDialog& Init(const HFIPendingGameMetadata& session, lobby::SocketPtr lobbySocket,
                                         Wait wait);

  Routine Show() override;
  void Hide() override;
  void GoBack() override;

  /// The blocking spinner is up from here until the lobby answers, the connection goes, or the wait for the
  /// answer runs out.
  void Ok();
  void Event_VerifyConfirmButton();

  bool Done() const { return done; }
  bool Canceled() const { return canceled; }
  /// Neither confirmed nor left.
  void reset() { done = canceled = false; }
  std::string PasswordText() const;
  virtual void UpdateJoinMatchMessage(JoinLobbyGame& /*message*/) {}

  void HandleLobbyJoined(const LobbyJoined& message) override;
  void HandleLobbyJoinFailed(const LobbyJoinFailed& message) override;
  void HandleLobbyGameRemoved(const LobbyGameRemoved& message) override;
  void HandleConnectionLost();
  /// The answer to a request on the old connection will never come, so the dialog goes back.
  void HandleReconnect();

  Ref<runtime::Label> Title;
  Ref<runtime::InputField> Password;
  /// May be missing.
  Ref<runtime::Button> confirmButton;

 protected:
  virtual bool enableConfirmButton() const { return !PasswordText().empty(); }

 private:
  void cancelDialog() { canceled = canceled || !done; }
  void setAwaitingAnswer(bool awaiting);
  Routine giveUpUnanswered();

  Wait waitForPassInterruptable;
  RoutineHandle answerWait;
  bool done = false;
  bool canceled = false;
  bool awaitingAnswer = false;
};

}  // namespace boardgames::menus
