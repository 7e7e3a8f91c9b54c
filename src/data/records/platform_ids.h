#pragma once

#include "foundation/ids/typed_id.h"

namespace hfi::core::deck {

struct DeckID : Tessel::utils::ids::IDKind<DeckID> {
  using IDKind::IDKind;
};

/// A set of rules against which decks are checked.
struct DeckFormatID : Tessel::utils::ids::IDKind<DeckFormatID> {
  using IDKind::IDKind;
};

}  // namespace hfi::core::deck

namespace hfi::core::draft {

/// One player's part in one draft.
struct DraftEntryID : Tessel::utils::ids::IDKind<DraftEntryID> {
  using IDKind::IDKind;
};

}  // namespace hfi::core::draft

namespace hfi::core::guild {

struct GuildID : Tessel::utils::ids::IDKind<GuildID> {
  using IDKind::IDKind;
};

}  // namespace hfi::core::guild

namespace hfi::core::tournament {

struct TournamentEntryID : Tessel::utils::ids::IDKind<TournamentEntryID> {
  using IDKind::IDKind;
};

}  // namespace hfi::core::tournament

namespace hfi::core::progression {

struct ScenarioID : Tessel::utils::ids::IDKind<ScenarioID> {
  using IDKind::IDKind;
};

}  // namespace hfi::core::progression
