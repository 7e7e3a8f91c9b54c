#pragma once

#include "hub/screens/shelf_scene.h"

namespace hub {

/// The feed, the news page, the alert and their pips, tied to the main menu's two tabs for them.
void AddNews(const HubScene& hub);

/// The feed's messages, the alerts' banners and the previews of the news screens.
void RegisterNews();

}  // namespace hub
