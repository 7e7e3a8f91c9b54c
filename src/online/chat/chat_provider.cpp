/*
 * Collects the lines of a chat room as the transport delivers them, and passes the player's own
 * lines out to it. The arrival methods all end in `ChatMessageAdded`, which converts a line, lists
 * it and raises the version by which views notice a change. The subclass does the converting and
 * sending.
 */
#include "online/chat/chat_provider.h"

#include <fmt/chrono.h>

#include <algorithm>

#include "foundation/logging/debug.h"
#include "foundation/util/unix_time_util.h"
#include "online/account/remembered_player.h"
#include "storage/account/account_provider.h"

namespace amber {

runtime::DateTime ClientChatMessage::SentAt() const {
  // Short of the clock's last day, so that a time zone can still be added.
  static const std::int64_t kLatest =
      UnixTimeUtil::ToUnixTimeMilliseconds(runtime::DateTime::max() - std::chrono::days(1));
  // Negative stamps, `kNoTimestamp` among them, and those past the limit fall back to the epoch,
  // which keeps the conversion within range.
  const bool isDate = Timestamp >= 0 && Timestamp <= kLatest;
  return isDate ? UnixTimeUtil::DateTimeFromMilliseconds(Timestamp) : UnixTimeUtil::Epoch();
}

std::string ClientChatMessage::ToString() const {
  return fmt::format("[{:%F %T}] {} : {} : {}", fmt::gmtime(SentAt()), ScreenName, Message,
                     Game.value_or(""));
}

void ChatProvider::Init() {
  account = hfi::core::account::AccountProvider::Find();
  // Only the lines are dropped: `version` and `mostRecentTimestamp` keep their values, so the
  // version never runs backwards.
  messages.Clear();
  getInitialChatMessages();
  initialized = true;
}

bool ChatProvider::AddChatMessage(std::string rawMessage, std::optional<std::string> client) {
  return addChatMessage(convertToOutgoingChatMessage({.AccountID = account->Account()->AccountID(),
                                                      .ScreenName = online::RememberedPlayer::FullName(),
                                                      .Message = std::move(rawMessage),
                                                      .Game = std::move(client)}));
}

void ChatProvider::ChatMessagesAdded(const Networking::lobby::responses::LobbyChatMessages& history) {
  if (!history.messages) return;
  for (const Networking::lobby::ChatMessage& line : *history.messages) {
    ChatMessageAdded(line);
  }
}

void ChatProvider::LobbyChatMessageAdded(const Networking::lobby::responses::LobbyChatMessageAdded& added) {
  if (added.message) {
    ChatMessageAdded(*added.message);
  }
}

void ChatProvider::ChatMessageAdded(const WireLine& line) {
  if (!initialized) {
    // Only reported; the line is still taken in.
    Logging::Debug::LogError("Attempting to add chat message before being initialized");
  }
  if (auto converted = convertToClientChatMessage(line)) {
    messages.Add(std::move(*converted));
  }
  // A late line cannot move the mark back: after stamps 50 and 40 it stays at 50. A line that did
  // not convert still counts here and in the version.
  mostRecentTimestamp = std::max(mostRecentTimestamp, getTimestamp(line));
  ++version;
}

}  // namespace amber
