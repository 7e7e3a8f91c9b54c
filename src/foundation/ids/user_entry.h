#pragma once

#include <string>

namespace hfi::core::platform::providers {

/// What the roster, the invitations and the signed-in player's token all tell about a user.
class IUserEntry {
 public:
  virtual ~IUserEntry() = default;

  virtual std::string AccountID() const = 0;
  /// The screen name with the suffix that makes it unique.
  virtual std::string Username() const = 0;
  virtual std::string ScreenName() const = 0;
  virtual bool Online() const = 0;
};

}  // namespace hfi::core::platform::providers
