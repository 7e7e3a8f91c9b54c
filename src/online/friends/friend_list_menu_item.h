#pragma once

#include <optional>
#include <string>

#include "online/presence/online_status.h"
#include "platform/vocabulary.h"

namespace runtime {
class Label;
}

namespace qiv::src::menus::friendList {

/// A row for a friend or for an open invitation. Its animator's flags "Online", "DoesntOwnGame",
/// "Invitation", "SentInvitation" and "Highlighted" choose its look and its buttons.
class FriendListMenuItem : public Component {
 public:
  void Configure(const RosterEntry& entry, bool highlighted);
  void ConfigureSentInvitation(const InvitationEntry& invitation);
  void ConfigureReceivedInvitation(const InvitationEntry& invitation);

  /// Also withdraws a sent invitation.
  virtual void RemoveFriend();
  void InviteToGame();
  void CreateGameWithFriend();
  void AcceptInvite();
  void DeclineInvite();
  /// For a row of the `FriendSelectMenu`.
  void Event_Select();

  Ref<runtime::Animator> animator;
  Ref<runtime::Label> nameLabel;
  Ref<OnlineStatusIndicator> statusIndicator;

 protected:
  /// The friend, or the other side of the invitation.
  std::string accountID;
  std::string username;
  /// Nothing in the row of an invitation.
  std::optional<RosterEntry> displayedFriend;

 private:
  enum class Direction { Sent, Received };

  void configureInvitation(Direction direction, std::string otherID, std::string otherName);
  Routine reduceSizeWhileTrunkated(std::string locKey, std::string name);

  RoutineHandle shortening;
};

/// A plainer row, which shows the friend code too.
class FriendInvitationMenuItem : public Component {
 public:
  void Configure(const RosterEntry& entry);

  /// May be missing.
  Ref<runtime::Animator> animator;
  Ref<runtime::Label> nameLabel;
};

/// A badge with the number of open invitations. Its object is inactive while there are none.
class InvitationsCount : public Component {
 public:
  void UpdateInvitationCount();
  void SetInvitationCount(std::size_t number);

  Ref<runtime::Label> count;
  bool IncludeSent = false;

 private:
  void Awake() override;

  Ref<PlatformProvider> platform;
};

}  // namespace qiv::src::menus::friendList
