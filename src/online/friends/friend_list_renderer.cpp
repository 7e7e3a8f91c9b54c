/*
 * Keeps one row per shown friend in step with the platform. Enabling adds listeners, and a change
 * of either list, like show() itself, leads to listUpdated, which rebuilds the rows and then has
 * showFetch pick the list's state. gaveUp carries the outcome of the wait from awaitFriends to
 * showFetch and is reset at each showing.
 */
#include "online/friends/friend_list_renderer.h"

#include <algorithm>

#include "online/friends/friend_list_menu_item.h"

namespace qiv::src::menus::friendList {
namespace {

/// A service that holds the socket without answering keeps it open for a minute and more.
constexpr double kLongestFetchSeconds = 15;

}  // namespace

void FriendListRenderer::OnEnable() {
  gaveUp = false;
  provider = Finder::TryFind<PlatformProvider>();
  if (!provider) return;
  provider->Friends().OnUpdated.AddListener(this, &FriendListRenderer::listUpdated);
  provider->Invitations().OnUpdated.AddListener(this, &FriendListRenderer::listUpdated);
}

void FriendListRenderer::OnDisable() {
  friendsAwaited.Stop();
  if (!provider) return;
  provider->Friends().OnUpdated.RemoveListeners(this);
  provider->Invitations().OnUpdated.RemoveListeners(this);
}

Routine FriendListRenderer::show() {
  isInterstitial = returnToLoginForm;
  gaveUp = false;
  listUpdated();
  co_return;
}

void FriendListRenderer::listUpdated() {
  int index = 0;
  if (provider) {
    // renderersCount() has to cover what populatePreFriendRenderers fills as well as the friends,
    // because rowAt reaches only existing children: two invitations and three friends need five
    // rows, and the friends start at index 2.
    resize(renderersCount());
    index = populatePreFriendRenderers(0);
    for (const RosterEntry& each : shownFriends()) {
      rowAt(index++).Configure(each, each.accountID == highlightedFriend);
    }
  }
  if (emptyList) {
    emptyList->SetActive(index == 0);
  }
  showFetch();
}

void FriendListRenderer::showFetch() {
  using State = theme::ListView::State;
  if (!listView) return;
  if (!provider || provider->Friends().Received()) {
    friendsAwaited.Stop();
    listView->SetState(State::Ready);
  } else if (!gaveUp && provider->Connecting()) {
    listView->SetState(State::Loading);
    // A wait that is already running goes on, or each update would start the fifteen seconds anew.
    if (!friendsAwaited.IsRunning()) {
      friendsAwaited = StartRoutine(awaitFriends());
    }
  } else {
    listView->SetState(State::Failed);
  }
}

Routine FriendListRenderer::awaitFriends() {
  co_yield WaitWhile([this] { return !provider->Friends().Received() && provider->Connecting(); },
                     kLongestFetchSeconds);
  // The wait also ends when the provider stops connecting, and that counts as giving up too.
  // Friends that come later still turn the list ready, since showFetch asks for them first.
  gaveUp = !provider->Friends().Received();
  showFetch();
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
  // Stable, so the platform's order holds within each group: A offline, B online, C offline, D
  // online gives B, D, A, C.
  std::ranges::stable_sort(friends, compareFriends);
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
