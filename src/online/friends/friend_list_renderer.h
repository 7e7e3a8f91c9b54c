#pragma once

#include <string>
#include <vector>

#include "platform/vocabulary.h"
#include "shell/vocabulary.h"
#include "theme/parts/scroll_area.h"

namespace qiv::src::menus::friendList {

class FriendListMenuItem;

/// A dialog with one row for each friend, those who are online first. The rows follow the platform's lists;
/// without a `PlatformProvider` there are none.
class FriendListRenderer : public DialogRenderer {
 public:
  /// For other screens that show the list.
  void UpdateList() { listUpdated(); }

  /// Holds nothing but the rows.
  Ref<SceneObject> friendsList;
  /// Has a `FriendListMenuItem`.
  Ref<SceneObject> friendTemplate;
  /// Shown while there is no row. May be missing.
  Ref<SceneObject> emptyList;
  /// The list that holds the rows, which says so while the friends are being fetched and when they could not
  /// be: an empty list is not told as the player's own while the service has not said so. May be missing.
  Ref<theme::ListView> listView;
  /// Makes going back from a later dialog pass over this one.
  bool returnToLoginForm = true;

 protected:
  FriendListRenderer() = default;

  void OnEnable() override;
  void OnDisable() override;
  Routine show() override;

  /// Rebuilds the rows from the platform's lists.
  void listUpdated();
  virtual int renderersCount() const;
  /// Fills the rows that come before the friends, and gives the index of the next.
  virtual int populatePreFriendRenderers(int startingIndex) { return startingIndex; }
  FriendListMenuItem& rowAt(int index) const;

  Ref<PlatformProvider> provider;
  /// By account id.
  std::vector<std::string> hiddenFriends;
  std::string highlightedFriend;

 private:
  /// Online friends before offline ones.
  static bool compareFriends(const RosterEntry& a, const RosterEntry& b) { return a.online && !b.online; }
  std::vector<RosterEntry> shownFriends() const;
  void resize(int count);
  void showFetch();
  Routine awaitFriends();

  RoutineHandle friendsAwaited;
  /// The friends did not come in time, since the list was shown.
  bool gaveUp = false;
};

}  // namespace qiv::src::menus::friendList
