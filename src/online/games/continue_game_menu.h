#pragma once

#include "online/games/continue_game_menu_item.h"
#include "online/games/lobby_hooks.h"
#include "shell/dialogs/dialog_renderer.h"

namespace runtime {
class ScrollView;
}

namespace qiv::src::matchMaking::messages {
struct ReconnectData;
}

namespace qiv::src::menus {

/// The screen that lists the account's active games, those that wait for the player first.
class ContinueGameMenu : public DialogRenderer, public IContinueGameMenu {
 public:
  using ReconnectData = matchMaking::messages::ReconnectData;

  Routine Show() override;

  /// These three play the game's turn as this screen's client. They do nothing while `connecting`, and say so
  /// when the game could not be opened.
  void ReconnectTo(const GameID& gameID) override;
  void ReconnectTo(const saves::SaveMetaData& game, const std::string& gameClient) override;
  void PlayPBMTurn(const Tessel::messages::PBMTurnReady& turn) override;
  bool connecting() const { return *playCommand && !(*playCommand)->Completed(); }

  virtual void OnDismissItem(ContinueGameMenuItem& item);
  /// To the lobby, by way of the sign-in form.
  void GoToOnlineGameSelect();
  void Event_Refresh();
  void Event_VersionChanged() { noActiveGames->SetActive(menuItems.empty()); }

  /// Negative when the first comes first.
  static int CompareEntries(const ReconnectData& a, const ReconnectData& b);
  static int CompareEntries(const saves::SaveMetaData& m1, const saves::SaveMetaData& m2,
                            const std::optional<AccountID>& id);

  /// These two may be missing. The frame is a dialog.
  Ref<online::ILobbyFrame> parent;
  Ref<online::IGamesBadge> gamesBadge;
  Ref<SceneObject> gameEntryList;
  Ref<ContinueGameMenuItem> itemTemplate;
  Ref<runtime::ScrollView> scrollRect;
  Ref<SceneObject> noActiveGames;
  /// Shown when the games could not be fetched. May be missing.
  Ref<SceneObject> failureNotice;
  std::string client;

 protected:
  void reactToBackKey() override;
  virtual ContinueGameMenuItem& configureMenuItem(const saves::SaveMetaData& game);

 private:
  void clearRows();
  Routine getLatestAvailableGames();
  void playTurnOrShowError(const std::optional<GameID>& gameID);

  std::vector<Ref<ContinueGameMenuItem>> menuItems;
  Transient<std::shared_ptr<Command>> playCommand;
};

}  // namespace qiv::src::menus
