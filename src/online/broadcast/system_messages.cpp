/*
 * Shows server notices in two ways. Messages pushed to the session become commands that put an
 * alert on the queue. The banner fetches its own message over the web, keeps it, and builds its
 * label from it, again when the language changes.
 */
#include "online/broadcast/system_messages.h"

#include "content/bundles/asset_manager.h"
#include "content/web/web_request_command.h"
#include "foundation/util/unix_time_util.h"
#include "runtime/core/date_format.h"
#include "runtime/ui/label.h"
#include "serialization/json/json.h"
#include "storage/localization/text_localization.h"
#include "storage/settings/prefs.h"

namespace {

namespace TextLocalization = Tessel::utils::localization::TextLocalization;

/// The text for the current locale, else the English one; a message that has neither is empty.
std::string MessageText(const OrderedMap<std::string, std::string>& texts) {
  const std::string* text = TextLocalization::InCurrentLocale(texts);
  return text ? *text : "";
}

Routine RaiseAlert(std::string text) {
  // The alert is just queued; the command ends a frame later and does not wait for the player to
  // dismiss it.
  DataProvider::Get<hfi::core::alerts::AlertQueue>().Enqueue(std::make_shared<SystemMessageAlert>(text));
  co_yield NextFrame();
}

std::string CacheBreaker() {
  if (const auto assets = Finder::TryFind<hfi::core::bundlemanager::AssetManager>()) {
    return assets->AntiCacheMechanism();
  }
  // The time makes the address differ between requests, as in "motd/motd.json?1700000000000", so
  // that a cache does not answer with an old message.
  return "?" + std::to_string(UnixTimeUtil::ToUnixTimeMilliseconds(Time::LocalNow()));
}

}  // namespace

std::shared_ptr<Command> SystemMessageCommand::FromMessage(const SystemMessage& message) {
  return Make<SystemMessageCommand>(message);
}

Routine SystemMessageCommand::execute() { return RaiseAlert(text); }

std::shared_ptr<Command> SystemMessageULBCommand::FromMessage(const SystemMessageULB& message) {
  return Make<SystemMessageULBCommand>(message);
}

// The language is chosen when the command runs, not when the message arrives, which is why the
// command keeps all the texts.
Routine SystemMessageULBCommand::execute() { return RaiseAlert(MessageText(data.bundle)); }

void ShowSystemMessageBehaviour::SystemMessage::Describe(MemberList& members) {
  members.Add("message", MessageMap).Add("urgency", Urgency).Add("date", Date);
}

Routine ShowSystemMessageBehaviour::fetchAndShow() {
  // Everything is hidden before the first early return, so a missing server or a failed request
  // leaves no banner.
  messageLabel->SetText("");
  urgencyContainer->SetActive(false);
  messageBox->SetActive(false);
  const std::string server = Prefs().VersionURL.Get();
  if (server.empty()) co_return;
  const auto request =
      Make<hfi::core::networking::commands::HfiWebRequestCommand>(server + messageLocation + CacheBreaker());
  co_yield request;
  if (request->Status().Failed()) co_return;
  // A missing body is parsed as an empty text. When parsing gives no message,
  // `GenerateMessageString` returns at once.
  message = Tessel::json::JSON::Deserialize<SystemMessage>(request->Response().Text().value_or(""));
  GenerateMessageString();
}

void ShowSystemMessageBehaviour::GenerateMessageString() {
  if (!message) return;
  if (message->Urgency == "severe") {
    urgencyContainer->SetActive(true);
    runtime::RectTransform& label = messageLabel->rectTransform();
    // Position and width are set to fixed values, not shifted, so running this again after a
    // language change moves nothing further. The vertical values are kept.
    label.SetAnchoredPosition({urgentLabelX, label.AnchoredPosition().y});
    label.SetSizeDelta({urgentLabelWidth, label.SizeDelta().y});
  }
  const std::string text = MessageText(message->MessageMap);
  if (text.empty()) return;
  messageBox->SetActive(true);
  // The date is written in the form of the current culture, so it changes with the language as the
  // text does.
  messageLabel->SetText(runtime::ShortDate(message->Date, TextLocalization::CurrentCultureInfo().Name) +
                        " : " + text);
}
