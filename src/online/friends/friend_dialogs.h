#pragma once

#include <functional>
#include <optional>
#include <string>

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
  /// An e-mail address or "Name+0001".
  explicit SendFriendInvitationUIFlow(std::string emailOrScreenname, std::function<void()> onSuccess = {})
      : emailOrScreenname(emailOrScreenname),
        nameForAnalytics(std::move(emailOrScreenname)),
        OnSuccess(std::move(onSuccess)) {}
  explicit SendFriendInvitationUIFlow(Tessel::utils::ids::AccountID inviteAccountID,
                                      std::function<void()> onSuccess = {})
      : inviteAccountID(inviteAccountID),
        nameForAnalytics(inviteAccountID.ToString()),
        OnSuccess(std::move(onSuccess)) {}

 private:
  Routine execute() override;

  std::optional<std::string> emailOrScreenname;
  std::optional<Tessel::utils::ids::AccountID> inviteAccountID;
  /// The address or name, or else the account.
  std::string nameForAnalytics;
  /// A text key.
  std::string successTitleLocKey = "success";
  /// May be empty.
  std::function<void()> OnSuccess;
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
  /// Hides the dialog's own panel while a notice stands over it, or brings it back.
  void stepAside(bool isCovered);
  /// Whether the text is an address, or a name with its friend code.
  bool validEmail() const;
  bool validScreenName() const;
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
