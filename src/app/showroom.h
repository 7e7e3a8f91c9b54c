#pragma once

namespace runtime {
class SceneObject;
}

namespace app {

/// A shelf of lit game boxes under a caption. It needs no services, so it shows whether the player itself
/// works on a machine.
void BuildShowroom(runtime::SceneObject& scene);

/// The same shelf behind pages that show every widget of the kit.
void BuildGallery(runtime::SceneObject& scene);

}  // namespace app
