#pragma once

#include "online/chat/chat_view.h"
#include "theme/kit.h"

namespace online {

/// Adds a `ChatView` to `host`, and its lines and the row for typing to the column `parent`. The lines go
/// into `messageParent`, which holds nothing else.
amber::ChatView& AddChatView(SceneObject& host, theme::Box parent);

/// A chat that folds away into a corner of the canvas, and shows a pip there when lines are unread.
amber::ChatView& BuildChatPanel(theme::Box canvas);

}  // namespace online
