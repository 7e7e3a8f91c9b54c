#pragma once

#include <functional>
#include <string>
#include <variant>

#include "foundation/ids/ids.h"
#include "shell/vocabulary.h"

namespace runtime {
class Button;
class InputField;
}  // namespace runtime

namespace boardgames::menus {

/// Invites a player to be a friend, and tells the player how it went.
class SendFriendInvitationUIFlow : public Command {
 public:
  /// An e-mail address or "Name+0001", or else an account.
  using Invitee = std::variant<std::string, Tessel::utils::ids::AccountID>;

  explicit SendFriendInvitationUIFlow(Invitee invitee, std::function<void()> onSuccess = {})
      : invitee(std::move(invitee)), onSuccess(std::move(onSuccess)) {}

 private:
  Routine execute() override;

  Invitee invitee;
  std::function<void()> onSuccess;
};

}  // namespace boardgames::menus

namespace qiv::src::menus::friendList {

/// Asks whom to invite. It stays open, with its text, until an invitation has gone out.
class AddFriendDialog : public DialogRenderer {
 public:
  Routine Show() override;
  void AddFriend();
  void Reset();
  void Back() { GoBack(); }

  Ref<runtime::InputField> emailOrScreenname;
  Ref<runtime::Button> addFriend;

 private:
  void Update() override;
  void onSuccess();
};

/// Asks before ending a friendship or withdrawing an invitation.
class RemoveFriendConfirmation : public DialogRenderer {
 public:
  RemoveFriendConfirmation& ForAccount(std::string id);
  Routine Show() override;
  void RemoveFriend() { CommandUtil::Execute(removeFriend()); }

 private:
  Routine removeFriend();

  std::string accountID;
};

/// Asks before having an invitation e-mail sent to a friend.
class InviteToGameConfirmation : public DialogRenderer {
 public:
  InviteToGameConfirmation& ForAccount(std::string id);
  void InviteToGame() { CommandUtil::Execute(inviteToGame()); }

  std::string client;

 private:
  Routine inviteToGame();

  std::string accountID;
};

}  // namespace qiv::src::menus::friendList

namespace qiv::src::menus::commands {

/// An invitation inside the app, which no service carries: it always fails.
class InviteToGame : public FailableCommand {
 public:
  InviteToGame(const std::string& /*accountID*/, const std::string& /*message*/) {
    status = CoreErrors::UNEXPECTED_EXCEPTION;
  }

 private:
  Routine execute() override { co_return; }
};

}  // namespace qiv::src::menus::commands
