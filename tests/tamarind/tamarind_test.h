/*
 * Opens the game's scene for a test, either whole or with its screen controller switched off, and
 * gives short ways to its data controllers and its files. A test can plant a file, open the scene
 * and then read back what the game saved, without going through the controllers.
 */
#pragma once

#include "companions/tamarind/campaign/campaign_data_controller.h"
#include "companions/tamarind/game/screen_controller.h"
#include "companions/tamarind/game/tmd_data_controller.h"
#include "companions/tamarind/scores/score_data_controller.h"
#include "companions/tamarind/tamarind.h"
#include "runtime/device/files.h"
#include "runtime/json/json.h"
#include "runtime/ui/events/event_system.h"
#include "support/companion_test.h"

/// The Tamarind scene as the hub opens it. `Quiet` leaves its screens off, for tests of the data alone.
class TamarindTest : public CompanionTest {
 protected:
  void Enter() { Open(tamarind::kSceneName, tamarind::BuildScene); }
  void EnterQuietly() {
    Open("TamarindQuiet", [](SceneObject& scene) {
      // The scene is built whole first, because the screen controller has to exist before it can
      // be found and switched off.
      tamarind::BuildScene(scene);
      Finder::Find<tamarind::TMDScreenController>().SetEnabled(false);
    });
  }

  static tamarind::TMDCampaignDataController& Campaign() { return tamarind::Campaign(); }
  static tamarind::TMDScoreDataController& Scores() { return tamarind::Scores(); }

  static std::filesystem::path CampaignFile(const std::string& name) {
    return DataFile("savedgames/tamarind/" + name);
  }
  static std::filesystem::path ScoreFile() { return DataFile("scores/tamarind/scores.json"); }
  static runtime::JsonValue Read(const std::filesystem::path& file) {
    return runtime::ParseJson(runtime::ReadFile(file));
  }
  static void Write(const std::filesystem::path& file, std::string_view text) {
    // The folder may not exist yet in a test that plants a file before the game has saved one.
    std::filesystem::create_directories(file.parent_path());
    runtime::ReplaceFile(file, text);
  }

  /// Clicks through the screens whose texts are given, in order.
  void Through(std::initializer_list<std::string_view> targets) {
    for (const std::string_view target : targets)
      ClickOn(target);
  }
};
