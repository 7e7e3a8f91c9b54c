#pragma once

#include <string>
#include <vector>

#include "runtime/vocabulary.h"

namespace shell {

/// The rules book. A section is named by the key of its heading; its text has that key with ".body" added.
/// It spawns its rows from the pool manager, so it belongs in a scene and not among what outlives them.
void BuildRulesDialog(SceneObject& canvas, const std::vector<std::string>& sectionKeys);
/// The rules book of the Lodge itself.
void BuildLodgeGuide(SceneObject& canvas);

/// One button for each title's key: the first is the game's, and the others are its expansions'.
void BuildRulesChoiceDialog(SceneObject& canvas, const std::vector<std::string>& titleKeys);

void RegisterRulesScreens();

}  // namespace shell
