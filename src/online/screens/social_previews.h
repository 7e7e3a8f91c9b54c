#pragma once

namespace online {

/// Enters the account, friends and chat screens in the screen registry, with sample players.
void RegisterSocialScreens();

}  // namespace online
