/*
 * Signs in to the platform in two separate steps: one command trades a name and password for a
 * token and stores it in `PlatformProvider`, the other opens the provider's socket. Both are
 * routines that yield until their wait is over.
 */
#include "platform/auth/authenticate.h"

#include "engine/app/device_unique_identifier.h"
#include "foundation/logging/debug.h"
#include "platform/auth/token_requests.h"
#include "platform/vocabulary.h"

namespace hfi::platformCore::authentication {
namespace {

using core::platform::ApiStatus;
using core::platform::auth::GetPlatformToken;

// Passes on the HTTP code even when the service sent no readable error; the exception is then
// null.
ErrorInfo RefusalOf(const GetPlatformToken& request) {
  const auto& error = request.ResponseError();
  if (static_cast<ApiStatus>(request.ResponseCode()) == ApiStatus::Forbidden) {
    Logging::Debug::LogFormat("Got Forbidden code: {0}", error ? error->text : "");
  }
  return {request.ResponseCode(), error ? std::make_exception_ptr(*error) : nullptr};
}

}  // namespace

AuthenticatePlatformNoSession::AuthenticatePlatformNoSession(std::string platformAuthURL,
                                                             std::string username, std::string password)
    : platformAuthURL(std::move(platformAuthURL)),
      username(std::move(username)),
      password(std::move(password)) {}

Routine AuthenticatePlatformNoSession::execute() {
  if (IsValid(PlatformProvider::Token())) co_return;

  // The form is put together here because the constructor of `GetPlatformToken` that takes name
  // and password sends no `deviceID`.
  const GetPlatformToken::Fields form{{"username", username},
                                      {"password", password},
                                      {"format", "json"},
                                      {"deviceID", core::device::DeviceUniqueIdentifier::ID()}};
  const auto request = Make<GetPlatformToken>(platformAuthURL, form);
  co_yield request;

  const auto answer = static_cast<ApiStatus>(request->ResponseCode());
  constexpr int kFirstStatus = 100;
  constexpr int kLastStatus = 599;
  // Counts any HTTP status as an answer: 403 gives true, while 0 for no answer and 1 for
  // `UnknownError` give false.
  answered = request->ResponseCode() >= kFirstStatus && request->ResponseCode() <= kLastStatus;
  // Success needs a valid token as well as code 200. A 200 without one ends like code 0, with
  // "Could not get token".
  if (answer == ApiStatus::Success && IsValid(request->PlatformToken())) {
    PlatformProvider::SetToken(request->PlatformToken());
  } else if (answer == ApiStatus::Success || request->ResponseCode() == 0) {
    status = std::make_exception_ptr(runtime::Exception("Could not get token"));
  } else if (answer == ApiStatus::UnknownError) {
    status = CoreErrors::UNEXPECTED_EXCEPTION;
  } else {
    status = RefusalOf(*request);
  }
}

}  // namespace hfi::platformCore::authentication

Routine platformCore::authentication::ConnectPlatformSocket::execute() {
  const Ref<PlatformProvider> provider = Finder::FindOrThrow<PlatformProvider>();
  provider->Connect(platformServer, client);
  // Looks again once per frame, so a socket that never opens keeps the command running.
  while (!provider->Connected()) {
    co_yield NextFrame();
  }
}
