#pragma once

#include <string>

#include "foundation/vocabulary.h"

// What the friends screens have in common when they ask the platform for something.
namespace qiv::src::menus::friendList {

/// Under the blocking spinner, and for ten seconds at most.
Failable AsFriendRequest(Routine request);

/// Such a request for the e-mail that invites an account to a client.
Failable InviteByEmail(const std::string& client, const std::string& accountID);

/// Tells analytics what the player is about to do with a friendship.
void LogFriendUpdate(const std::string& eventType, const std::string& target);

}  // namespace qiv::src::menus::friendList
