#include "online/friends/friend_list_renderer.h"

#include <algorithm>

#include "online/friends/friend_list_menu_item.h"

namespace qiv::src::menus::friendList {

void FriendListRenderer::OnEnable() {
  provider = Finder::TryFind<PlatformProvider>();
  if (!provider) return;
  provider->Friends().OnUpdated.AddListener(this, &FriendListRenderer::UpdateList);
  provider->Invitations().OnUpdated.AddListener(this, &FriendListRenderer::UpdateList);
}

void FriendListRenderer::OnDisable() {
  if (!provider) return;
  provider->Friends().OnUpdated.RemoveListeners(this);
  provider->Invitations().OnUpdated.RemoveListeners(this);
}

Routine FriendListRenderer::show() {
  isInterstitial = returnToLoginForm;
  UpdateList();
  co_return;
}

void FriendListRenderer::UpdateList() {
  int index = 0;
  if (provider) {
    resize(renderersCount());
    index = populatePreFriendRenderers(0);
    for (const RosterEntry& each : shownFriends()) {
      rowAt(index++).Configure(each, each.accountID == highlightedFriend);
    }
  }
  if (emptyList) {
    emptyList->SetActive(index == 0);
  }
}

int FriendListRenderer::renderersCount() const { return static_cast<int>(shownFriends().size()); }

FriendListMenuItem& FriendListRenderer::rowAt(int index) const {
  return *friendsList->Children().at(index)->GetComponent<FriendListMenuItem>();
}

std::vector<RosterEntry> FriendListRenderer::shownFriends() const {
  std::vector<RosterEntry> friends = provider->Friends().All();
  std::erase_if(friends, [this](const RosterEntry& each) {
    return std::ranges::count(hiddenFriends, each.accountID) > 0;
  });
  std::ranges::stable_partition(friends, &RosterEntry::online);
  return friends;
}

void FriendListRenderer::resize(int count) {
  // At once, because the list may be rebuilt again within this frame.
  while (friendsList->ChildCount() > count) {
    DestroyImmediate(friendsList->Children().back());
  }
  while (friendsList->ChildCount() < count) {
    Instantiate(*friendTemplate, friendsList);
  }
}

}  // namespace qiv::src::menus::friendList
