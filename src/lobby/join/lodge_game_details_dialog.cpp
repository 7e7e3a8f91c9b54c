/*
 * Adds a title's own join options to the password dialog: `Init` builds them from the match's
 * configuration, and `UpdateJoinMatchMessage` later writes them into the join request.
 */
#include "lobby/join/lodge_game_details_dialog.h"

#include "engine/scene/hierarchy.h"
#include "lobby/configs/game_configuration_provider.h"

namespace ldg::ui::menus {

LodgeGameDetailsDialog& LodgeGameDetailsDialog::Init(const HFIPendingGameMetadata& session,
                                                     lobby::SocketPtr lobbySocket, Wait wait) {
  passwordObject->SetActive(session.hasPassword);
  configureJoinGameOptions(session);
  GamePasswordPromptDialog::Init(session, std::move(lobbySocket), std::move(wait));
  return *this;
}

void LodgeGameDetailsDialog::UpdateJoinMatchMessage(JoinLobbyGame& message) {
  if (!currentConfig) return;
  for (const auto& option : currentConfig->AllJoinOptions()) {
    option->UpdateMessage(message);
  }
}

void LodgeGameDetailsDialog::HandleLobbyJoined(const LobbyJoined& message) {
  GamePasswordPromptDialog::HandleLobbyJoined(message);
  if (holds(message.gameSession->gameID)) {
    GameMetadata = message.gameSession;
    configureJoinGameOptions(*GameMetadata);
  }
}

// A match without a password can be confirmed at once. The base class asks this both for the
// button and in `Ok`, so the Enter key follows the same rule.
bool LodgeGameDetailsDialog::enableConfirmButton() const {
  return !GameMetadata || !GameMetadata->hasPassword || GamePasswordPromptDialog::enableConfirmButton();
}

void LodgeGameDetailsDialog::configureJoinGameOptions(const HFIPendingGameMetadata& game) {
  // The password object sits in the same container and must survive the rebuild.
  SceneObjectUtil::DestroyAllChildren(configContainer, {passwordObject});
  const std::string title = game.game.value_or("");
  currentConfig = Finder::FindOrThrow<data::configs::GameConfigurationProvider>().Get(title);
  if (!currentConfig) {
    Log::Warning("[LodgeGameDetailsDialog]: cannot find config for game " + title);
    return;
  }
  // The picks live in the configuration's options, not in the renderers, so new renderers alone
  // would not clear them.
  for (const auto& option : currentConfig->AllJoinOptions()) {
    option->Reset();
  }
  if (!stringCustomChoiceTemplate) return;

  for (const auto& choice : currentConfig->JoinCustomChoices()) {
    auto& renderer = Instantiate(*stringCustomChoiceTemplate, configContainer);
    // Each renderer moves to the top, so choices A and B end up as B, A, with the password object
    // below them.
    renderer.sceneObject().SetAsFirstSibling();
    choice->FilterOptions(game);
    renderer.Render(choice->Option);
  }
}

}  // namespace ldg::ui::menus
