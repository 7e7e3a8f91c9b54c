#pragma once

#include "runtime/vocabulary.h"

namespace tamarind {

inline constexpr const char* kSceneName = "Tamarind";

void BuildScene(SceneObject& scene);
/// Enters the companion's screens in the screen registry.
void Register();

}  // namespace tamarind
