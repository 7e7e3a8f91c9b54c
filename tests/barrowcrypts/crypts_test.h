/*
 * Opens the companion's scene for its tests and gives them its two data controllers and the files
 * these keep. Enter must come before Data or Scores, which look for the controllers in the open
 * scene. Files can be written before it, for the scene to find.
 */
#pragma once

#include <fstream>

#include "companions/barrowcrypts/barrowcrypts.h"
#include "companions/barrowcrypts/campaign/campaign_data_controller.h"
#include "companions/barrowcrypts/campaign/score_data_controller.h"
#include "companions/barrowcrypts/crypts_data_controller.h"
#include "companions/barrowcrypts/crypts_screen_controller.h"
#include "runtime/json/json.h"
#include "support/companion_test.h"

/// The companion's scene, in the test's own data folder.
class CryptsTest : public CompanionTest {
 protected:
  /// With `landing`, the screen controller starts and shows the landing screen.
  void Enter(bool landing = true) {
    Open(crypts::kSceneName, [landing](SceneObject& scene) {
      crypts::BuildScene(scene);
      // Switched off while the scene is still being built, before the controller can start and
      // show the landing.
      if (!landing) Finder::Find<crypts::CryptsScreenController>().SetEnabled(false);
    });
  }

  static crypts::CryptsCampaignDataController& Data() {
    return *Finder::Find<crypts::CryptsDataController>().CampaignDataController();
  }
  static crypts::CryptsScoreDataController& Scores() {
    return *Finder::Find<crypts::CryptsDataController>().ScoreDataController();
  }

  static std::filesystem::path CampaignFile(const std::string& name) {
    return DataFile("savedgames/crypts/" + name);
  }
  static std::filesystem::path ScoreFile() { return DataFile("scores/crypts/scores.json"); }
  static runtime::JsonValue Read(const std::filesystem::path& file) {
    return runtime::ParseJson(runtime::ReadFile(file));
  }
  static void Write(const std::filesystem::path& file, std::string_view text) {
    // A test may write before the scene has made its folders.
    std::filesystem::create_directories(file.parent_path());
    // Binary mode keeps line ends as given, so that tests can compare the file byte for byte.
    std::ofstream(file, std::ios::binary) << text;
  }
};
