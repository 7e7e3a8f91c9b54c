/*
 * Sets off the start-up prompts, and fills a dialog with one system message. `Configure` has to
 * come before `Ok`, which reads the message and the urgency kept there to decide whether a
 * dismissal is stored.
 */
#include "shell/broadcast/message_of_the_day.h"

#include "runtime/ui/label.h"
#include "runtime/ui/widgets/image.h"
#include "runtime/ui/widgets/toggle.h"
#include "shell/startup/tutorial_prompt.h"
#include "storage/settings/prefs.h"

namespace boardgames::src::broadcast {

Routine ShowMOTD::execute() {
  CommandUtil::Execute(Make<GameInitStartupPrompts>());
  co_return;
}

MOTDRenderer& MOTDRenderer::Configure(const ShowMOTD::SystemMessage& systemMessage) {
  const auto english = systemMessage.MessageMap.find("en_US");
  if (english == systemMessage.MessageMap.end()) {
    throw ArgumentException("The system message has no en_US text.");
  }
  messageLabel->SetText(english->second);
  message = systemMessage;
  urgent = message.Urgency == "severe";
  background->SetColor(urgent ? urgentColor : normalColor);
  dontShowAgain->sceneObject().SetActive(!urgent);
  return *this;
}

void MOTDRenderer::Ok() {
  // Urgency is tested as well because the toggle is only hidden: a tick left from an earlier
  // message must not dismiss an urgent one.
  if (!urgent && dontShowAgain->IsOn()) {
    Prefs().DismissedMOTD.Set(std::to_string(message.Date));
  }
  GoBack();
}

}  // namespace boardgames::src::broadcast
