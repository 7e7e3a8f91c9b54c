#pragma once

#include "lobby/vocabulary.h"

/// Every client that hears of a change in the lobby reports it, not only the one that made it.
namespace lobby::analytics {

void LogGameCreated(const HFIPendingGameMetadata& game, const std::optional<AccountID>& creator);
void LogPlayerJoined(const HFIPendingGameMetadata& game, const std::optional<AccountID>& joiner);
void LogPlayerLeft(const HFIPendingGameMetadata& game, const std::optional<AccountID>& leaver);
void LogGameClosed(const HFIPendingGameMetadata& game);

}  // namespace lobby::analytics
