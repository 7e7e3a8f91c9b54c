/*
 * Carries chat lines between the match's connection and the base `ChatProvider`. Incoming history
 * and single new lines arrive through session listeners, and each line goes to `ChatMessageAdded`;
 * outgoing lines are wrapped in a request and written to the match host. The converters translate
 * between the wire's line type and `ClientChatMessage`. `startUp` has to find the session and then
 * the match host before `Init` is called, because the writing methods need that host.
 */
#include "online/chat/game_chat_provider.h"

#include "online/games/match_hooks.h"
#include "serialization/session/session_provider.h"

namespace amber {

namespace {

namespace messages = Tessel::game::messages::chat;
using hfi::core::match::MatchType;
using hfi::core::session::SessionProvider;

}  // namespace

// The listeners go on before the wait, so a line that arrives while there is no match host yet
// still reaches its handler.
Routine GameChatProvider::startUp() {
  session = SessionProvider::Find();
  session->AddListener<messages::GameChatMessages>(this, &GameChatProvider::handleChatMessages);
  session->AddListener<messages::GameChatAdded>(this, &GameChatProvider::handleChatAdded);
  // Looks once per frame. The assignment in the condition keeps the host in `match`, which the
  // writing methods test before use.
  while (!(match = Finder::TryFind<online::IMatchHost>())) {
    co_yield NextFrame();
  }
  if (chatAvailable()) {
    Init();
  }
}

void GameChatProvider::OnDestroy() {
  // `session` is still empty if the object is destroyed before `startUp` has run.
  if (session) {
    session->RemoveListeners(this);
  }
}

// Without a match model the chat counts as available. A match type that is not listed here gets a
// chat too, so a new offline type needs its own case.
bool GameChatProvider::chatAvailable() const {
  const auto model = Finder::TryFind<online::IMatchModel>();
  if (!model) return true;
  switch (model->GetMatchType()) {
    case MatchType::Tutorial:
    case MatchType::Solo:
    case MatchType::PassAndPlay:
      return false;
    default:
      return true;
  }
}

void GameChatProvider::getInitialChatMessages() {
  if (match) {
    match->Write(std::make_shared<messages::GetGameChat>());
  }
}

void GameChatProvider::handleChatMessages(const messages::GameChatMessages& history) {
  if (!history.messages) return;
  for (const messages::GameChatMessage& line : *history.messages) {
    ChatMessageAdded(line);
  }
}

void GameChatProvider::handleChatAdded(const messages::GameChatAdded& added) {
  if (added.message) {
    ChatMessageAdded(*added.message);
  }
}

// A line of another wire type gives no message. A missing name or text becomes an empty string, so
// the view has no absent values to handle.
std::optional<ClientChatMessage> GameChatProvider::convertToClientChatMessage(
    const WireLine& incoming) const {
  const auto* line = std::get_if<messages::GameChatMessage>(&incoming);
  if (!line) return std::nullopt;
  return ClientChatMessage{.Timestamp = line->timestamp,
                           .AccountID = line->accountID,
                           .ScreenName = line->screenName.value_or(""),
                           .Metadata = line->metadata,
                           .Message = line->message.value_or("")};
}

ChatProvider::WireLine GameChatProvider::convertToOutgoingChatMessage(const ClientChatMessage& line) const {
  return messages::GameChatMessage{.timestamp = line.Timestamp,
                                   .accountID = line.AccountID,
                                   .screenName = line.ScreenName,
                                   .metadata = line.Metadata,
                                   .message = line.Message};
}

// True means that the request was handed to the match host, not that the service has accepted the
// line.
bool GameChatProvider::addChatMessage(const WireLine& outgoing) {
  const auto* line = std::get_if<messages::GameChatMessage>(&outgoing);
  if (!line || !match) return false;
  const auto request = std::make_shared<messages::AddGameChat>();
  request->message = *line;
  match->Write(request);
  return true;
}

std::int64_t GameChatProvider::getTimestamp(const WireLine& incoming) const {
  const auto* line = std::get_if<messages::GameChatMessage>(&incoming);
  return line ? line->timestamp : ClientChatMessage::kNoTimestamp;
}

}  // namespace amber
