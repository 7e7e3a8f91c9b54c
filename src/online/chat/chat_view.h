#pragma once

#include <optional>
#include <string>
#include <vector>

#include "online/chat/chat_message_view.h"

namespace runtime {
class Animator;
class Button;
class InputField;
class Scrollbar;
class ScrollView;
}  // namespace runtime

namespace amber {

/// Shows the lines of the scene's `ChatProvider` by their time stamps, and sends what the player types. The
/// list follows new lines unless the player has scrolled back.
class ChatView : public Component {
 public:
  /// Shows only that title's lines, and sends to that title.
  void SetGameFilter(const std::string& game);
  /// Forgets the rows; whoever calls it destroys them.
  void Reset();

  void Event_SendChatMessage();
  void Event_ToggleCollapsed();

  Ref<ChatMessageView> messagePrototype;
  /// The prototype's parent when missing.
  Ref<SceneObject> messageParent;
  Ref<runtime::Scrollbar> scrollBar;
  /// These four may be missing. The panel's object is inactive until the provider is initialized.
  Ref<runtime::ScrollView> scrollRect;
  Ref<runtime::InputField> messageInput;
  Ref<runtime::Button> sendButton;
  Ref<runtime::Animator> chatPanel;

  Color messageColor{0, 0, 0, 1};
  Color otherUserColor{0.5F, 0.5F, 0.5F, 1};
  Color thisUserColor = Color::White();
  std::string visibleParam = "Visible";
  std::string notifyParam = "Notify";
  /// Makes the next refresh scroll to the end, wherever the list stands.
  bool ForceScrollToEnd = false;

  /// Raised by a refresh that finds lines newer than the last opening of the panel.
  Event<> onChatReceivedExpanded;
  Event<> onChatReceivedCollapsed;

 private:
  /// A scroll bar at or below this stands at the newest line.
  static constexpr float SCROLL_END = 0.001F;

  void OnEnable() override;
  void Start() override;
  void Update() override;

  Routine refresh();
  std::vector<ClientChatMessage> linesToShow() const;
  void drawRows(const std::vector<ClientChatMessage>& lines);
  Routine settleAtEnd();
  void scrollToBottom();
  void announceUnseen();
  bool isAtEnd() const;
  bool canSend() const;

  Ref<ChatProvider> chatProvider;
  Ref<hfi::core::account::AccountProvider> accountProvider;
  std::uint64_t cachedProviderVersion = 0;
  std::int64_t lastViewedTimestamp = 0;
  std::vector<Ref<ChatMessageView>> chatMessages;
  std::optional<std::string> gameFilter;
  bool panelCollapsed = false;
};

}  // namespace amber
