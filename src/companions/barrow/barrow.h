#pragma once

#include "runtime/vocabulary.h"

namespace barrow {

inline constexpr const char* kSceneName = "barrow";
inline constexpr const char* kAdriftSceneName = "barrow_adrift";

void BuildScene(SceneObject& scene);
void BuildAdriftScene(SceneObject& scene);
/// Enters the companions' screens in the screen registry.
void Register();

}  // namespace barrow
