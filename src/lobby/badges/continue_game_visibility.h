#pragma once

#include "data/subscriptions/versioned_view.h"
#include "storage/account/account_provider.h"

namespace boardgames::menus {

/// Shows a continue button only while the player has an online game. It remembers the last answer, so that
/// the next start need not wait for one, and goes on asking while it is disabled.
class ContinueGameVisibility : public VersionedView<hfi::core::account::AccountProvider> {
 public:
  /// May be missing.
  Ref<SceneObject> continueButton;
  std::string client;
  float recheckTime = 5;

 private:
  void OnEnable() override;
  void OnDestroy() override { interruptGamesCommand(); }
  /// After a sign-in or sign-out, it starts asking afresh.
  void dirtyUpdate() override;
  void interruptGamesCommand() const { requestUserGamesCommand.Stop(); }
  /// Until the account is set up, the last answer stands.
  void checkReconnectableGames();
  static bool hasToken();
  Routine monitorGames();
  void showButton(bool shown);

  RoutineHandle requestUserGamesCommand;
};

}  // namespace boardgames::menus
