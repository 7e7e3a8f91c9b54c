#pragma once

#include "services/endpoints/lobby/members.h"

namespace services::lobby {

/// Takes on the members' chat messages: one channel for each title, whose latest lines are kept.
void AddChat(Members& members, Database& database);

}  // namespace services::lobby
