/*
 * Turns the text of a socket frame into a typed message. `ReadFrame` parses the envelope,
 * `GetType` looks up a reader by the envelope's type name, and that reader builds the message from
 * the body.
 */
#include "platform/messages/message_types.h"

#include <map>

#include "platform/messages/incoming.h"
#include "platform/util/json_helper.h"
#include "runtime/core/type_info.h"

namespace hfi::core::platform::websocket::PlatformMessageTypes {
namespace {

namespace JsonHelper = json::JsonHelper;

// Writes the body back to JSON text and parses it again as `T`, so that the keys of `T` apply.
template <class T>
std::shared_ptr<TypedMessage> Read(const WebSocketMessage& frame) {
  return std::make_shared<T>(JsonHelper::Deserialize<T>(JsonHelper::Serialize(frame.body)).value());
}

template <class... Messages>
std::map<std::string, Reader, std::less<>> ReadersOf() {
  // The key is the struct's own short name, so renaming a message struct changes which frames it
  // reads.
  return {{std::string(runtime::TypeOf<Messages>().ShortName()), Read<Messages>}...};
}

}  // namespace

Reader GetType(std::string_view typeName) {
  using namespace incoming;
  // Built once, on the first call. A new incoming message must be added to this list, or its
  // frames yield null.
  static const auto kReaders =
      ReadersOf<AccountNotFound, AccountOffline, Authenticated, BlockedAccountEntry, BlockedAccounts,
                BlockedRemoval, ChatReceived, InvitationEntry, InvitationRemoval, Invitations, Pong, Profile,
                Roster, RosterEntry, RosterRemoval, ServerError>();
  const auto found = kReaders.find(typeName);
  return found == kReaders.end() ? nullptr : found->second;
}

std::shared_ptr<TypedMessage> ReadFrame(std::string_view text) {
  const std::optional<WebSocketMessage> frame = JsonHelper::Deserialize<WebSocketMessage>(text);
  // For {"c":"Pong","v":{"time":5}} this finds the reader of `Pong`, which returns a message whose
  // time is 5.
  const Reader read = frame ? GetType(frame->type) : nullptr;
  return read ? read(*frame) : nullptr;
}

}  // namespace hfi::core::platform::websocket::PlatformMessageTypes
