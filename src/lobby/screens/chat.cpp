#include "lobby/screens/chat.h"

#include "input/navigation/advanced_selectable_navigation.h"
#include "lobby/chat/chat_channel.h"
#include "lobby/screens/match_rows.h"
#include "online/screens/chat.h"
#include "online/screens/friends.h"
#include "shell/screens/tooltip.h"

namespace lobby {
namespace {

using ldg::ui::menus::LodgeChatView;
using namespace ldg::ui::renderers::chat;
using namespace theme;

constexpr float kChannelsWidth = 220;
constexpr float kFriendsWidth = 320;

/// Only fills a pane of the chat; it is never shown as a dialog of its own.
class ChatFriendList : public online::friendList::FriendListRenderer {};

SceneObject& BuildChannel(SceneObject& parent) {
  const ToggleWidget row = Box(parent).RowToggle().Named("Channel").Pad(8, 6).Gap(12);
  row.OnChange(row.Add<SubscriptionProvider>(), [](SubscriptionProvider& channel, bool isOn) {
    if (isOn) Finder::FindOrThrow<LodgeChatView>().Event_ChangeChatChannel(channel);
  });
  const auto icon = row.Picture().Size(36, 36).Rounded(kControlRadius);
  icon.Add<ChatChannelIconRenderer>().icon = icon;
  const TextWidget name = row.Strong().OneLine().Grow();
  name.Add<ChatChannelNameRenderer>().nameText = name;
  return row;
}

}  // namespace

shell::Built<LodgeChatView> BuildHubChat(SceneObject& canvas, SceneObject& friendRowTemplate) {
  auto [chat, body] = shell::Dialog<LodgeChatView>(canvas, Page());
  const Box panes = body.Panes(kGap);

  const Box channels = panes.Scroll(6).Named("Channels").Width(kChannelsWidth).Exclusive().Content();
  chat.chatChannelContainer = channels;
  chat.channelToggleGroup = channels.Object().GetComponent<runtime::ToggleGroup>();
  chat.chatChannelProvider = runtime::TemplateOf(BuildChannel).GetComponent<SubscriptionProvider>();

  const Box card = panes.Card().Named("Messages").Grow();
  const Box header = card.Row();
  chat.chatHeader = header.Heading().OneLine().Grow();
  const auto close = body.PressedByBackKey(header.IconButton("close").Named("Close"));
  shell::AddTooltip(close.OnClick(chat, &LodgeChatView::Event_Close), "generic.close");
  chat.closeButton = close;
  const Box lines = card.Column(12).Grow().ShownWhen("SubmenuVisible");
  const amber::ChatView& view = online::AddChatView(chat.sceneObject(), lines);
  chat.chatMessagesContainer = view.messageParent;
  // Down from the cross leads into the room, to its history while that scrolls and else to the field, rather
  // than past both down to the bar.
  close->sceneObject()
      .GetOrAddComponent<hfi::core::input::AdvancedSelectableNavigation>()
      .NavigateDown.TargetSelectables = {view.scrollRect->GetComponent<runtime::Selectable>(),
                                         view.messageInput};
  chat.messageList = view.scrollRect.As<ListView>();
  chat.messageList->onRetry.Bind(chat, &LodgeChatView::Event_Retry);
  chat.spinnerAnimator = AddLoadingSign(card);

  const Box friends = panes.Card().Named("Friends").Width(kFriendsWidth);
  friends.Heading("friends.title");
  // The pane has no button to add a friend, so its empty list says where that is done.
  online::AddFriendRows(chat.sceneObject().AddComponent<ChatFriendList>(), friends, friendRowTemplate,
                        "friends.none.chat");
  return {chat, body};
}

}  // namespace lobby
