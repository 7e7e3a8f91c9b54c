/*
 * Declares the builders that fill a canvas with one lobby dialog or menu; those returning a
 * reference hand back the dialog for the caller to configure.
 */
#pragma once

#include "lobby/client/disconnected_menu_alert.h"
#include "lobby/join/lodge_game_details_dialog.h"

namespace lobby {

/// A scene has one of these two.
boardgames::menus::GamePasswordPromptDialog& BuildPasswordPrompt(SceneObject& canvas);
ldg::ui::menus::LodgeGameDetailsDialog& BuildJoinDialog(SceneObject& canvas);

qiv::src::menus::DisconnectedMenuAlert& BuildDisconnectedAlert(SceneObject& canvas);
void BuildCasualQueue(SceneObject& canvas);
void BuildGameOptions(SceneObject& canvas);

}  // namespace lobby
