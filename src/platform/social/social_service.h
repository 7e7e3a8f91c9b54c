#pragma once

#include <set>
#include <string>
#include <vector>

#include "runtime/device/device_info.h"
#include "runtime/vocabulary.h"
#include "shell/startup/game_init.h"

namespace hfi::core::social {

/// Reports achievements to the device's own game service.
class SocialServiceProvider : public Component, public IEngineSocialProvider {
 public:
  static constexpr double COMPLETED_PROGRESS = 100;

  /// Whether the player is signed in to that service.
  bool UserLoggedIn = false;

  bool Initialized() const { return initialized; }
  Routine Initialize() override;
  void Reinitialize();

  /// Whether the service has confirmed the achievement since the app started.
  bool IsCompleted(const std::string& id) const { return completedAchievements.contains(id); }
  /// In percent. Dropped before `Initialize`, and for a completed achievement.
  void ReportProgress(const std::string& id, double progress);
  void UnlockAchievement(const std::string& id) { ReportProgress(id, COMPLETED_PROGRESS); }
  void ShowAchievementUI();

 private:
  std::set<std::string> completedAchievements;
  bool initialized = false;
};

/// Shows a button for the game service's achievements where they can be used. That is decided once, when the
/// provider is first found initialized.
class AchievementsButton : public Component {
 public:
  std::vector<runtime::RuntimePlatform> platforms;
  Ref<SceneObject> enabledObject;

  /// Throws when there is no provider.
  void Event_ViewAchievements();

 private:
  void Awake() override;
  void Update() override;
  void check();

  Ref<SocialServiceProvider> provider;
  bool socialFound = false;
};

}  // namespace hfi::core::social
