/*
 * Leads away from the current screen, to a scene, a web page or a store; the landing buttons play
 * their exit before the scene loads.
 */
#include "companions/framework/behaviours/navigation.h"

#include "companions/framework/behaviours/layout.h"
#include "runtime/animation/animator.h"
#include "runtime/audio/audio_controller.h"
#include "runtime/device/application.h"
#include "runtime/scene/scenes.h"
#include "runtime/ui/layout/layout_group.h"
#include "runtime/ui/widgets/button.h"
#include "runtime/ui/widgets/scroll_view.h"

namespace companions {

namespace Application = runtime::Application;

void ChangeSceneBehavior::LoadScene() const { runtime::Scenes::Load(SceneName); }

void GotoURL::OnClick() const { Application::OpenUrl(URL); }

void MeridianScreenController::gotoAppStore() const {
  // Every platform other than Android gets the `appStoreURL`.
  gotoURL(Application::Platform() == runtime::RuntimePlatform::Android ? googlePlayStoreURL : appStoreURL);
}

void MeridianScreenController::gotoURL(const std::string& url) const { Application::OpenUrl(url); }

void LandingScreenButtons::goToScene(const Ref<LandingScreenButton>& button) {
  // Further presses are ignored while the exit runs, so a second one cannot start another load.
  if (leaving.IsRunning()) return;
  leaving = StartRoutine(leave(button));
}

Routine LandingScreenButtons::leave(Ref<LandingScreenButton> pressed) {
  // With the layout group off, moving the pressed button to the end of its siblings does not shift
  // the row.
  grp->SetEnabled(false);
  GetComponent<runtime::ScrollView>()->SetEnabled(false);
  GetComponent<ScrollFaders>()->TransitionOut();
  pressed->sceneObject().SetAsLastSibling();
  if (auto* audio = runtime::AudioController::Current()) {
    audio->StopMusic(musicFadeOut);
  }
  co_yield NextFrame();

  for (const Ref<LandingScreenButton>& button : buttons) {
    button->GetComponent<runtime::Button>()->SetInteractable(false);
    button->GetComponent<runtime::Animator>()->SetTrigger(button == pressed ? "selected" : "out");
    // The pressed button adds no pause: four buttons take 0.3 seconds, and the scene loads a
    // second later.
    if (button != pressed) {
      co_yield WaitForSeconds(0.1F);
    }
  }
  co_yield WaitForSeconds(1);
  runtime::Scenes::Load(pressed->scene);
}

}  // namespace companions
