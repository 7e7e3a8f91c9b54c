#pragma once

#include <optional>
#include <set>
#include <string>

#include "data/subscriptions/subscriber.h"
#include "shell/vocabulary.h"

namespace amber {
class ChatView;
}
namespace boardgames {
class BaseGameLobbyView;
}
namespace ldg::catalog {
struct CatalogGameboxData;
}
namespace qiv::src::menus::friendList {
class FriendListRenderer;
}
namespace runtime {
class Label;
class Selectable;
class Toggle;
class ToggleGroup;
}  // namespace runtime

namespace theme {
class ListView;
}  // namespace theme

namespace ldg::ui::menus {

/// The hub's chat, with a channel for each game of the catalog. It needs a `ChatView` on its object, and may
/// have a friend list there. It opens the app's session after every sign-in, so it must exist before the
/// first.
class LodgeChatView : public DialogRenderer {
 public:
  Routine Show() override;
  void Hide() override;
  /// Shows the chat as a part of another dialog: the player's close leads back there.
  void ShowFrom(DialogRenderer& opener);
  /// The player's close, by its button or the back key.
  void Event_Close();

  void Event_ChangeChatChannel(SubscriptionProvider& channel);
  void Event_ToggleValueChanged(bool isOn);
  void Event_ChatLoaded();
  /// Loads the chosen channel again, over a new session, after its chat could not be fetched.
  void Event_Retry();

  Ref<SceneObject> chatChannelContainer;
  /// The template of a channel's entry, which has a toggle on the same object.
  Ref<SubscriptionProvider> chatChannelProvider;
  Ref<runtime::ToggleGroup> channelToggleGroup;
  /// Is emptied with every change of channel.
  Ref<SceneObject> chatMessagesContainer;
  Ref<runtime::Label> chatHeader;
  /// Its "Visible" is set while a channel loads.
  Ref<runtime::Animator> spinnerAnimator;
  /// The channel's lines, which say so when they could not be fetched. May be missing.
  Ref<theme::ListView> messageList;
  /// The cross in the header of the channel's lines. May be missing.
  Ref<runtime::Selectable> closeButton;
  /// Opens and closes the chat. May be missing.
  Ref<runtime::Toggle> chatViewToggle;
  /// Shown over this room, the chat opens on the channel of the room's title. May be missing.
  Ref<boardgames::BaseGameLobbyView> waitingRoom;

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void signedOut();
  void reopenSession();
  /// Opens the chat's session unless it is open or opening already, or whatever it is with `forced`.
  void tryInitializeChatSocket(bool forced);
  void onHistory();
  void showLines();

  void spawnChatChannels(const std::optional<std::string>& title);
  SubscriptionProvider& addChannel(const catalog::CatalogGameboxData& title, int priority);
  void showChosenChannel();
  std::optional<std::string> roomTitle() const;
  Ref<SubscriptionProvider> channelOf(const std::string& alias) const;
  Routine initializeWithClient(std::string client, bool isRetry = false);
  void loadChannel(bool isRetry);

  Ref<amber::ChatView> chatView;
  /// May be missing.
  Ref<qiv::src::menus::friendList::FriendListRenderer> friendRenderer;
  /// Forgotten whenever the chat hides, so that it only counts for the showing that it came with.
  Ref<DialogRenderer> opener;
  Ref<SubscriptionProvider> currentChannelProvider;
  /// By catalog id.
  std::set<std::string> instantiatedChannels;
  RoutineHandle channelLoad;
  unsigned historiesReceived = 0;
};

}  // namespace ldg::ui::menus
