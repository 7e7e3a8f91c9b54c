#pragma once

#include "online/chat/chat_provider.h"

namespace runtime {
class Label;
class LayoutElement;
}  // namespace runtime

namespace amber {

/// One row of a `ChatView`. Markup in a player's name or line shows as it was written.
class ChatMessageView : public Component {
 public:
  void ConstructMessage(const ClientChatMessage& line, Color messageColor, Color userColor);

  Ref<runtime::Label> messageField;
  /// These three may be missing.
  Ref<runtime::Label> screennameField;
  Ref<runtime::Label> timestampField;
  Ref<runtime::LayoutElement> layoutElement;

  bool embedScreenameInMessage = true;
  /// Says "today" after the time of a line that was sent today.
  bool showTimestampDate = false;

 private:
  std::string timeOf(const ClientChatMessage& line) const;
};

}  // namespace amber
