/*
 * Applies a scene's display, sleep and back key settings through components that act on waking,
 * starting or updating.
 */
#include "companions/framework/behaviours/scene_setup.h"

#include "runtime/device/application.h"
#include "runtime/device/screen.h"
#include "runtime/input/input.h"
#include "shell/screens/back_key.h"

namespace companions {

namespace Screen = runtime::Screen;

void ForceFullScreen::Awake() {
  // Keeps the present width and height and changes only the window mode.
  Screen::SetResolution(Screen::Width(), Screen::Height(), runtime::WindowMode::FullScreen);
}

void SetFrameRate::Start() {
  Screen::SetVerticalSync(false);
  Screen::SetTargetFrameRate(frameRate);
}

void SetSleepTimeout::Start() { Screen::SetKeepAwake(sleep == Sleep::NeverSleep); }

void InputManager::Update() {
  // The back key arrives as Escape.
  if (runtime::Input::GetKeyDown(runtime::KeyCode::Escape) && !shell::BackKey::WasHandled()) {
    runtime::Application::Quit();
  }
}

}  // namespace companions
