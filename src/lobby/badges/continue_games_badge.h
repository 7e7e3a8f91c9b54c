#pragma once

#include "data/subscriptions/versioned_view.h"
#include "online/games/lobby_hooks.h"
#include "storage/account/account_provider.h"

namespace runtime {
class Animator;
class Label;
}  // namespace runtime

namespace boardgames {

/// Shows in how many online games it is the player's turn, and asks again every five seconds while it is
/// enabled. All badges share their counts.
class ContinueGamesBadge : public VersionedView<hfi::core::account::AccountProvider>,
                           public online::IGamesBadge {
 public:
  /// False until the first answer, and while nobody is signed in.
  static bool BadgeUpdated();
  /// Whether a game waits for the player's move.
  static bool HasGames();

  /// Asks at once.
  void Refresh() override;
  void ClearRoutine() { gamesBadgeRoutine.Stop(); }
  void SetContinueCount(int myTurn, int total);

  /// Its "Visible" follows `HasGames`.
  Ref<runtime::Animator> ShowContinueAnimator;
  Ref<SceneObject> ContinueCountBacker;
  Ref<runtime::Label> ContinueCount;
  std::string client;

 private:
  void OnEnable() override;
  void OnDisable() override { ClearRoutine(); }
  void dirtyUpdate() override { Refresh(); }
  Routine doGamesBadgeUpdate();

  RoutineHandle gamesBadgeRoutine;
};

}  // namespace boardgames
