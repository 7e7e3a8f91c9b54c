#pragma once

#include <functional>

#include "runtime/scene/scene_object.h"

namespace runtime {

/// Builds one tree under `parent` and returns its top. The same function serves a scene and a template.
using TreeBuilder = SceneObject&(SceneObject& parent);

/// A tree outside every scene that never wakes: it can be inspected, and `Instantiate` makes live copies.
/// It lasts until it is destroyed or the runtime ends.
SceneObject& MakeTemplate(const std::function<TreeBuilder>& build);

/// The one template of this builder, made on first use; its identity can serve as a key.
SceneObject& TemplateOf(TreeBuilder* build);

bool IsTemplate(const SceneObject& object);

}  // namespace runtime
