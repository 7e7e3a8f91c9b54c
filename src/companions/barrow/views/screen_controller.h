#pragma once

#include <map>
#include <string>
#include <vector>

#include "companions/barrow/data/enums.h"
#include "companions/framework/screens/kit.h"
#include "companions/framework/vocabulary.h"

namespace barrow {

class BarrowDataManager;

/// How a status looks on a score sheet.
struct StatusIcon {
  PlayerStatus status = PlayerStatus::Unknown;
  /// A Material icon.
  std::string icon;
  theme::Tone tone = theme::Tone::Muted;
};

class BarrowCompanionsSection : public CompanionsSection {
 public:
  std::string SceneName() const override { return sceneName; }
  Flavors SectionFlavors() const override { return {"Barrow"}; }

  std::string sceneName;
};

/// Resumes whatever the scene was left doing, or shows the landing view.
class SceneInit : public Component {
 public:
  virtual Routine Init() = 0;
};

/// The base game: it resumes a game for several players or a solo game.
class BarrowSceneInit : public SceneInit {
 public:
  Routine Init() override;
};

/// The space edition: it resumes a game for several players or a campaign.
class BarrowAdriftSceneInit : public SceneInit {
 public:
  Routine Init() override;
};

/// Shows the views of a Barrow scene. Each view's template is built the first time that it is asked for.
class BarrowScreenController : public ScreenController {
 public:
  template <std::derived_from<UIView> View>
  static Ref<View> Template(runtime::TreeBuilder* resource) {
    if (!resource) {
      Log::Error("[BarrowScreenController] A view has no template in this scene.");
      return {};
    }
    return companions::ViewTemplate<View>(resource);
  }
  template <std::derived_from<UIView> View>
  Ref<View> Show(runtime::TreeBuilder* resource) {
    return showViewTemplate(Template<View>(resource));
  }
  template <std::derived_from<UIView> View>
  Ref<View> ShowPopup(runtime::TreeBuilder* resource) {
    return showPopupTemplate(Template<View>(resource));
  }

  /// The scene's, which `Screen()` also gives.
  static BarrowScreenController& Get();

  void ShowLanding();
  /// The status must have an icon.
  const StatusIcon& getStatusIcon(PlayerStatus status);

  runtime::TreeBuilder* selectModeViewName = nullptr;
  runtime::TreeBuilder* playerSelectName = nullptr;
  runtime::TreeBuilder* selectPlayerViewName = nullptr;
  runtime::TreeBuilder* createNewPlayerViewName = nullptr;
  runtime::TreeBuilder* rosterName = nullptr;
  runtime::TreeBuilder* boardGeneratorViewName = nullptr;
  runtime::TreeBuilder* gameplayMultiplayerName = nullptr;
  runtime::TreeBuilder* gameplaySoloName = nullptr;
  runtime::TreeBuilder* landingName = nullptr;
  runtime::TreeBuilder* statusDialogName = nullptr;
  runtime::TreeBuilder* artifactDialogName = nullptr;
  runtime::TreeBuilder* keypadDialogName = nullptr;
  runtime::TreeBuilder* settingsDialogName = nullptr;
  runtime::TreeBuilder* campaignSelectViewName = nullptr;
  runtime::TreeBuilder* campaignViewName = nullptr;
  runtime::TreeBuilder* campaignMessageName = nullptr;
  runtime::TreeBuilder* selectAllyDialogName = nullptr;
  runtime::TreeBuilder* campaignOptionsMenuName = nullptr;
  runtime::TreeBuilder* gameplaySoloCampaignName = nullptr;

  std::vector<StatusIcon> statusIcons;
  std::map<PlayerStatus, StatusIcon> statusIconMap;
  Ref<SceneInit> sceneInit;

 private:
  Routine startUp() override;
  void fillStatusIcons();
};

inline BarrowScreenController& Screen() { return BarrowScreenController::Get(); }

}  // namespace barrow
