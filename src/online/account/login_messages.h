#pragma once

#include <optional>
#include <string>

#include "content/account/register_account.h"
#include "foundation/error_info.h"

/// What the player is told when the account service says no.
namespace online::LoginMessages {

/// The code that asks for the upgrade dialog instead of a message.
inline constexpr int kClientTooOld = 1210000;
inline constexpr const char* kUnexpectedFailure = "dialogmessages.login.errors.default";

/// Nothing for a failure that has no message of its own.
std::optional<std::string> KeyOfLoginFailure(const hfi::core::ErrorInfo& failure);

/// Whether trying the same credentials again is pointless.
bool IsRefusal(const hfi::core::ErrorInfo& failure);
/// Whether the services could not be reached, or said that they cannot serve now: they have not judged the
/// credentials.
bool IsOutage(const hfi::core::ErrorInfo& failure);

/// A finished text, for a refusal that the service explained.
std::string TextOfRegistrationFailure(const hfi::core::account::RegistrationResponseError& details);

/// The text member of a JSON object; nothing for any other body.
std::optional<std::string> MemberOfBody(std::string_view body, const std::string& name);

}  // namespace online::LoginMessages
