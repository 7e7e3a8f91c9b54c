#pragma once

#include "lobby/chat/lodge_chat_view.h"
#include "shell/screens/kit.h"

namespace lobby {

/// It needs the catalog and the sign-in form in its scene, and the dialogs that the friends' rows open.
shell::Built<ldg::ui::menus::LodgeChatView> BuildHubChat(SceneObject& canvas, SceneObject& friendRowTemplate);

}  // namespace lobby
