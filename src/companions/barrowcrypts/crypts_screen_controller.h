#pragma once

#include <memory>

#include "companions/framework/vocabulary.h"

namespace crypts {

class CryptsCampaignDataController;
class CryptsScoreDataController;

class CryptsCompanionsSection : public CompanionsSection {
 public:
  std::string SceneName() const override { return "BarrowCrypts"; }
  Flavors SectionFlavors() const override { return {"BarrowCrypts"}; }
};

/// Starts the companion on its landing screen and shows that again whenever a flow ends. One landing runs at
/// a time: a second one waits for the first.
class CryptsScreenController : public BackStackScreenController {
 public:
  /// Does not wait.
  void GotoGameLanding(bool requireConfirm = false,
                       std::shared_ptr<IDismissablePrompt> dismissPrompt = nullptr);
  bool LandingInProgress() const { return landingInProgress; }

  Ref<CryptsCampaignDataController> dataController;
  Ref<CryptsScoreDataController> scoreController;
  Ref<SceneObject> background;

 private:
  void Awake() override;
  Routine startUp() override;
  Routine waitThenLand(bool requireConfirm, std::shared_ptr<IDismissablePrompt> dismissPrompt);
  Routine land(bool requireConfirm, std::shared_ptr<IDismissablePrompt> dismissPrompt);

  bool landingInProgress = false;
};

/// The scene's screen controller.
inline CryptsScreenController& Screen() { return Finder::FindOrThrow<CryptsScreenController>(); }

}  // namespace crypts
