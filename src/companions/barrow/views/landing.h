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

  /// Where the maker's page for the game is.
  std::string webSiteURL = "https://gamelodge.example/barrow/";
};

class BarrowModeSelect : public companions::UIView {
 public:
  void playMulti();
  void playSolo();
  void gotoCampaignSelect();
  void goBack() override;
};

}  // namespace barrow
