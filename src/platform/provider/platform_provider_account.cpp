// The provider's token, and its calls to the account service.

#include "foundation/logging/debug.h"
#include "platform/auth/token_requests.h"
#include "platform/provider/platform_provider.h"
#include "platform/util/json_helper.h"

namespace hfi::core::platform::providers {
namespace {

using namespace networking::commands;

// Holds the app's one token and keeps `Profile::Self()` in step with it. `PlatformInvitations`
// looks there for the player's account, so the token must change through `Set` only; the
// constructor uses it too, for a token from the command line.
class CurrentToken {
 public:
  CurrentToken() { Set(util::PlatformUtil::GetPlatformTokenFromCommandLine()); }

  const PlatformProvider::OptionalToken& Get() const { return token; }

  void Set(PlatformProvider::OptionalToken value) {
    token = std::move(value);
    // `Self()` gets a copy of its own, newly made at each change; without a token it is null,
    // which `RemoveInvitation` checks for.
    websocket::incoming::Profile::Self() =
        token ? std::make_shared<authentication::PlatformToken>(*token) : nullptr;
  }

 private:
  PlatformProvider::OptionalToken token;
};

struct PasswordChange {
  PlatformProvider::OptionalToken token;
  std::string oldPassword;
  std::string newPassword;

  void Describe(runtime::MemberList& members) {
    // These names are the keys in the body, and must suit the service whatever the fields are
    // called.
    members.Add("token", token).Add("old_password", oldPassword).Add("new_password", newPassword);
  }
};

// Parameters are taken by value because the routine runs on after its caller has returned;
// references to the caller's strings would dangle.
Routine SendPasswordRequest(std::shared_ptr<HfiWebRequestCommand> request, std::string logPrefix,
                            PlatformProvider::PasswordCallback callback) {
  co_yield request;
  const WebResponseData& response = request->Response();
  // Empty on success, even if the answer has a body, and also after a failure without one, so
  // callers must go by the flag.
  const std::string text = response.Success() ? "" : response.Text().value_or("");
  if (response.ErrorMessage) {
    Logging::Debug::LogErrorFormat("{0}: '{1}'; text: '{2}'", logPrefix, *response.ErrorMessage, text);
  }
  if (callback) {
    callback(response.Success(), text);
  }
}

Routine ReplaceToken(std::shared_ptr<auth::GetPlatformTokenBase> request,
                     PlatformProvider::TokenCallback callback) {
  co_yield StepThrough(request);
  // Stored before the callback runs, which can therefore call `Connect` with the new token at
  // once.
  PlatformProvider::SetToken(request->PlatformToken());
  if (callback) {
    callback(static_cast<ApiStatus>(request->ResponseCode()), request->ResponseError());
  }
}

}  // namespace

// Refers to the stored token itself, so the value changes under the caller at the next `SetToken`;
// copy it to keep it.
const PlatformProvider::OptionalToken& PlatformProvider::Token() { return Static<CurrentToken>().Get(); }

void PlatformProvider::SetToken(OptionalToken token) { Static<CurrentToken>().Set(std::move(token)); }

std::string PlatformProvider::TokenString() { return json::JsonHelper::Serialize(Token()); }

// Built from the token of the moment: headers made before a new sign-in still carry the old one.
// Without a token the header is there all the same, with the text "null".
runtime::HttpHeaders PlatformProvider::TokenHeaders() {
  runtime::HttpHeaders headers;
  headers.Set(std::string(kTokenHeader), TokenString());
  return headers;
}

RoutineHandle PlatformProvider::ChangePassword(std::string apiUrl, const std::string& oldPassword,
                                               const std::string& newPassword, PasswordCallback callback) {
  // Serialized now, so a token that changes while the request runs does not matter.
  const std::string body = json::JsonHelper::SerializeApi(PasswordChange{Token(), oldPassword, newPassword});
  const auto request = Make<HttpPostRequest>(std::move(apiUrl), UploadHandler{body, "application/json"});
  return StartRoutine(SendPasswordRequest(request, "Password change error", std::move(callback)));
}

RoutineHandle PlatformProvider::ForgotPassword(std::string apiUrl, PasswordCallback callback) {
  const auto request = Make<HfiWebRequestCommand>(std::move(apiUrl));
  return StartRoutine(
      SendPasswordRequest(request, "Error sending forgot-password request", std::move(callback)));
}

RoutineHandle PlatformProvider::GetToken(std::string url, const std::string& username,
                                         const std::string& password, TokenCallback callback) {
  requireDisconnected("GetToken");
  // The lists stay if the same player signs in again: with a token for "ann", asking for "ann"
  // keeps them and asking for "bob" clears them.
  if (Token() && Token()->username != username) {
    ClearUserData();
  }
  const auto request = Make<auth::GetPlatformToken>(std::move(url), username, password);
  return StartRoutine(ReplaceToken(request, std::move(callback)));
}

RoutineHandle PlatformProvider::GetGuestToken(std::string url, const std::string& uniqueDeviceIdentifier,
                                              TokenCallback callback) {
  requireDisconnected("GetGuestToken");
  // There is no username to compare here, so any earlier token clears the lists.
  if (Token()) {
    ClearUserData();
  }
  const auto request = Make<auth::GetGuestPlatformToken>(std::move(url), uniqueDeviceIdentifier);
  return StartRoutine(ReplaceToken(request, std::move(callback)));
}

RoutineHandle PlatformProvider::GetGooglePlayToken(std::string url, const std::string& gpID,
                                                   const std::string& gpToken, const std::string& gpName,
                                                   const std::string& uniqueDeviceIdentifier,
                                                   TokenCallback callback) {
  requireDisconnected("GetToken");
  if (Token()) {
    ClearUserData();
  }
  const auto request =
      Make<auth::GetGooglePlayPlatformToken>(std::move(url), gpID, gpToken, gpName, uniqueDeviceIdentifier);
  return StartRoutine(ReplaceToken(request, std::move(callback)));
}

// Callers run this first, so a refused call has cleared no list and sent nothing.
void PlatformProvider::requireDisconnected(const std::string& operation) const {
  if (Connected()) {
    throw InvalidOperationException(
        operation + " called while already connected! Need to disconnect first before changing the token!");
  }
}

}  // namespace hfi::core::platform::providers
