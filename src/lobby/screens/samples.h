#pragma once

#include "lobby/vocabulary.h"
#include "storage/saves/save_meta_data.h"

namespace lobby {

/// What the previews of the lobby's screens list.
std::vector<HFIPendingGameMetadata> SampleMatches();
std::vector<saves::SaveMetaData> SampleActiveGames();

}  // namespace lobby
