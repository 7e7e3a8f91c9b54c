#pragma once

#include <string>

#include "foundation/vocabulary.h"

namespace hfi::platformCore::authentication {

/// Gets a token for a user name and password and makes it the current one, unless a valid one is held
/// already. A refusal's status is its HTTP code, with the service's `AuthResponseError` if it sent one;
/// without an answer, or with one that is no token, it is -1.
class AuthenticatePlatformNoSession : public FailableCommand {
 public:
  AuthenticatePlatformNoSession(std::string platformAuthURL, std::string username, std::string password);

  /// Whether the account service answered the request, whatever it said. False until then.
  bool Answered() const { return answered; }

 private:
  Routine execute() override;

  std::string platformAuthURL;
  std::string username;
  std::string password;
  bool answered = false;
};

}  // namespace hfi::platformCore::authentication

namespace platformCore::authentication {

/// Connects the provider's socket and ends once it is open, which is before the service has accepted the
/// token. It has no time limit.
class ConnectPlatformSocket : public Command {
 public:
  ConnectPlatformSocket(std::string platformServer, std::string client)
      : platformServer(std::move(platformServer)), client(std::move(client)) {}

 private:
  Routine execute() override;

  std::string platformServer;
  std::string client;
};

}  // namespace platformCore::authentication
