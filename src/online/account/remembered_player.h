#pragma once

#include <string>

/// What this device keeps of the player who signed in last.
namespace online::RememberedPlayer {

struct Credentials {
  std::string user;
  std::string password;
  std::string screenName;
  std::string screenNameID;
};

/// Also turns the silent sign-in on. The password is stored encrypted.
void Save(const Credentials& credentials);
void Clear();

/// "Rook+1234".
std::string FullName();

}  // namespace online::RememberedPlayer
