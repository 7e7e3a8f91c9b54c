#pragma once

#include "online/games/continue_game_menu.h"
#include "online/matchmaking/queue_views.h"
#include "online/menus/disconnected_alert.h"
#include "online/notifications/notification_popup.h"
#include "theme/kit.h"

namespace online {

/// Makes a row or column the list of a game's players.
amber::PlayerListRenderer& AddPlayerList(theme::Box box);

/// Who is to move, how long the move may still take, and a bar that fills as that time runs out.
void AddTurnTimer(theme::Box column, qiv::src::menus::ContinueGameMenuItem& item);

/// The page of a client's active games.
qiv::src::menus::ContinueGameMenu& BuildContinueGameMenu(SceneObject& canvas, std::string client);

qiv::src::menus::QueuePopup& BuildQueuePopup(SceneObject& canvas);

/// For a match scene: the notice that the session was lost, which leads back to the menus.
qiv::src::menus::DisconnectedAlert& BuildDisconnectedAlert(SceneObject& canvas);

/// The popup alone, for code that fills it in itself.
boardgames::menus::NotificationPopupDialog& BuildNotificationPopup(SceneObject& canvas);
/// The popup, and the component that shows the account's notifications in it.
void BuildNotifications(SceneObject& canvas, std::string client);

}  // namespace online
