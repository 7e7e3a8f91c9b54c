#pragma once

#include "online/games/match_hooks.h"
#include "shell/dialogs/dialog_renderer.h"
#include "storage/saves/save_data.h"
#include "storage/saves/save_meta_data.h"

namespace runtime {
class CanvasGroup;
class Label;
}  // namespace runtime

namespace qiv::src::menus {

/// The front menu of a game. In a demo build it gives way to `GameSelectMenuDemo`.
class GameSelectMenu : public DefaultDialogRenderer {
 public:
  Routine Show() override;
  Routine ShowWithWait();

  virtual void ContinueGame();
  virtual void OpenOfflineGameSelect();
  void OpenCampaignList();
  void OpenOnlineGameSelect();
  void OpenChallenges();
  void OpenRules();
  /// These two lead through the sign-in form.
  virtual void OpenLeaderboards();
  void OpenFriendsList();

  /// For a game to override.
  virtual void PlayOfflineGame() {}
  virtual void LoadOfflineGame(const saves::SaveMetaData& /*metaData*/) {}
  /// The save is null when it could not be loaded.
  virtual void LoadOfflineGame(const saves::SaveMetaData& /*metaData*/,
                               const std::shared_ptr<saves::SaveData>& /*saveData*/) {}
  /// Throws when there is none.
  virtual online::IMatchModel& GetMatchModel() const;

  /// Each may be missing. `username` holds the label, and shows only while that says something.
  Ref<SceneObject> username;
  Ref<runtime::Label> usernameField;
  Ref<runtime::CanvasGroup> buttonsCanvasGroup;

 protected:
  /// An override calls these.
  void Start() override;
  void Update() override;

 private:
  void showSignedInName();

  std::string cachedScreenName;
  std::string cachedScreenNameID;
};

/// The front menu of a demo build. In any other it destroys its object.
class GameSelectMenuDemo : public DefaultDialogRenderer {
 public:
  void OpenRules();
  virtual void OpenOfflineGameSelect();
  /// For a game to override.
  virtual void PlayOfflineGame() {}
  virtual void PlayTutorials() {}

 private:
  void Awake() override;
};

}  // namespace qiv::src::menus
