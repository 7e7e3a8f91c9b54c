#pragma once

#include <exception>
#include <optional>
#include <string>

#include "runtime/core/exceptions.h"
#include "runtime/json/member_list.h"

namespace hfi::core::platform {

/// What the answers of the account service mean.
enum class ApiStatus {
  UnknownError = 1,
  Success = 200,
  BadRequest = 400,
  EmailNotVerified = 401,
  Forbidden = 403,
  Unreachable = 404,
  Timeout = 408,
  InternalServerError = 500,
  ServiceUnavailable = 503,
};

namespace authentication {

/// Why the account service refused. A status carries it as its exception: `ExceptionAs<AuthResponseError>`.
struct AuthResponseError : runtime::Exception {
  AuthResponseError() : Exception("") {}

  int code = 0;
  std::string text;
  /// The key of a message for the player.
  std::optional<std::string> locKey;
  /// A page that says more.
  std::optional<std::string> infoUrl;

  const char* what() const noexcept override { return text.c_str(); }
  void Describe(runtime::MemberList& members);
};

}  // namespace authentication
}  // namespace hfi::core::platform
