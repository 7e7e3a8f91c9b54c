#pragma once

#include "online/broadcast/broadcast_content_provider.h"
#include "online/broadcast/system_messages.h"
#include "theme/kit.h"

namespace online {

/// A strip across a column, which takes no room while there is no message.
ShowSystemMessageBehaviour& AddSystemMessageBanner(theme::Box column);

/// Its scene needs the dialog of `shell::BuildNewsOfTheDay`.
boardgames::src::broadcast::BundledMOTDButton& AddNewsOfTheDayButton(theme::Box parent);

}  // namespace online
