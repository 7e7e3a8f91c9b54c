/*
 * Turns failed sign-ins and registrations into localisation keys or finished texts, and sorts
 * sign-in failures into refusals and outages. LoginForm first asks whether a failure is a refusal,
 * to forget the account, and then for its key; an empty result leaves the choice of text to the
 * caller. Registration errors carry a reason from the service, which is unpacked and looked up
 * here.
 */
#include "online/account/login_messages.h"

#include "foundation/text/l.h"
#include "platform/auth/token_requests.h"
#include "serialization/json/json.h"

namespace online::LoginMessages {

namespace {

using hfi::core::ErrorInfo;

// HTTP statuses and the services' own longer codes arrive in the same number, so one switch can
// handle both.
enum Code {
  kSeeOther = 303,
  kUnauthorized = 401,
  kForbidden = 403,
  kNotFound = 404,
  kUpgradeRequired = 426,
  kTooManyRequests = 429,
  kFirstServerError = 500,
  kUnavailable = 503,
  kLastServerError = 599,
  kNoNetwork = hfi::core::networking::commands::HfiWebRequestCommand::NetworkError,
  kGatewayDown = 1010000,
  kAddressBanned = 1010010,
  kMaintenance = 1010020,
  kMaintenanceSoon = 1010030,
  kServerFull = 1010040,
  kUnreachable = 1111001,
};

// A ban and wrong credentials share code 403, so only the exact message tells them apart. A
// changed wording would make a ban read as an invalid login.
bool IsBan(const ErrorInfo& failure) {
  if (!failure.Exception) return false;
  const std::string message = runtime::MessageOf(failure.Exception);
  return message == "Account is Banned" ||
         message == hfi::core::platform::auth::GetPlatformTokenBase::PlatformAccountBannedUnlocalizedResponse;
}

// The reason is either a JSON object whose "message" is the key, or the key itself, perhaps in
// quotes: "some.key" with its quotes is no object, so they are stripped and some.key is looked up.
std::string ReasonOf(std::string locKey) {
  if (const auto key = MemberOfBody(locKey, "message")) return L::LT(*key);
  std::erase(locKey, '"');
  return L::LT(locKey);
}

}  // namespace

std::optional<std::string> KeyOfLoginFailure(const ErrorInfo& failure) {
  switch (failure.Code) {
    case kUnauthorized:
    case kUpgradeRequired:
      return "dialogmessages.login.errors.upgradeclient";
    case kForbidden:
      return IsBan(failure) ? "prompt.login.banned" : "dialogmessages.login.errors.invalidlogin";
    case kNotFound:
    case kUnavailable:
    case kUnreachable:
      return "dialogmessages.login.errors.couldnotconnect";
    case kNoNetwork:
      return "dialogmessages.login.errors.no.internet";
    case kGatewayDown:
      return "dialogmessages.login.errors.gatewaydown";
    case kAddressBanned:
      return "dialogmessages.login.errors.ipbanned";
    case kMaintenance:
    case kMaintenanceSoon:
      return "dialogmessages.login.errors.maintenance";
    case kServerFull:
      return "dialogmessages.login.errors.serverfull";
    // Other server errors end here too: 502 counts as an outage below but has no key.
    default:
      return std::nullopt;
  }
}

// These codes make LoginForm clear the remembered player, so a code for a passing fault must not
// be added.
bool IsRefusal(const ErrorInfo& failure) {
  return failure.Code == kUnauthorized || failure.Code == kForbidden || failure.Code == kUpgradeRequired;
}

// A banned address is neither an outage nor a refusal, though it has a message.
bool IsOutage(const ErrorInfo& failure) {
  switch (failure.Code) {
    case kNotFound:
    case kUnavailable:
    case kUnreachable:
    case kNoNetwork:
    case kGatewayDown:
    case kMaintenance:
    case kMaintenanceSoon:
    case kServerFull:
      return true;
    default:
      // Takes in 500 to 599, both ends included.
      return failure.Code >= kFirstServerError && failure.Code <= kLastServerError;
  }
}

std::string TextOfRegistrationFailure(const hfi::core::account::RegistrationResponseError& details) {
  switch (details.Code) {
    case kSeeOther:
      return L::LT("dialogmessages.registration.success");
    case kNotFound:
    case kUnavailable:
    case kUnreachable:
      return L::LT("dialogmessages.registration.authunavailable");
    case kTooManyRequests:
      return L::LT("dialogmessages.registration.toomanyrequests");
    default:
      return L::LT("dialogmessages.registration.failure", ReasonOf(details.LocKey.value_or("")));
  }
}

std::optional<std::string> MemberOfBody(std::string_view body, const std::string& name) {
  const auto members = Tessel::json::JSON::Deserialize<runtime::JsonValue>(body);
  // Tested before find, as the body may be a bare string or a list.
  if (!members || !members->is_object()) return std::nullopt;
  const auto found = members->find(name);
  // A member of another type counts as missing: {"message": 5} gives nothing.
  if (found == members->end() || !found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

}  // namespace online::LoginMessages
