#pragma once

#include "shell/startup/game_init.h"

/// The hub's start-up: by way of the splash to the shelves. It never sets `initialized`.
class LodgeInit : public GameInit {
 public:
  /// In seconds.
  float splashDuration = 2;

 protected:
  Routine firstSceneCommand() override;
  /// Gives the scenes that differ by device their final names. Call it once.
  static void initPlatformScenes();

 private:
  void initClientVersion() override;
  void initDeepLinking() override;
  void initAttributes() override;
  void configureSharedPrefs() override;
  void initRatePrompt() override { tryShowRatePrompt(); }
  std::uint32_t getSteamAppID() const override;

  void Instance_LinkActivated(const std::string& link);
  static Routine continueToMenus();
  static void tryShowRatePrompt();

  bool launchedFromLink = false;
};
