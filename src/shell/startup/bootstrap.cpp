/*
 * Keeps one bootstrap alive while "Main" loads, so that start-up can find it through `instance()`
 * and call `Continue`.
 */
#include "shell/startup/bootstrap.h"

#include "foundation/commands/command_executor.h"
#include "runtime/scene/scenes.h"
#include "shell/scenes/scene_names.h"

Ref<Bootstrap> Bootstrap::instance() { return Static<Ref<Bootstrap>>(); }

void Bootstrap::Awake() {
  // A command executor exists only once the app is running.
  if (Finder::TryFind<hfi::core::commands::CommandExecutor>()) {
    Destroy(sceneObject());
    return;
  }
  Static<Ref<Bootstrap>>() = this;
  // Must precede the load, which would otherwise destroy this object.
  sceneObject().KeepAcrossScenes();
  runtime::Scenes::Load(SceneNames::Main);
}

void Bootstrap::Continue() {
  if (Destination == BootstrapDestination::Playmat) {
    CommandUtil::Execute(Finder::FindOrThrow<IPlaymatBootstrapper>().BootstrapToPlaymat(this));
  }
}
