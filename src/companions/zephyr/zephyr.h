#pragma once

#include "runtime/vocabulary.h"

namespace zephyr {

inline constexpr const char* kSceneName = "Zephyr";

void BuildScene(SceneObject& scene);
/// Enters the companion's screens in the screen registry.
void Register();

}  // namespace zephyr
