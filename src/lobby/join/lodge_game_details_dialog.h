#pragma once

#include "lobby/join/game_password_prompt_dialog.h"
#include "lobby/options/option_renderers.h"

namespace ldg::data::configs {
class GameConfiguration;
}

namespace ldg::ui::menus {

/// The hub's join dialog: the choices that the title leaves to a joining player, and the password if the
/// match has one.
class LodgeGameDetailsDialog : public boardgames::menus::GamePasswordPromptDialog {
 public:
  using GamePasswordPromptDialog::Init;
  LodgeGameDetailsDialog& Init(const HFIPendingGameMetadata& session, lobby::SocketPtr lobbySocket,
                               Wait wait) override;
  void UpdateJoinMatchMessage(JoinLobbyGame& message) override;
  /// A newcomer to this match may have taken one of the choices, so they start afresh.
  void HandleLobbyJoined(const LobbyJoined& message) override;

  Ref<SceneObject> configContainer;
  /// A child of `configContainer`.
  Ref<SceneObject> passwordObject;
  Ref<match::MatchConfigStringChoiceRenderer> stringCustomChoiceTemplate;

 private:
  bool enableConfirmButton() const override;
  void configureJoinGameOptions(const HFIPendingGameMetadata& game);

  std::shared_ptr<data::configs::GameConfiguration> currentConfig;
};

}  // namespace ldg::ui::menus
