#pragma once

// The foundation's vocabulary, and the signed-in player: the token and the provider that holds it.

#include "foundation/vocabulary.h"
#include "platform/provider/platform_provider.h"

using hfi::core::platform::authentication::IsValid, hfi::core::platform::authentication::PlatformToken;
using hfi::core::platform::providers::IUserEntry, hfi::core::platform::providers::PlatformProvider;
using hfi::core::platform::websocket::incoming::InvitationEntry;
using hfi::core::platform::websocket::incoming::RosterEntry;
