#pragma once

#include <string>

/// The names of the hub's scenes. Start-up appends the device's suffix to `Shelf` and `Companions`.
struct LodgeSceneNames {
  static constexpr char PhoneExtension[] = "_Phone";
  static constexpr char TabletExtension[] = "_Tablet";
  static constexpr char DesktopExtension[] = "_Desktop";

  static std::string WithPhoneExtension(const std::string& scene) { return scene + PhoneExtension; }
  static std::string WithTabletExtension(const std::string& scene) { return scene + TabletExtension; }
  static std::string WithDesktopExtension(const std::string& scene) { return scene + DesktopExtension; }

  std::string Splash = "Splash";
  std::string Shelf = "Shelf";
  std::string Landing = "Landing";
  std::string Lobby = "Lobby";
  std::string Companions = "Companions";
};

/// `Make<ChangeScene>(LodgeScenes().Shelf)`
LodgeSceneNames& LodgeScenes();
