#pragma once

#include <string>

#include "companions/framework/views/ui_view.h"

namespace barrow {

/// The first view of a Barrow scene.
class BarrowLandingScreen : public companions::UIView {
 public:
  void gotoModeSelect(int expansionIndex);
  void gotoBoardGenerator(int expansionIndex);
  void gotoCampaignSelect(int expansionIndex);
  void gotoPlayerSelect();
  void gotoRoster();
  void gotoWebSite();
  void openSettings();
  void goBack() override;
  bool showGoBack() const override { return false; }

  // Shortcuts for developers, past the seats and the set-up; each runs on the `Managers` object, since the
  // landing goes away.
  void createTestGameAndGotoScoring(int numPlayers);
  void createTestGameAndGotoEncounter(int numPlayers);
  void createSoloEncounter();

  /// Where the maker's page for the game is.
  std::string webSiteURL = "https://lodge.example/barrow/";
};

/// Gives a development build keys for the landing's shortcuts: Ctrl and 2, 3 or 4 start an encounter for that
/// many, Ctrl+S the score sheet of a game for two, and Ctrl+O a solo encounter.
class LandingShortcutKeys : public Component {
 public:
  Ref<BarrowLandingScreen> landing;

 private:
  void Update() override;
};

class BarrowModeSelect : public companions::UIView {
 public:
  void playMulti();
  void playSolo();
  void gotoCampaignSelect();
  void goBack() override;
};

}  // namespace barrow
