#pragma once

#include <optional>
#include <string>

#include "online/friends/friend_list_renderer.h"

namespace runtime {
class Label;
}

namespace qiv::src::menus::friendList {

class CreateFriendGameData;

/// The friends screen: the open invitations, and then the friends.
class FriendListMenu : public FriendListRenderer {
 public:
  void AddFriend();
  /// Has an e-mail sent that invites a friend to this app.
  void InviteToGame(std::string accountID) { CommandUtil::Execute(inviteToGame(std::move(accountID))); }
  void CopyUsernameToClipboard();

  std::string client;
  /// The player's own name and friend code. May be missing.
  Ref<runtime::Label> fullUsername;
  /// The copy button's caption, which says for a moment that the name was copied. May be missing.
  Ref<runtime::Label> copyCaption;
  bool displaySentInvitesFirst = true;

 protected:
  Routine show() override;
  int renderersCount() const override;
  int populatePreFriendRenderers(int startingIndex) override;

 private:
  void ConfigureSentInvitations(int& index);
  void ConfigureReceivedInvitations(int& index);
  Routine inviteToGame(std::string accountID);
  Routine sayCopied();

  RoutineHandle copiedNotice;
};

/// Lets another dialog have one friend picked. It continues to that dialog, which reads `LastSelected`.
class FriendSelectMenu : public FriendListRenderer {
 public:
  /// Leaves out the friends who do not have the game, and those in a slot but for the highlighted one.
  void Init(const CreateFriendGameData& gameData, const std::optional<RosterEntry>& highlighted);
  void SelectEntry(std::optional<RosterEntry> picked);
  /// Without a pick: the dialog that it would have continued to is in front again.
  void GoBack() override;
  /// Nothing from each showing until a pick.
  const std::optional<RosterEntry>& LastSelected() const { return lastSelected; }

 private:
  Routine show() override;

  std::optional<RosterEntry> lastSelected;
};

}  // namespace qiv::src::menus::friendList
