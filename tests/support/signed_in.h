#pragma once

#include "platform/util/json_helper.h"
#include "platform/vocabulary.h"
#include "support/local_services.h"

/// Makes the player's token the app's current one, as a sign-in would. No socket is opened.
inline void UseTokenOf(const TestPlayer& player) {
  PlatformProvider::SetToken(
      hfi::core::platform::json::JsonHelper::Deserialize<PlatformToken>(player.token.dump()));
}
