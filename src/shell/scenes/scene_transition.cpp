/*
 * Fading is a command that runs the curtain's one routine, which sets the view's flag and then
 * waits for the signal that the move has ended.
 */
#include "shell/scenes/scene_transition.h"

#include "engine/pooling/wicker_view.h"

using amber::WickerView;

namespace {

Routine fade(bool toBlack) {
  if (const auto manager = Finder::TryFind<SceneTransitionManager>()) {
    co_yield StepThrough(manager->Transition(toBlack));
  }
}

}  // namespace

Routine SceneTransitionManager::Transition(bool visible) {
  // A matching flag alone does not mean rest, since the flag changes when a move starts. While
  // another caller still awaits a move, a second wish for the same side therefore waits for the
  // signal too.
  if (IsInTransition() == visible && movesAwaited == 0) co_return;

  ++movesAwaited;
  const ScopeExit done([this] { --movesAwaited; });
  curtain->SetBool(WickerView::Visible, visible);
  co_yield StepThrough(curtain->WaitForSignal(WickerView::Unblock));
}

bool SceneTransitionManager::IsInTransition() const { return curtain->GetBool(WickerView::Visible); }

std::shared_ptr<Command> AmberCameraFade::GetFadeToBlack() {
  return hfi::core::commands::AsCommand(fade(true));
}

std::shared_ptr<Command> AmberCameraFade::GetFadeFromBlack() {
  return hfi::core::commands::AsCommand(fade(false));
}

bool AmberCameraFade::IsBlack() {
  const auto manager = Finder::TryFind<SceneTransitionManager>();
  return !manager || manager->IsInTransition();
}
