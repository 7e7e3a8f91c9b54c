/*
 * Builds the frames that the app sends. Each constructor passes a type name and its key-value
 * pairs to the base, which stores them as the "c" and "v" of the frame. The keys are the service's
 * own spelling and must not be unified: the account id goes out as "accountId", "acctID",
 * "account_id" or "to".
 */
#include "platform/messages/outgoing.h"

#include "platform/util/platform_util.h"
#include "runtime/json/json.h"

namespace hfi::core::platform::websocket::outgoing {

// The token is written in the `PlatformApi` dialect, unlike the other values, which go into the
// body as they are.
Authenticate::Authenticate(const std::string& client,
                           const std::optional<authentication::PlatformToken>& token)
    : OutgoingWebSocketMessage(
          "Authenticate",
          {{"client", client}, {"token", runtime::ToJsonValue(token, runtime::JsonDialect::PlatformApi)}}) {}

// The time is taken when the message is made, so a ping that is kept before sending carries the
// earlier time.
Ping::Ping() : OutgoingWebSocketMessage("Ping", {{"time", util::PlatformUtil::GetUtcTime()}}) {}

// For account "a1" the frame is {"c":"AcceptInvitation","v":{"accountId":"a1"}}.
AcceptInvitation::AcceptInvitation(const std::string& accountID)
    : OutgoingWebSocketMessage("AcceptInvitation", {{"accountId", accountID}}) {}

Block::Block(const std::string& username) : OutgoingWebSocketMessage("Block", {{"username", username}}) {}

// Uses "to" and "msg", the same keys under which `ChatReceived` reads a line.
Chat::Chat(const std::string& accountID, const std::string& text)
    : OutgoingWebSocketMessage("Chat", {{"to", accountID}, {"msg", text}}) {}

CreateInvitation::CreateInvitation(const std::string& username)
    : OutgoingWebSocketMessage("CreateInvitation", {{"username", username}}) {}

CreateInvitationByAccountID::CreateInvitationByAccountID(const std::string& accountID)
    : OutgoingWebSocketMessage("CreateInvitationByAccountID", {{"acctID", accountID}}) {}

DeclineInvitation::DeclineInvitation(const std::string& accountID)
    : OutgoingWebSocketMessage("DeclineInvitation", {{"accountId", accountID}}) {}

// Without pairs the body stays an empty map; the type name alone is the request.
GetBlockedAccounts::GetBlockedAccounts() : OutgoingWebSocketMessage("GetBlockedAccounts") {}

GetInvitations::GetInvitations() : OutgoingWebSocketMessage("GetInvitations") {}

GetProfile::GetProfile() : OutgoingWebSocketMessage("GetProfile") {}

GetRoster::GetRoster() : OutgoingWebSocketMessage("GetRoster") {}

RemoveBlocked::RemoveBlocked(const std::string& accountID)
    : OutgoingWebSocketMessage("RemoveBlocked", {{"accountId", accountID}}) {}

// The only message here that names the account twice, by user name and by id.
RemoveInvitation::RemoveInvitation(const std::string& username, const std::string& accountID)
    : OutgoingWebSocketMessage("RemoveInvitation", {{"username", username}, {"account_id", accountID}}) {}

RemoveRelationship::RemoveRelationship(const std::string& accountID)
    : OutgoingWebSocketMessage("RemoveRelationship", {{"accountId", accountID}}) {}

SetStatus::SetStatus(const std::string& status)
    : OutgoingWebSocketMessage("SetStatus", {{"status", status}}) {}

}  // namespace hfi::core::platform::websocket::outgoing
