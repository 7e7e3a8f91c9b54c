/*
 * Keeps the stack of places to return to, and starts the way back to the newest.
 */
#include "shell/scenes/scene_change_model.h"

#include "shell/scenes/change_scene.h"
#include "shell/scenes/scene_names.h"

namespace {

/// A state's routine needs the state for as long as it runs.
Routine restore(std::shared_ptr<IPreviousSceneState> state) { co_yield StepThrough(state->RestoreState()); }

}  // namespace

Routine PreviousSceneState::RestoreState() {
  // The null state keeps the way back from adding a place of its own.
  co_yield CommandUtil::Execute(Make<ChangeScene>(previousScene, nullptr, false));
}

bool SceneChangeModel::IsInMatch() const {
  // A part of the name is enough: with the default "Playmat", "Playmat_Solo" and "Playmat_Phone"
  // count as well.
  return !CurrentScene.empty() && CurrentScene.find(SceneNames::Playmat()) != std::string::npos;
}

void SceneChangeModel::AddPreviousSceneState(std::shared_ptr<IPreviousSceneState> state) {
  if (state->ResetStack()) {
    ClearStateHistory();
  }
  previousStates.push_back(std::move(state));
}

void SceneChangeModel::RestorePreviousState() {
  if (previousStates.empty()) return;
  std::shared_ptr<IPreviousSceneState> newest = std::move(previousStates.back());
  // Taken off before the return is endorsed, so a denied one is not kept for another try.
  previousStates.pop_back();
  StartRoutine(restore(std::move(newest)));
}
