#pragma once

#include "serialization/wire_vocabulary.h"

namespace Tessel::messages {

/// A player as lobby and match notices name one.
struct AccountIDUsername {
  std::optional<AccountID> accountID;
  std::optional<std::string> username;

  std::string ToString() const;

  void Describe(MemberList& members) { members.Add("accountID", accountID).Add("username", username); }
};

/// A player together with the choices made for one match.
struct AccountIDUsernameMetadata {
  std::optional<AccountID> accountID;
  std::optional<std::string> username;
  std::optional<StringMap> metadata;

  std::string ToString() const;

  void Describe(MemberList& members) {
    members.Add("accountID", accountID).Add("username", username).Add("metadata", metadata);
  }
};

/// A score under the name of the game in which it was made. It never travels.
struct GameNameScorePair {
  std::string name;
  int score = 0;
};

}  // namespace Tessel::messages
