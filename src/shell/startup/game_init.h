#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/vocabulary.h"
#include "storage/localization/locale.h"

namespace hfi::core::archetypes {
class ArchetypeComponent;
}

namespace hfi::core::notifications {
class INotificationsSource;
}

/// The platform's achievements service, which start-up wakes if the scene has one.
class IEngineSocialProvider {
 public:
  virtual ~IEngineSocialProvider() = default;
  virtual Routine Initialize() = 0;
};

/// Takes the app from a fresh process to its first menu. It belongs in the scene "Main", on an object that
/// outlives that scene, and needs the long-lived managers beside it. An app derives from it for the hooks.
class GameInit : public Component {
 public:
  /// Adds the global event dispatcher to the object of the `GameManagers`, if there is one.
  static void RegisterManagers();
  /// Whether the process was started with the option "batchmode".
  static bool isBatchMode();

  /// Hands over to the `Bootstrap`, if that wants it, or else runs `firstSceneCommand`.
  void loadFirstScene();

  /// The app's code, by which the services know it.
  std::string client;
  /// When false, the app is always in English.
  bool fallbackToSystemLanguage = true;
  /// On desktops.
  int highQualityTargetFrameRate = 30;
  /// On phones and tablets.
  int standardQualityTargetFrameRate = 30;
  /// Has services that fetch something at their start leave that out.
  bool exitEarly = false;
  /// Set by `setAsInitialized` only.
  bool initialized = false;

  /// Gives the app's `Notifications` their source, which belongs to a module above this one. The source must
  /// acknowledge nothing by itself.
  std::function<std::shared_ptr<hfi::core::notifications::INotificationsSource>(const std::string& url,
                                                                                const std::string& client)>
      makeNotificationsSource;

 protected:
  // The hooks, in the order in which they are called.
  virtual int getPreferredTargetFrameRate() const;
  /// Sets the version and `client`.
  virtual void initClientVersion() {}
  virtual void initDeepLinking() {}
  virtual void initAttributes() {}
  virtual void configureSharedPrefs() {}
  /// Nothing waits for it.
  virtual Routine initPlatformSocial();
  /// By default: to the menus, their home dialog and the start-up prompts.
  virtual Routine firstSceneCommand();

  // For an app's own flow; start-up does not call these.
  virtual std::vector<std::shared_ptr<hfi::core::archetypes::ArchetypeComponent>> getArchetypes() {
    return {};
  }
  virtual Routine start() { return WaitFrames(1); }
  virtual void initRatePrompt() {}
  virtual std::uint32_t getSteamAppID() const { return 0; }

  /// Takes a frame.
  Routine setAsInitialized();

 private:
  void Start() override { StartRoutine(startUp()); }

  Routine startUp();
  void configureScreen() const;
  TextLocalization::Locale chooseLocale() const;
  void addNotifications(SceneObject& session) const;
  Routine promptUserForOptionsAndAdvance();
};
