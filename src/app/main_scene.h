#pragma once

#include <string>

namespace runtime {
class SceneObject;
}

namespace app {

/// The scene in which the app starts. Its managers, event system, standard dialogs and status signs outlive
/// it, and serve every later scene.
void BuildMain(runtime::SceneObject& scene);

/// Has start-up end in this scene, in place of the splash and the shelves. For developers.
void OpenAfterStartup(std::string scene);

/// What a device with little memory shows between two scenes.
void BuildLoading(runtime::SceneObject& scene);

void BuildSplash(runtime::SceneObject& scene);

/// Comes before `Main` on an Android device, where the content may have to be downloaded first.
void BuildObbLoader(runtime::SceneObject& scene);

}  // namespace app
