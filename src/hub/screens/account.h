#pragma once

#include "hub/screens/shelf_scene.h"

namespace hub {

/// The sign-in form, and the dialogs for the terms, passwords and signing out. It goes before the sections
/// that look for the form.
void AddSignIn(const HubScene& hub);

/// The friends list with its dialogs, and its switch on the navigation bar.
void AddFriends(const HubScene& hub);

/// The row for any list of friends in the hub.
SceneObject& FriendRowTemplate();

}  // namespace hub
