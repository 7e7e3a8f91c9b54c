#pragma once

#include "foundation/ids/typed_id.h"

namespace hfi::core::session {

/// A signed-in session on the legacy server.
struct SessionID : Tessel::utils::ids::IDKind<SessionID> {
  using IDKind::IDKind;
};

}  // namespace hfi::core::session
