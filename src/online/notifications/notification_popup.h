#pragma once

#include "foundation/ids/ids.h"
#include "shell/dialogs/dialog_renderer.h"

namespace runtime {
class Label;
}

namespace boardgames::notifications {

/// What a popup says about a game.
struct NotificationPopupData {
  /// The signed-in player is left out of the names.
  NotificationPopupData(const std::string& titleLocKey, const std::string& bodyLocKey,
                        const std::vector<std::string>& names,
                        std::optional<Tessel::utils::ids::GameID> gameID, bool isActionable);

  /// The key has the variants ".1" to ".4", by the number of players; the names are their arguments.
  std::string FormatNotificationBody(const std::string& bodyLocKey) const;

  std::string Title;
  std::string Body;
  std::optional<Tessel::utils::ids::GameID> GameID;
  /// Whether there is a game to go to.
  bool IsActionable;
  std::vector<std::string> usernames;
};

}  // namespace boardgames::notifications

namespace boardgames::menus {

/// Tells the player about one of their games, over whatever screen is open. Without a `QivNotifications`
/// beside it, it shows nothing more once an actionable popup has been hidden.
class NotificationPopupDialog : public qiv::src::menus::DialogRenderer,
                                public qiv::src::menus::IInterstitial {
 public:
  using DialogRenderer::Show;
  void Show(notifications::NotificationPopupData data);
  Routine ShowOnStack() override;
  void Hide() override;

  void GoToGame();

  /// Only `body` is required.
  Ref<runtime::Label> title;
  Ref<runtime::Label> body;
  Ref<SceneObject> actionableButtons;
  Ref<SceneObject> nonActionableButtons;

 private:
  std::optional<notifications::NotificationPopupData> popupData;
  RoutineHandle showing;
  Ref<DialogRenderer> interrupted;
  bool shouldShow = true;
  bool goingToGame = false;
};

}  // namespace boardgames::menus
