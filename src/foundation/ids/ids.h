#pragma once

#include "foundation/ids/typed_id.h"

namespace Tessel::utils::ids {

/// An ability or action offered in a match.
struct AbilityID : IDKind<AbilityID> {
  using IDKind::IDKind;
};

/// A player's account.
struct AccountID : IDKind<AccountID> {
  using IDKind::IDKind;
};

/// The definition of a card or piece.
struct ArchetypeID : IDKind<ArchetypeID> {
  using IDKind::IDKind;
};

/// A response to a client event, installed by the server.
struct ClientEventResponseID : IDKind<ClientEventResponseID> {
  using IDKind::IDKind;
};

/// An entity of a match.
struct EntityID : IDKind<EntityID> {
  using IDKind::IDKind;
};

/// A game session or match.
struct GameID : IDKind<GameID> {
  using IDKind::IDKind;
};

/// A notification.
struct NotificationID : IDKind<NotificationID> {
  using IDKind::IDKind;
};

/// A pop-up shown during a match.
struct PopupID : IDKind<PopupID> {
  using IDKind::IDKind;
};

/// A sequence of match messages.
struct SequenceID : IDKind<SequenceID> {
  using IDKind::IDKind;
};

/// A match timer.
struct TimerID : IDKind<TimerID> {
  using IDKind::IDKind;
};

/// An id of no particular kind.
struct WrappedID : IDKind<WrappedID> {
  using IDKind::IDKind;
};

}  // namespace Tessel::utils::ids
