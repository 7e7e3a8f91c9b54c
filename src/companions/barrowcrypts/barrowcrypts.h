#pragma once

#include "runtime/vocabulary.h"

namespace crypts {

/// The name under which the shelf opens the companion.
inline constexpr const char* kSceneName = "barrow_crypts";

void BuildScene(SceneObject& scene);
/// Enters the companion's screens in the screen registry.
void Register();

}  // namespace crypts
