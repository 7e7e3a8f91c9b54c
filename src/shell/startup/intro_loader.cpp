/*
 * Plays the intro over the load of "Main" and triggers "Out" once the app is initialized and no
 * splash is running. The end of that clip calls `transitionComplete`, which removes the intro.
 */
#include "shell/startup/intro_loader.h"

#include "runtime/animation/animator.h"
#include "runtime/device/application.h"
#include "runtime/device/screen.h"
#include "runtime/scene/scenes.h"
#include "shell/scenes/scene_names.h"
#include "shell/startup/game_init.h"

namespace {

Routine TurnToLandscape() {
  // Portrait is ruled out first; the forced turn then lasts one frame, after which the device may
  // rotate between the landscape sides.
  runtime::Screen::SetAutoRotation({.portrait = false, .portraitUpsideDown = false});
  runtime::Screen::SetOrientation(runtime::ScreenOrientation::LandscapeLeft);
  co_yield NextFrame();
  runtime::Screen::SetOrientation(runtime::ScreenOrientation::AutoRotation);
}

bool IsAppInitialized() {
  // Looked up on each poll, as the object arrives only with "Main".
  const auto init = Finder::TryFind<GameInit>();
  return init && init->initialized;
}

}  // namespace

Routine IntroLoader::play() {
  if (runtime::Application::IsMobilePlatform()) {
    co_yield TurnToLandscape();
  }
  anim->SetTrigger("In");
  // Must come before "Main" is activated, which would otherwise destroy the intro.
  sceneObject().Root().KeepAcrossScenes();

  const auto load = runtime::Scenes::LoadAsync(SceneNames::Main);
  load->allowActivation = false;
  co_yield WaitUntil([load] { return load->progress >= runtime::SceneLoad::kReadyProgress; });
  load->allowActivation = true;

  co_yield WaitUntil(IsAppInitialized);
  co_yield NextFrame();
  co_yield WaitWhile([this] { return splashing; });
  anim->SetTrigger("Out");
}

void IntroLoader::transitionComplete() {
  anim->SetEnabled(false);
  Destroy(sceneObject().Root());
}
