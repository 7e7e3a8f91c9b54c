/*
 * Shows the lines of a `ChatProvider` as rows, sends what the player types and signals unseen
 * lines. `Update` compares the provider's version with the last one it saw and starts `refresh`,
 * which filters and sorts the lines, refills the rows, scrolls if needed and then announces.
 * `lastViewedTimestamp` decides what counts as unseen; it moves on at the start and whenever the
 * panel is expanded.
 */
#include "online/chat/chat_view.h"

#include <algorithm>

#include "foundation/logging/debug.h"
#include "foundation/util/string_util.h"
#include "runtime/animation/animator.h"
#include "runtime/core/unicode.h"
#include "runtime/ui/widgets/button.h"
#include "runtime/ui/widgets/input_field.h"
#include "runtime/ui/widgets/scroll_view.h"
#include "runtime/ui/widgets/scrollbar.h"
#include "storage/account/account_provider.h"

namespace amber {

// Lines are compared with the filter exactly, so a line's game code must be in lower case to
// match. The same text goes out as the code of lines sent from here.
void ChatView::SetGameFilter(const std::string& game) { gameFilter = runtime::unicode::ToLower(game); }

void ChatView::Reset() {
  chatMessages.clear();
  scrollToBottom();
}

void ChatView::Event_SendChatMessage() {
  if (!canSend()) return;
  // A line that could not be sent stays in the field, to be sent again.
  if (chatProvider->AddChatMessage(messageInput->Text(), gameFilter)) {
    messageInput->SetText("");
  }
}

void ChatView::Event_ToggleCollapsed() {
  if (!chatPanel) return;
  panelCollapsed = !panelCollapsed;
  chatPanel->SetBool(visibleParam, !panelCollapsed);
  if (panelCollapsed) return;
  chatPanel->SetBool(notifyParam, false);
  lastViewedTimestamp = chatProvider->MostRecentTimestamp();
  chatProvider->StoreMostRecentTimestamp();
}

void ChatView::OnEnable() {
  if (chatPanel) {
    // The animator holds the true state of the panel, so the flag is taken from it each time the
    // view is enabled.
    panelCollapsed = !chatPanel->GetBool(visibleParam);
  }
  scrollBar->SetValue(0);
  ForceScrollToEnd = true;
}

void ChatView::Start() {
  chatProvider = Finder::FindOrThrow<ChatProvider>();
  // Lines that arrived before the view started do not count as unseen.
  lastViewedTimestamp = chatProvider->MostRecentTimestamp();
  accountProvider = hfi::core::account::AccountProvider::Find();
}

void ChatView::Update() {
  if (chatPanel) {
    chatPanel->sceneObject().SetActive(chatProvider->Initialized());
  }
  if (!chatProvider->Initialized()) return;

  // `exchange` stores the new version and hands back the old one, so several lines arriving
  // between two frames cause a single refresh.
  if (std::exchange(cachedProviderVersion, chatProvider->Version()) != chatProvider->Version()) {
    StartRoutine(refresh());
  }
  if (sendButton && messageInput) {
    sendButton->SetInteractable(canSend());
  }
}

Routine ChatView::refresh() {
  // Measured before the rows change, as new rows move the end. A reader who has scrolled up is
  // left in place unless a scroll is forced.
  const bool wasAtEnd = isAtEnd();
  drawRows(linesToShow());
  const bool hasUnseen = lastViewedTimestamp != chatProvider->MostRecentTimestamp();
  if (wasAtEnd || ForceScrollToEnd) {
    co_yield settleAtEnd();
  }
  if (hasUnseen) {
    announceUnseen();
  }
}

std::vector<ClientChatMessage> ChatView::linesToShow() const {
  using Utils::StringUtil::JoinString;
  const auto all = chatProvider->Messages();
  // With a filter set, a line that has no game code is left out.
  auto lines =
      all.FindAll([this](const ClientChatMessage& line) { return !gameFilter || line.Game == gameFilter; });
  // Lines with equal stamps keep their order of arrival, and those without a stamp come first, as
  // theirs is -1.
  std::ranges::stable_sort(lines, {}, &ClientChatMessage::Timestamp);
  Logging::Debug::LogFormat("gameFilter: {0} Messages: {1}, filtered: {2}", gameFilter.value_or(""),
                            JoinString(all, ", "), JoinString(lines, ", "));
  return lines;
}

void ChatView::drawRows(const std::vector<ClientChatMessage>& lines) {
  // Rows whose object is already gone must leave the list first, or they would be counted and
  // filled below.
  std::erase_if(chatMessages, [](const Ref<ChatMessageView>& row) { return !row; });
  // Rows are reused, and each one left is refilled below. With 5 rows and 3 lines, the two at the
  // front are destroyed; afterwards both counts agree, so one index serves both lists.
  while (chatMessages.size() > lines.size()) {
    DestroyImmediate(chatMessages.front()->sceneObject());
    chatMessages.erase(chatMessages.begin());
  }
  const Ref<SceneObject> parent = messageParent ? messageParent : messagePrototype->sceneObject().Parent();
  while (chatMessages.size() < lines.size()) {
    chatMessages.emplace_back(Instantiate(*messagePrototype, parent))->sceneObject().SetActive(true);
  }

  for (std::size_t index = 0; index < lines.size(); ++index) {
    const ClientChatMessage& line = lines[index];
    // The account is read only once it is initialized. Until then, and for a line without an
    // account id, the row gets the other players' color.
    const bool isOwn =
        accountProvider->Initialized() && line.AccountID == accountProvider->Account()->AccountID();
    chatMessages[index]->ConstructMessage(line, messageColor, isOwn ? thisUserColor : otherUserColor);
  }
}

Routine ChatView::settleAtEnd() {
  // New rows take some frames to get their heights, and each change moves the end.
  co_yield WaitFrames(2);
  bool wasAtEnd = false;
  while (true) {
    scrollToBottom();
    // Stops only when the view was at the end in one pass and still is a frame later. If a row
    // grew in between, the count starts over.
    if (wasAtEnd && isAtEnd()) break;
    wasAtEnd = isAtEnd();
    scrollBar->SetValue(0);
    co_yield NextFrame();
  }
  ForceScrollToEnd = false;
}

void ChatView::scrollToBottom() {
  if (scrollRect && scrollRect->vertical) {
    scrollRect->SetVerticalNormalizedPosition(0);
  }
}

void ChatView::announceUnseen() {
  if (panelCollapsed) {
    // Stays set until `Event_ToggleCollapsed` expands the panel.
    chatPanel->SetBool(notifyParam, true);
    onChatReceivedCollapsed.Invoke();
  } else {
    onChatReceivedExpanded.Invoke();
  }
}

// The bar's end is at 0, and anything up to `SCROLL_END` counts as there.
bool ChatView::isAtEnd() const { return scrollBar->Value() <= SCROLL_END; }

// A failed sign-in can clear the account while the chat stays up, and a line needs its sender. A line of
// spaces would reach everyone in the channel as a name followed by nothing.
bool ChatView::canSend() const {
  // The order matters: each reference is tested before it is used, and `accountProvider` is not
  // set until `Start`.
  return messageInput && !runtime::unicode::Trim(messageInput->Text()).empty() && accountProvider &&
         accountProvider->Initialized();
}

}  // namespace amber
