#pragma once

#include <string>
#include <vector>

#include "runtime/vocabulary.h"

namespace runtime {
class LayoutGroup;
}

namespace companions {

/// Loads a scene without the curtain, and without asking anybody.
class ChangeSceneBehavior : public Component {
 public:
  void LoadScene() const;

  std::string SceneName = "spindle";
};

class GotoURL : public Component {
 public:
  void OnClick() const;

  std::string URL = "https://lodge.example/";
};

/// The screen that points players of Meridian to its own app.
class MeridianScreenController : public Component {
 public:
  void gotoAppStore() const;
  void gotoWebSite() const { gotoURL(webSiteURL); }
  void gotoURL(const std::string& url) const;

  std::string webSiteURL = "https://lodge.example/meridian/";
  std::string appStoreURL = "https://lodge.example/meridian/get/ios";
  std::string googlePlayStoreURL = "https://lodge.example/meridian/get/android";
};

/// Sits beside a button, and an animator that has the triggers "selected" and "out".
class LandingScreenButton : public Component {
 public:
  std::string scene;
};

/// A row of buttons that each lead to a scene, and leave the screen one by one when one is pressed. It sits
/// beside the row's scroll view and `ScrollFaders`.
class LandingScreenButtons : public Component {
 public:
  void goToScene(const Ref<LandingScreenButton>& button);

  float musicFadeOut = 0.25F;
  std::vector<Ref<LandingScreenButton>> buttons;
  Ref<runtime::LayoutGroup> grp;

 private:
  Routine leave(Ref<LandingScreenButton> pressed);

  RoutineHandle leaving;
};

}  // namespace companions
