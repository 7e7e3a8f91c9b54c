#pragma once

#include <optional>
#include <string>

#include "foundation/ids/ids.h"
#include "platform/vocabulary.h"

namespace platformCore::friend_ {

/// The service answers a friend operation only by changing a list, so these commands send their message and
/// wait for the next change, whatever caused it. They have no time limit: run them under `InterruptAfter`,
/// which leaves their own status at 408.
class FriendCommand : public FailableCommand, public hfi::core::commands::IReceivesInterrupt {
 public:
  void Interrupted() override;

 protected:
  /// Calls `finishOnChangeOf` for the list that will answer, and sends.
  virtual void send(PlatformProvider& provider) = 0;

  void finishOnChangeOf(hfi::core::platform::providers::PlatformData& list);
  virtual void finish(ErrorInfo result);

 private:
  Routine execute() override;

  Subscription change;
  bool finished = false;
};

/// Makes a friend of the account that invited the player.
class AcceptFriendInvitation : public FriendCommand {
 public:
  explicit AcceptFriendInvitation(std::string accountID) : accountID(std::move(accountID)) {}

 private:
  void send(PlatformProvider& provider) override;

  std::string accountID;
};

/// Turns down the account that invited the player.
class DeclineFriendInvitation : public FriendCommand {
 public:
  explicit DeclineFriendInvitation(std::string accountID) : accountID(std::move(accountID)) {}

 private:
  void send(PlatformProvider& provider) override;

  std::string accountID;
};

/// Ends a friendship, or else withdraws the invitation to that account. With neither, it only waits.
class RemoveFriend : public FriendCommand {
 public:
  explicit RemoveFriend(std::string accountID) : accountID(std::move(accountID)) {}

 private:
  void send(PlatformProvider& provider) override;

  std::string accountID;
};

/// Invites a player, and ends with 404 when the service knows no such account.
class SendFriendInvitation : public FriendCommand {
 public:
  /// An e-mail address or "Name+0001".
  explicit SendFriendInvitation(std::string emailOrScreenname)
      : emailOrScreenname(std::move(emailOrScreenname)) {}
  explicit SendFriendInvitation(Tessel::utils::ids::AccountID invitee) : inviteeAccountID(invitee) {}

 private:
  void send(PlatformProvider& provider) override;
  void finish(ErrorInfo result) override;
  void handleAccountNotFound();

  std::string emailOrScreenname;
  std::optional<Tessel::utils::ids::AccountID> inviteeAccountID;
  /// The one whose socket it listens to, found when the command is made.
  Ref<PlatformProvider> provider = Finder::FindOrThrow<PlatformProvider>();
};

}  // namespace platformCore::friend_
